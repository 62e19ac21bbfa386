#!/usr/bin/env bash
# A first start in an empty folder creates an empty Data.sav and shows the main window; a second start ends at
# once; F10 ends the program and releases the single-instance lock, so the next start runs.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
[ -f "$folder/Data.sav" ] && [ ! -s "$folder/Data.sav" ] || e2e_fail "Data.sav was not created empty"

XDG_RUNTIME_DIR="$folder/runtime" timeout 10 "$folder/Ludarium" || e2e_fail "a second start did not end with 0"
e2e_program_running || e2e_fail "the second start disturbed the running copy"

xdotool windowactivate --sync "$main" key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program"

e2e_start_program "$folder"
e2e_wait_for_window "$e2e_main_title" >/dev/null
