#!/usr/bin/env bash
# Config.sav with the fourth tray picture, a normal window and no taskbar button: the tray shows that picture,
# the main window skips the taskbar and keeps doing so when the tray menu minimises the program and a left
# click on the tray icon or the tray menu brings it back; the tray menu maximises and restores the main window.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tray.sh"

e2e_start_tray_desktop
folder=$(e2e_program_folder "$1")
printf '\001\001\003\001\000\001\000' >"$folder/Config.sav"

e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
icon=$(e2e_wait_for_tray_icon)
e2e_expect_tray_picture "$icon" 3
e2e_wait_for 10 e2e_state_has "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "the taskbar button was not hidden"

e2e_tray_menu_choose "$icon" 4 # Свернуть
e2e_wait_for 10 e2e_iconic "$main" || e2e_fail "the tray menu did not minimise the program"
e2e_state_has "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "minimising brought the taskbar button back"

e2e_left_click "$icon"
e2e_wait_for 10 e2e_normal "$main" || e2e_fail "a left click on the tray icon did not bring the program back"
e2e_state_has "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "restoring brought the taskbar button back"

e2e_tray_menu_choose "$icon" 4 # Свернуть
e2e_wait_for 10 e2e_iconic "$main" || e2e_fail "the tray menu did not minimise the program again"
e2e_tray_menu_choose "$icon" 6 # Восстановить
e2e_wait_for 10 e2e_normal "$main" || e2e_fail "the tray menu did not restore the program"
e2e_state_has "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "restoring from the menu brought the button back"

e2e_tray_menu_choose "$icon" 5 # Развернуть
e2e_wait_for 10 e2e_state_has "$main" _NET_WM_STATE_MAXIMIZED_VERT || e2e_fail "the tray menu did not maximise"
e2e_tray_menu_choose "$icon" 6 # Восстановить
e2e_wait_for 10 e2e_state_lacks "$main" _NET_WM_STATE_MAXIMIZED_VERT || e2e_fail "the tray menu did not restore"
e2e_state_has "$main" _NET_WM_STATE_SKIP_TASKBAR || e2e_fail "the taskbar button came back"
