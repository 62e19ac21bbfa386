#!/usr/bin/env bash
# Under openbox, which adds minimise and maximise buttons to dialogs unless told otherwise: each child window
# opens centred over the main window, also right after the start, and offers only closing in its title bar. While a child window is open, the main window takes no keys (F10 does
# not end the program); once the child is closed, F10 ends it.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_window_manager
folder=$(e2e_program_folder "$1")
printf 'Game\r\nRPG\r\nNormal\r\n01.01.2001\r\n1\r\n' >"$folder/Data.sav"
e2e_start_program "$folder"
main=$(e2e_wait_for_window "Ludarium v 2.41")

only_closing_offered()
{
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MINIMIZE* && $actions != *MAXIMIZE* ]]
}

# The centre of a window on the screen, as "x y".
centre()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

centred_over_main()
{
    local mx my cx cy
    read -r mx my <<<"$(centre "$main")"
    read -r cx cy <<<"$(centre "$1")"
    [ $((cx - mx)) -le 40 ] && [ $((mx - cx)) -le 40 ] && [ $((cy - my)) -le 40 ] && [ $((my - cy)) -le 40 ]
}

window_gone()
{
    ! e2e_window_shown "$1"
}

for command in "F3:Игровая статистика" "ctrl+n:Добваление новой игры" "ctrl+e:Редактирование игры" \
    "alt+s:Настройки программы" "F1:Информация о программе"; do
    key=${command%%:*}
    title=${command#*:}
    xdotool windowactivate --sync "$main" key "$key"
    child=$(e2e_wait_for_window "$title")
    centred_over_main "$child" || e2e_fail "\"$title\" opened at $(centre "$child"), the main window is at $(centre "$main")"
    only_closing_offered "$child" || e2e_fail "\"$title\" offers more than closing: $(xprop -id "$child" _NET_WM_ALLOWED_ACTIONS)"
    xdotool windowactivate --sync "$main" key F10
    # The window manager's close reaches the program after the key, so once the child is gone the key has been
    # handled.
    xdotool windowactivate --sync "$child" key alt+F4
    e2e_wait_for 10 window_gone "$title" || e2e_fail "\"$title\" did not close"
    e2e_program_running || e2e_fail "F10 reached the main window while \"$title\" was open"
done

xdotool windowactivate --sync "$main" key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program once the child windows were closed"
