#!/usr/bin/env bash
# What Orca itself says while the list is worked by keys: a game deleted and the delete taken back are told by
# name, the edit dialog's difficulty list is read with its chosen level, the genre chosen by Down in the add
# dialog is spoken, and so is the message of an add refused for empty fields. orca.sh gives the check its own
# X server, buses and Orca, whose speech it reads as text. Skipped when Orca is not installed.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca.sh"
orca_skip_unless_installed

orca_start_desktop
folder=$(e2e_program_folder "$1")
printf 'Alpha Centauri\r\nStrategy\r\nHard\r\n01.01.2001\r\n1\r\nQuake\r\nFPS\r\nVery Hard\r\n22.06.1996\r\n1\r\n' \
    >"$folder/Data.sav"
orca_mark
e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
xdotool windowactivate --sync "$main" || e2e_fail "the main window could not be activated"

failed=0
# Waits up to the given seconds for Orca to say the text after the last keys; a miss is told with what was
# said instead, and the check goes on to tell every miss.
expect()
{
    local seconds=$1 text=$2 what=$3
    orca_wait_for_speech "$seconds" "$text" && return 0
    echo "FAIL: $what: Orca did not say \"$text\"; it said:" >&2
    orca_said | sed 's/^/    /' >&2
    failed=1
}

expect 30 "$e2e_main_title" "the main window was not read as it showed"

# The last game; Delete removes it, Ctrl+Z brings it back.
orca_keys ctrl+End
expect 10 "Quake" "the game moved to was not read"
orca_keys Delete
expect 10 "Удалено: Quake" "the delete was not told"
orca_keys ctrl+z
expect 10 "Отменено: удаление «Quake»" "the undo did not tell what it took back"

# The edit dialog of Quake, chosen again by the undo, from "Не Оk" past "№ игры", the title, the date and the
# genre to the difficulty.
orca_keys ctrl+e
expect 10 "Редактирование игры" "the edit dialog was not read as it opened"
orca_keys Tab Tab Tab Tab Tab
expect 10 "Сложность игры" "the difficulty list was not read by its label"
expect 1 "Very Hard" "the difficulty list was not read with its chosen level"
# Back to "Не Оk", which closes the dialog without a change.
orca_keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space
e2e_wait_for 10 e2e_window_gone "Редактирование игры" || e2e_fail "the edit dialog did not close"
xdotool windowactivate --sync "$main" || e2e_fail "the main window could not be activated"

# The add dialog; Tab to the genre list, Down chooses its first entry.
orca_keys ctrl+n
expect 10 "Добваление новой игры" "the add dialog was not read as it opened"
orca_keys Tab Down
expect 10 "3D Shooter" "the genre chosen by Down was not spoken"

# On to "Добавить" past the two check boxes, the difficulty and the disc count; the title is empty.
orca_keys Tab Tab Tab Tab Tab space
expect 10 "Заполните все поля !" "the message of the refused add was not spoken"

exit $failed
