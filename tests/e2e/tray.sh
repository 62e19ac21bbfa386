# Steps shared by the tray checks: a desktop with a tray host, finding the program's icon in it, telling which
# of the seven pictures it shows, its menu, and the main window's state as the window manager keeps it. Sourced
# after lib.sh.

# A private desktop with a window manager and a tray host. The tray host takes the notification area before it
# maps its panel; a program started earlier would find no notification area and keep its taskbar button.
e2e_start_tray_desktop()
{
    e2e_start_display
    e2e_start_window_manager
    trayer --edge top --align right --widthtype pixel --width 200 --height 24 --SetDockType true \
        >/dev/null 2>&1 &
    e2e_pids+=($!)
    # A loaded machine may take many seconds to start it.
    e2e_wait_for 30 xdotool search --onlyvisible --classname panel || e2e_fail "the tray host showed no panel"
}

# The icon's window, embedded in the tray host's panel, once it is there. (awk reads on to the end: an early
# exit would break the pipe under pipefail.)
e2e_tray_icon()
{
    xwininfo -root -tree | awk '
        /\("panel" "trayer"\)/ { match($0, /^ */); depth = RLENGTH; inside = 1; next }
        inside { match($0, /^ */); if (RLENGTH <= depth) inside = 0 }
        inside && !found && /\("Ludarium" "Ludarium"\)/ { print $1; found = 1 }'
}

e2e_tray_icon_shown()
{
    [ -n "$(e2e_tray_icon)" ]
}

e2e_wait_for_tray_icon()
{
    e2e_wait_for 20 e2e_tray_icon_shown || e2e_fail "no tray icon appeared in the tray host"
    e2e_tray_icon
}

# One pixel of a window as "r g b".
e2e_pixel()
{
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-Fa-f]\{2\}\)\([0-9A-Fa-f]\{2\}\)\([0-9A-Fa-f]\{2\}\).*/0x\1 0x\2 0x\3/p'
}

# Which of the seven pictures the icon shows: the one whose ground (a corner) and disc (above the gamepad)
# colours lie nearest to what is on screen.
e2e_tray_picture()
{
    local icon=$1 size ground disc
    size=$(xwininfo -id "$icon" | awk '/Width:/ { print $2 }')
    ground=$(e2e_pixel "$icon" 1 1)
    disc=$(e2e_pixel "$icon" $((size / 2)) $((size * 5 / 32)))
    # ground r g b, disc r g b of pictures 0 to 6
    local table=(
        "0 0 128 47 111 224" "0 0 128 20 180 180" "0 0 0 208 40 40" "0 0 0 32 160 64"
        "0 0 0 144 64 208" "0 0 0 240 122 16" "0 0 0 160 160 160"
    )
    local best=-1 bestDistance=999999 number seen expected distance i
    read -r -a seen <<<"$ground $disc"
    for number in "${!table[@]}"; do
        read -r -a expected <<<"${table[$number]}"
        distance=0
        for i in 0 1 2 3 4 5; do
            distance=$((distance + (seen[i] - expected[i]) * (seen[i] - expected[i])))
        done
        if [ "$distance" -lt "$bestDistance" ]; then
            best=$number
            bestDistance=$distance
        fi
    done
    echo "$best"
}

e2e_tray_picture_is()
{
    [ "$(e2e_tray_picture "$1")" = "$2" ]
}

e2e_expect_tray_picture()
{
    local icon=$1 number=$2
    e2e_wait_for 10 e2e_tray_picture_is "$icon" "$number" ||
        e2e_fail "the tray shows picture $(e2e_tray_picture "$icon"), not $number"
}

# The tray menu: an override-redirect window of the program, tall enough for its seven items (a tooltip is not).
e2e_tray_menu_open()
{
    local window
    for window in $(xwininfo -root -children | awk '/\("Ludarium" "Ludarium"\)/ { print $1 }'); do
        xwininfo -id "$window" | grep -q 'Map State: IsViewable' || continue
        [ "$(xwininfo -id "$window" | awk '/Height:/ { print $2 }')" -ge 100 ] && return 0
    done
    return 1
}

# Opens the tray menu with the right button and chooses its item number n (1 for "О программе").
e2e_tray_menu_choose()
{
    local icon=$1 item=$2 attempt
    # A click that comes while the program is still busy with the last menu can be lost: click again.
    for attempt in 1 2 3 4 5; do
        xdotool mousemove --window "$icon" 5 5 click 3
        e2e_wait_for 2 e2e_tray_menu_open && break
        [ "$attempt" -lt 5 ] || e2e_fail "the tray menu did not open"
    done
    xdotool key --repeat "$item" Down key Return
    e2e_wait_for 10 eval '! e2e_tray_menu_open' || e2e_fail "the tray menu did not close"
}

e2e_left_click()
{
    xdotool mousemove --window "$1" 5 5 click 1
}

e2e_net_wm_state()
{
    xprop -id "$1" _NET_WM_STATE
}

e2e_state_has()
{
    e2e_net_wm_state "$1" | grep -q "$2"
}

e2e_state_lacks()
{
    ! e2e_state_has "$1" "$2"
}

e2e_iconic()
{
    xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'
}

e2e_normal()
{
    xprop -id "$1" WM_STATE | grep -q 'window state: Normal'
}
