#!/usr/bin/env bash
# Imports a spreadsheet's CSV file (UTF-8 with a byte order mark, semicolons, quoted fields, the columns in
# another order, one title that the list already has) through "Импорт из CSV…" at the end of the menu
# "Данные", its real file dialog and the question that tells what comes. Data.sav then holds the prepared list
# followed by the three new games, in Windows-1251 with CR LF line ends, byte for byte.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
cp "$here/check_import_csv.before.sav" "$folder/Data.sav"
cp "$here/check_import_csv.csv" "$folder/games.csv"

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
# The menu's access letter and the question's "Да" are Cyrillic; the path is typed on the English layout.
setxkbmap -layout ru || e2e_fail "the keyboard layout ru could not be set"

window_gone()
{
    [ "$(e2e_window "Импорт из CSV")" != "$1" ]
}

# Alt+Д opens "Данные" at its first item; Up goes round to its last one.
xdotool windowactivate --sync "$main" key alt+Cyrillic_de
menu_open()
{
    [ "$(xdotool search --onlyvisible --pid "$e2e_program_pid" | wc -l)" -gt 1 ]
}
e2e_wait_for 10 menu_open || e2e_fail "Alt+Д did not open the menu \"Данные\""
xdotool key Up Return

file_dialog=$(e2e_wait_for_window "Импорт из CSV")
setxkbmap -layout us || e2e_fail "the keyboard layout us could not be set"
# The file name field has the focus; a whole path there chooses the file.
xdotool windowactivate --sync "$file_dialog" type --delay 10 "$folder/games.csv"
xdotool key Return
e2e_wait_for 10 window_gone "$file_dialog" || e2e_fail "the file dialog did not take the typed path"

question=$(e2e_wait_for_window "Импорт из CSV")
setxkbmap -layout ru || e2e_fail "the keyboard layout ru could not be set"
# No is the default button; Alt+Д answers Yes.
xdotool windowactivate --sync "$question" key alt+Cyrillic_de
e2e_wait_for 10 window_gone "$question" || e2e_fail "the question did not take the answer Yes"

xdotool windowactivate --sync "$main" key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program"

cmp "$folder/Data.sav" "$here/check_import_csv.expected.sav" || e2e_fail "Data.sav differs from the expected list"
