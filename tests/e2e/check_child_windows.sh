#!/usr/bin/env bash
# Under openbox, which adds minimise and maximise buttons to dialogs unless told otherwise: each child window
# opens centred over the main window, also right after the start, and offers only closing in its title bar.
# While a child window is open, the main window takes no keys: a click on it, or its activation, brings the
# child to the front with the focus, as the owner of a modal dialog does, so F10 goes to the child and does
# not end the program. Once the child is closed, F10 ends it. The program runs under the plain C locale, and
# every window's title still reads right to other programs, in the old title property as in the new one.
source "$(dirname "$0")/lib.sh"

e2e_start_display
e2e_start_window_manager
# Another program's window, which takes the focus from the child before the main window is clicked.
xmessage -geometry +0+0 "another program" >/dev/null 2>&1 &
e2e_pids+=($!)
e2e_wait_for 10 xdotool search --onlyvisible --name '^xmessage$' || e2e_fail "xmessage showed no window"
other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1)
folder=$(e2e_program_folder "$1")
printf 'Game\r\nRPG\r\nNormal\r\n01.01.2001\r\n1\r\n' >"$folder/Data.sav"
LANG=C LC_ALL=C e2e_start_program "$folder"
main=$(e2e_wait_for_window "$e2e_main_title")

# xprop reads both properties in this script's UTF-8 locale, whatever type the program stored them with.
titled()
{
    local property value
    for property in WM_NAME _NET_WM_NAME; do
        value=$(xprop -id "$1" "$property")
        [ "${value#* = }" = "\"$2\"" ] || return 1
    done
}
titled "$main" "$e2e_main_title" || e2e_fail "the main window is titled otherwise: $(xprop -id "$main" WM_NAME)"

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

active()
{
    [ "$(xdotool getactivewindow)" = "$1" ]
}

focus_other()
{
    xdotool windowactivate "$other"
    e2e_wait_for 10 active "$other" || e2e_fail "another program's window did not take the focus"
}

in_front_with_focus()
{
    local top
    top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }')
    active "$1" && [ "$top" = "$(printf '0x%x' "$1")" ]
}

# Clicks the main window at its left edge, half-way down, where no child window covers it.
click_main_window()
{
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" 3 $((HEIGHT / 2)) click 1
}

for command in "F3:Игровая статистика" "ctrl+n:Добваление новой игры" "ctrl+e:Редактирование игры" \
    "alt+s:Настройки программы" "F1:Информация о программе"; do
    key=${command%%:*}
    title=${command#*:}
    xdotool windowactivate --sync "$main" key "$key"
    child=$(e2e_wait_for_window "$title")
    titled "$child" "$title" || e2e_fail "\"$title\" is titled otherwise: $(xprop -id "$child" WM_NAME _NET_WM_NAME)"
    centred_over_main "$child" || e2e_fail "\"$title\" opened at $(centre "$child"), the main window is at $(centre "$main")"
    only_closing_offered "$child" || e2e_fail "\"$title\" offers more than closing: $(xprop -id "$child" _NET_WM_ALLOWED_ACTIONS)"
    focus_other
    click_main_window
    e2e_wait_for 10 in_front_with_focus "$child" || e2e_fail "a click on the main window left \"$title\" behind"
    focus_other
    xdotool windowactivate "$main"
    e2e_wait_for 10 in_front_with_focus "$child" || e2e_fail "activating the main window left \"$title\" behind"
    xdotool key F10
    # The window manager's close reaches the program after the key, so once the child is gone the key has been
    # handled.
    xdotool windowactivate --sync "$child" key alt+F4
    e2e_wait_for 10 e2e_window_gone "$title" || e2e_fail "\"$title\" did not close"
    e2e_program_running || e2e_fail "F10 reached the main window while \"$title\" was open"
done

xdotool windowactivate --sync "$main" key F10
e2e_wait_for 10 e2e_program_ended || e2e_fail "F10 did not end the program once the child windows were closed"
