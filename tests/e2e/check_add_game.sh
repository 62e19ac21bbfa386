#!/usr/bin/env bash
# Adds two games through the add dialog with the keyboard alone, a Latin title on the English keyboard layout
# and a Cyrillic one on the Russian layout, then ends the program through its menu (Alt+Ф, В). Data.sav then
# holds exactly the prepared list followed by the two new records, in Windows-1251 with CR LF line ends.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
cp "$here/check_add_game.before.sav" "$folder/Data.sav"

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")

# Each key is pressed on a layout that has it. Otherwise xdotool maps a spare key code for a moment, and the
# program, reading the key map only when it hears of the change, may find the mapping already undone and lose
# the key: Ctrl+N is therefore always pressed on the English layout.
keyboard_layout()
{
    setxkbmap -layout "$1" || e2e_fail "the keyboard layout $1 could not be set"
}

# Opens the add dialog (Ctrl+N), types the title, then moves through the fields in their tab order: the date
# field comes before the title going backwards, then title, genre list, two check boxes, difficulty list,
# discs, "Добавить". A field's text is replaced by selecting it from its end. The buttons do not act on Enter;
# the space bar presses the one that has the focus.
add_game()
{
    local layout=$1 title=$2 date=$3 genre_keys=$4 difficulty_keys=$5 discs=$6
    keyboard_layout us
    xdotool windowactivate --sync "$main" key ctrl+n
    e2e_wait_for 20 e2e_window_shown "Добваление новой игры" ||
        e2e_fail "Ctrl+N did not open the add dialog for \"$title\""
    keyboard_layout "$layout"
    xdotool type --delay 20 "$title"
    xdotool key shift+Tab End shift+Home
    xdotool type --delay 20 "$date"
    # shellcheck disable=SC2086 # the key lists are meant to split
    xdotool key Tab Tab $genre_keys Tab Tab Tab $difficulty_keys Tab End shift+Home "$discs" Tab space
    e2e_wait_for 10 e2e_window_gone "Добваление новой игры" ||
        e2e_fail "the add dialog did not close after adding \"$title\""
}

add_game us "Half-Life 2" "16.11.2004" "Down Down" "Down Down Down" 1
add_game ru "Сталкер" "24.12.2026" "End" "End" 3

menu_open()
{
    [ "$(xdotool search --onlyvisible --pid "$e2e_program_pid" | wc -l)" -gt 1 ]
}
xdotool windowactivate --sync "$main" key alt+Cyrillic_ef
e2e_wait_for 10 menu_open || e2e_fail "Alt+Ф did not open the menu \"Файл\""
xdotool key Cyrillic_ve
e2e_wait_for 10 e2e_program_ended || e2e_fail "\"Выход\" in the menu did not end the program"

cmp "$folder/Data.sav" "$here/check_add_game.expected.sav" || e2e_fail "Data.sav differs from the expected list"
