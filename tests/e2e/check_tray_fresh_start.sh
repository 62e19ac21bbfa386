#!/usr/bin/env bash
# A first start creates Config.sav with seven bytes of 1: the second tray picture in the tray host, the main
# window maximised and in the taskbar.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tray.sh"

e2e_start_tray_desktop
folder=$(e2e_program_folder "$1")

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
[ "$(od -An -tx1 "$folder/Config.sav" | tr -d ' \n')" = 01010101010101 ] || e2e_fail "Config.sav was not created"

icon=$(e2e_wait_for_tray_icon)
e2e_expect_tray_picture "$icon" 1
e2e_wait_for 10 e2e_state_has "$main" _NET_WM_STATE_MAXIMIZED_VERT || e2e_fail "the main window is not maximised"
e2e_state_lacks "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "the main window has no taskbar button"
