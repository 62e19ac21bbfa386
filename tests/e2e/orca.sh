# What the Orca screen reader says while a check drives the program by keys, as text. Sourced after lib.sh;
# orca_start_desktop makes, for this check only: an X server with a window manager, a D-Bus message bus of its own, the
# AT-SPI accessibility bus, and the installed Orca with its speech written to a file (orca_run.py and
# orca_speech_log.py), in a fresh home folder. Each bus and Orca run under a setsid leader of their own, so that
# what they start ends with them; all of it ends with the check.

# The Debian packages that hold what the check runs, by the command or file that shows each is installed.
orca_needed=(
    "/usr/bin/orca:orca"
    "/usr/share/dbus-1/services/org.a11y.Bus.service:at-spi2-core"
    "/usr/bin/dbus-daemon:dbus"
    "/usr/bin/dbus-send:dbus"
    "/usr/bin/Xvfb:xvfb"
    "/usr/bin/openbox:openbox"
    "/usr/bin/xdotool:xdotool"
)

# Says which package is missing and ends the check as skipped; returns when everything is installed.
orca_skip_unless_installed()
{
    local entry
    for entry in "${orca_needed[@]}"; do
        if [ ! -e "${entry%%:*}" ]; then
            echo "SKIP: ${entry%%:*} is missing (Debian package ${entry#*:}, which scripts/setup installs)"
            exit 77
        fi
    done
}

# The setsid leaders started here, in the order of starting.
orca_leaders=()

# Whether a process under a leader started here still runs (an ended one not yet reaped does not
# count).
orca_group_running()
{
    pgrep -s "$1" --runstates D,I,R,S,T,t >/dev/null 2>&1
}

orca_end_groups()
{
    local index leader signal
    for ((index = ${#orca_leaders[@]} - 1; index >= 0; index--)); do
        leader=${orca_leaders[index]}
        for signal in TERM KILL; do
            orca_group_running "$leader" || break
            pkill "-$signal" -s "$leader" 2>/dev/null || true
            e2e_wait_for 5 eval "! orca_group_running $leader" || true
        done
        wait "$leader" 2>/dev/null || true
    done
    orca_leaders=()
}
trap 'orca_end_groups; e2e_cleanup' EXIT

# Starts a command under a setsid leader of its own, its output to the log named; orca_started holds its PID,
# which also numbers every process under it.
orca_start()
{
    local log=$1
    shift
    setsid "$@" >"$log" 2>&1 &
    orca_started=$!
    orca_leaders+=("$orca_started")
}

orca_fail_with_log()
{
    echo "FAIL: $1" >&2
    if [ -s "$2" ]; then
        echo "  $(basename "$2"):" >&2
        tail -n 20 "$2" | sed 's/^/    /' >&2
    fi
    exit 1
}

orca_start_desktop()
{
    orca_folder=$(mktemp -d)
    e2e_folders+=("$orca_folder")
    mkdir -m 700 "$orca_folder/home" "$orca_folder/runtime" "$orca_folder/settings"
    # Nothing of the user's own desktop is reached or changed.
    unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY XAUTHORITY
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_SESSION_TYPE XDG_CURRENT_DESKTOP
    export HOME="$orca_folder/home" XDG_RUNTIME_DIR="$orca_folder/runtime" GSETTINGS_BACKEND=memory
    # Qt offers its accessibility on the bus without waiting to be asked; Orca's own words are English.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    orca_speech=$orca_folder/speech.log
    : >"$orca_speech"
    orca_mark_line=0

    e2e_start_display

    # A message bus that starts nothing by itself: every process on it is one started here.
    cat >"$orca_folder/bus.conf" <<CONF
<busconfig>
  <listen>unix:dir=$orca_folder/runtime</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
CONF
    local address=$orca_folder/bus-address
    mkfifo "$address"
    setsid dbus-daemon --nofork --config-file="$orca_folder/bus.conf" --print-address=3 3>"$address" \
        >"$orca_folder/bus.log" 2>&1 &
    orca_leaders+=($!)
    read -r -t 20 DBUS_SESSION_BUS_ADDRESS <"$address" ||
        orca_fail_with_log "the message bus did not start" "$orca_folder/bus.log"
    export DBUS_SESSION_BUS_ADDRESS

    e2e_start_window_manager

    # The accessibility bus, as the desktop would start it for the first program that asks.
    local launcher
    launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/dbus-1/services/org.a11y.Bus.service)
    orca_start "$orca_folder/at-spi.log" "$launcher" --launch-immediately
    e2e_wait_for 20 dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || orca_fail_with_log "the accessibility bus did not start" "$orca_folder/at-spi.log"

    orca_start "$orca_folder/orca.log" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_run.py" \
        "$orca_folder/settings" "$orca_speech"
    # Orca tells that it runs as it starts.
    e2e_wait_for 30 test -s "$orca_speech" || orca_fail_with_log "Orca said nothing as it started" \
        "$orca_folder/orca.log"
}

# Everything Orca said since the last mark, one utterance a line.
orca_said()
{
    tail -n "+$((orca_mark_line + 1))" "$orca_speech"
}

orca_mark()
{
    orca_mark_line=$(wc -l <"$orca_speech")
}

orca_heard()
{
    orca_said | grep -qF -- "$1"
}

# Waits until Orca has said the text since the last mark, at most the given number of seconds.
orca_wait_for_speech()
{
    e2e_wait_for "$1" orca_heard "$2"
}

# Marks the speech so far, then presses the keys (xdotool names, such as ctrl+n, Tab, Delete) in the window
# with the focus.
orca_keys()
{
    orca_mark
    xdotool key --delay 150 "$@"
}
