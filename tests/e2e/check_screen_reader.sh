#!/usr/bin/env bash
# What a screen reader such as Orca hears through AT-SPI, Qt's accessibility bridge on Linux: Down on the game
# list announces the game by its title, the edit dialog is a dialog, and closing it puts the focus back on the
# game. Runs on a D-Bus message bus of its own, on which the AT-SPI bus starts when the program asks for it.
source "$(dirname "$0")/lib.sh"

# Qt offers its accessibility on the bus even when no screen reader has asked for it yet.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_start_display
# The bus ends with the X server; its address reaches the program and the screen reader through the
# environment that dbus-launch prints.
eval "$(dbus-launch --sh-syntax --exit-with-x11)"
e2e_start_window_manager
# The screen reader listens before the program starts, as on a desktop where Orca runs.
ready=$(e2e_temp_folder)/listening
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "Alpha Centauri" "$ready" "$e2e_main_title" &
reader=$!
e2e_pids+=("$reader")
e2e_wait_for 20 test -e "$ready" || e2e_fail "the screen reader did not start listening"
folder=$(e2e_program_folder "$1")
printf 'Alpha Centauri\r\nStrategy\r\nHard\r\n01.01.2001\r\n1\r\nBaldur\r\nRPG\r\nNormal\r\n02.02.2002\r\n2\r\n' \
    >"$folder/Data.sav"
e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")
xdotool windowactivate --sync "$main" || e2e_fail "the main window could not be activated"

wait "$reader" || e2e_fail "the screen reader did not hear the game list as it should"
