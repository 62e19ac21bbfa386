#!/usr/bin/env bash
# On a desktop without a notification area a stored "no taskbar button" is not obeyed: the main window keeps its
# taskbar button, so the program can always be reached. Config.sav keeps what the user chose.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tray.sh"

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
printf '\001\001\001\001\000\001\000' >"$folder/Config.sav"

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
e2e_state_lacks "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "the taskbar button was hidden without a tray"
xdotool windowminimize --sync "$main"
e2e_wait_for 10 e2e_iconic "$main" || e2e_fail "the main window did not minimise"
e2e_state_lacks "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "minimising hid the taskbar button without a tray"
[ "$(od -An -tx1 "$folder/Config.sav" | tr -d ' \n')" = 01010101000100 ] || e2e_fail "Config.sav was changed"
