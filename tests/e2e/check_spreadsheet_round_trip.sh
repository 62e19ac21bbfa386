#!/usr/bin/env bash
# Exports a list through "Экспорт в CSV…", has LibreOffice convert the CSV file to a spreadsheet and back, as
# a user who opens it in Calc and saves it again would (UTF-8, formulas evaluated), then imports that file
# through "Импорт из CSV…" into an empty list. Data.sav is then the list exported, byte for byte: titles that
# begin with a formula sign, apostrophes, separators, quotes, spaces and Russian texts all come back. Skipped
# when LibreOffice (soffice) is not installed.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v soffice >/dev/null; then
    echo "SKIP: soffice (LibreOffice) is not installed, the spreadsheet round trip is not checked"
    exit 77
fi

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
cp "$here/check_spreadsheet_round_trip.sav" "$folder/Data.sav"

window_gone()
{
    [ "$(e2e_window "$1")" != "$2" ]
}

menu_open()
{
    [ "$(xdotool search --onlyvisible --pid "$e2e_program_pid" | wc -l)" -gt 1 ]
}

# Alt+Д opens "Данные" at its first item; Up goes round to its last ones: "Импорт из CSV…", then
# "Экспорт в CSV…". The file dialog takes a whole path in its name field.
csv_command()
{
    local main=$1 ups=$2 caption=$3 path=$4
    setxkbmap -layout ru || e2e_fail "the keyboard layout ru could not be set"
    xdotool windowactivate --sync "$main" key alt+Cyrillic_de
    e2e_wait_for 10 menu_open || e2e_fail "Alt+Д did not open the menu \"Данные\""
    # shellcheck disable=SC2086
    xdotool key $ups Return
    local dialog
    dialog=$(e2e_wait_for_window "$caption")
    setxkbmap -layout us || e2e_fail "the keyboard layout us could not be set"
    xdotool windowactivate --sync "$dialog" type --delay 10 "$path"
    xdotool key Return
    e2e_wait_for 10 window_gone "$caption" "$dialog" || e2e_fail "the file dialog did not take the typed path"
}

exit_program()
{
    xdotool windowactivate --sync "$1" key F10
    e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program"
}

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
csv_command "$main" "Up Up" "Экспорт в CSV" "$folder/list.csv"
e2e_wait_for 10 test -s "$folder/list.csv" || e2e_fail "the export wrote no list.csv"
exit_program "$main"

# LibreOffice keeps its profile in a home of its own, and runs each conversion to its end.
office_home=$(e2e_temp_folder)
HOME="$office_home" soffice --headless --infilter=CSV:44,34,76,1 --convert-to ods --outdir "$folder" \
    "$folder/list.csv" >"$folder/office.log" 2>&1 || e2e_fail "soffice did not convert list.csv to ODS"
mkdir "$folder/back"
HOME="$office_home" soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' \
    --outdir "$folder/back" "$folder/list.ods" >>"$folder/office.log" 2>&1 ||
    e2e_fail "soffice did not convert list.ods back to CSV"
[ -s "$folder/back/list.csv" ] || e2e_fail "soffice wrote no CSV file: $(cat "$folder/office.log")"

: >"$folder/Data.sav"
e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
csv_command "$main" "Up" "Импорт из CSV" "$folder/back/list.csv"
question=$(e2e_wait_for_window "Импорт из CSV")
setxkbmap -layout ru || e2e_fail "the keyboard layout ru could not be set"
# No is the default button; Alt+Д answers Yes.
xdotool windowactivate --sync "$question" key alt+Cyrillic_de
e2e_wait_for 10 window_gone "Импорт из CSV" "$question" || e2e_fail "the question did not take the answer Yes"
exit_program "$main"

cmp "$folder/Data.sav" "$here/check_spreadsheet_round_trip.sav" ||
    e2e_fail "Data.sav after the spreadsheet round trip differs from the list exported"
