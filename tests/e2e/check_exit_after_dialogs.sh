#!/usr/bin/env bash
# After the file dialogs and the statistics window have been used, F10 still ends the program promptly,
# measured from outside from the key to the end of the process, with the list file as it was and the
# single-instance lock released, so that the next start runs.
source "$(dirname "$0")/lib.sh"

limit_ms=500

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
for i in $(seq 1 2000); do
    printf 'Game %s\r\nRPG\r\nNormal\r\n01.01.2001\r\n1\r\n' "$i"
done >"$folder/Data.sav"
cp "$folder/Data.sav" "$folder/expected.sav"
e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")

# Export and import from the "Данные" menu, reached by keyboard, each file dialog cancelled.
for item in "1:Сохранение списка игр" "2:Открытие внешнего списка"; do
    downs=${item%%:*}
    title=${item#*:}
    xdotool windowactivate --sync "$main" key alt Right Right
    for _ in $(seq 1 "$downs"); do
        xdotool key Down
    done
    xdotool key Return
    dialog=$(e2e_wait_for_window "$title")
    xdotool windowactivate --sync "$dialog" key Escape
    e2e_wait_for 10 e2e_window_gone "$title" || e2e_fail "the file dialog \"$title\" did not close"
done
xdotool windowactivate --sync "$main" key F3
statistics=$(e2e_wait_for_window "Игровая статистика")
xdotool windowactivate --sync "$statistics" key alt+F4
e2e_wait_for 10 e2e_window_gone "Игровая статистика" || e2e_fail "the statistics window did not close"

xdotool windowactivate --sync "$main"
started=$(date +%s%N)
xdotool key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program"
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
echo "F10 to the end of the process: $elapsed_ms ms"
[ "$elapsed_ms" -le "$limit_ms" ] || e2e_fail "the program took $elapsed_ms ms to end"
cmp -s "$folder/Data.sav" "$folder/expected.sav" || e2e_fail "Data.sav changed"

e2e_start_program "$folder"
e2e_wait_for_window "$e2e_main_title" >/dev/null
