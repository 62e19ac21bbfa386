#!/usr/bin/env bash
# A portable copy on a USB stick: the program and its list on a FAT file system (an image mounted through
# FUSE, which has no owners, modes, extended attributes or unnamed files). A game added through the add dialog
# reaches Data.sav there, and nothing is left beside it. Skipped (77) where FUSE, fusefat or mkfs.vfat is
# missing.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)

mkfs=$(PATH="$PATH:/usr/sbin:/sbin" command -v mkfs.vfat) || { echo "mkfs.vfat is not installed"; exit 77; }
command -v fusefat >/dev/null || { echo "fusefat is not installed"; exit 77; }
command -v fusermount >/dev/null || { echo "fusermount is not installed"; exit 77; }
[ -r /dev/fuse ] && [ -w /dev/fuse ] || { echo "/dev/fuse cannot be used here"; exit 77; }

work=$(e2e_temp_folder)
stick="$work/stick"
mkdir "$stick"
"$mkfs" -C "$work/stick.img" 16384 >/dev/null || e2e_fail "mkfs.vfat could not make the image"
fusefat -o rw+ "$work/stick.img" "$stick" || { echo "fusefat could not mount the image (no FUSE here)"; exit 77; }

# The program ends before the stick is taken out, and the stick before its folder goes.
unmount_stick()
{
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    fusermount -u "$stick" 2>/dev/null || true
    e2e_cleanup
}
trap unmount_stick EXIT

e2e_start_display
e2e_start_window_manager
cp "$1" "$stick/Ludarium" || e2e_fail "the program could not be copied onto the stick"
cp "$here/check_add_game.before.sav" "$stick/Data.sav"
mkdir -m 700 "$work/runtime"

e2e_started_folder=$work
XDG_RUNTIME_DIR="$work/runtime" "$stick/Ludarium" >"$work/output.log" 2>&1 &
e2e_program_pid=$!
e2e_pids+=("$e2e_program_pid")
main=$(e2e_wait_for_window "Ludarium v 2.41")

setxkbmap -layout us || e2e_fail "the keyboard layout us could not be set"
xdotool windowactivate --sync "$main" key ctrl+n
e2e_wait_for 20 e2e_window_shown "Добваление новой игры" || e2e_fail "Ctrl+N did not open the add dialog"
xdotool type --delay 20 "Half-Life 2"
xdotool key shift+Tab End shift+Home
xdotool type --delay 20 "16.11.2004"
xdotool key Tab Tab Down Down Tab Tab Tab Down Down Down Tab End shift+Home 1 Tab space
e2e_wait_for 10 e2e_window_gone "Добваление новой игры" ||
    e2e_fail "the add dialog did not close: $(cat "$work/output.log")"

menu_open()
{
    [ "$(xdotool search --onlyvisible --pid "$e2e_program_pid" | wc -l)" -gt 1 ]
}
xdotool windowactivate --sync "$main" key alt+Cyrillic_ef
e2e_wait_for 10 menu_open || e2e_fail "Alt+Ф did not open the menu \"Файл\""
xdotool key Cyrillic_ve
e2e_wait_for 10 e2e_program_ended || e2e_fail "\"Выход\" in the menu did not end the program"

expected="$work/expected.sav"
cat "$here/check_add_game.before.sav" >"$expected"
printf 'Half-Life 2\r\nAction\r\nNormal\r\n16.11.2004\r\n1\r\n' >>"$expected"
cmp "$stick/Data.sav" "$expected" ||
    e2e_fail "Data.sav on the stick differs from the expected list: $(cat "$work/output.log")"
left=$(cd "$stick" && ls -A | grep -v -x -e Ludarium -e Data.sav -e Config.sav)
[ -z "$left" ] || e2e_fail "files were left beside the list: $left"
