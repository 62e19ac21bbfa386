#!/usr/bin/env bash
# A text copied in the program outlives it: the program ends at once after its last write, but when it holds
# the clipboard it first hands the text to the desktop's clipboard manager.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")

/usr/bin/python3 "$here/clipboard_manager.py" 30 >"$folder/clipboard.txt" 2>"$folder/manager.log" &
manager=$!
e2e_pids+=("$manager")
e2e_wait_for 10 grep -q ready "$folder/manager.log" || e2e_fail "the clipboard manager did not start"

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
xdotool windowactivate --sync "$main" key ctrl+n
add=$(e2e_wait_for_window "Добваление новой игры")
xdotool type --delay 20 "Copied title"
xdotool key ctrl+a ctrl+c
xdotool windowactivate --sync "$add" key alt+F4
e2e_wait_for 10 e2e_window_gone "Добваление новой игры" ||
    e2e_fail "Alt+F4 did not close the add dialog"

xdotool windowactivate --sync "$main" key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program"
wait "$manager" || e2e_fail "the clipboard manager got no text: $(cat "$folder/manager.log")"
copied=$(cat "$folder/clipboard.txt")
[ "$copied" = "Copied title" ] || e2e_fail "the clipboard manager got \"$copied\", not \"Copied title\""
