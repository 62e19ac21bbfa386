# Shared steps of the end-to-end checks: a private X server with a window manager (tray.sh adds a tray host),
# the real executable started from a folder of its own, and waiting for conditions read from outside the
# program. Sourced by each check; everything started here ends with the check.

set -euo pipefail

# The program runs on the X server, whatever platform the calling test run chose for the window tests, and
# Russian window titles are matched as UTF-8 even where the caller set no locale.
export QT_QPA_PLATFORM=xcb
export LC_ALL=C.UTF-8

e2e_pids=()
e2e_folders=()

# The main window's title: the program's name and the version that the executable reports.
e2e_title_of()
{
    local version
    version=$("$1" --version) || return 1
    echo "Ludarium v ${version#Ludarium }"
}

# Every check is run with the executable as its first argument, which this file, sourced without arguments of
# its own, sees as well.
if [ $# -ge 1 ] && [ -x "$1" ]; then
    e2e_main_title=$(e2e_title_of "$1") || { echo "FAIL: $1 --version did not answer" >&2; exit 1; }
fi

e2e_cleanup()
{
    local pid
    for pid in "${e2e_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${e2e_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [ ${#e2e_folders[@]} -gt 0 ]; then
        rm -rf "${e2e_folders[@]}"
    fi
}
trap e2e_cleanup EXIT

e2e_fail()
{
    echo "FAIL: $*" >&2
    e2e_describe_program >&2
    exit 1
}

# What a failed check shows about the program it started: whether it still runs and what it printed.
e2e_describe_program()
{
    [ -n "${e2e_program_pid:-}" ] || return 0
    if e2e_program_running; then
        echo "  the program (pid $e2e_program_pid) is still running; its windows:"
        xdotool search --all --pid "$e2e_program_pid" --name '' 2>/dev/null | while read -r window; do
            echo "    $window \"$(xdotool getwindowname "$window" 2>/dev/null)\""
        done
    else
        echo "  the program (pid $e2e_program_pid) has ended"
    fi
    if [ -s "$e2e_started_folder/output.log" ]; then
        echo "  it printed:"
        sed 's/^/    /' "$e2e_started_folder/output.log"
    fi
}

# Runs a command until it succeeds, at most the given number of seconds.
e2e_wait_for()
{
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

e2e_temp_folder()
{
    local folder
    folder=$(mktemp -d)
    e2e_folders+=("$folder")
    echo "$folder"
}

# A new X server on a free display number; DISPLAY names it from then on.
e2e_start_display()
{
    local ready
    ready=$(e2e_temp_folder)/display
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>/dev/null &
    e2e_pids+=($!)
    local number
    read -r number <"$ready" || e2e_fail "the X server did not start"
    export DISPLAY=":$number"
}

e2e_window_manager_running()
{
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

e2e_start_window_manager()
{
    openbox --sm-disable >/dev/null 2>&1 &
    e2e_pids+=($!)
    e2e_wait_for 10 e2e_window_manager_running || e2e_fail "openbox did not start"
}

# Copies the executable into a folder of its own, where it keeps Data.sav and Config.sav, with a private
# runtime folder for its single-instance lock. Prints the folder.
e2e_program_folder()
{
    local executable=$1 folder
    folder=$(e2e_temp_folder)
    cp "$executable" "$folder/Ludarium"
    mkdir -m 700 "$folder/runtime"
    echo "$folder"
}

# Starts the copy in the folder; e2e_program_pid holds its process number.
e2e_start_program()
{
    local folder=$1
    e2e_started_folder=$folder
    XDG_RUNTIME_DIR="$folder/runtime" "$folder/Ludarium" >"$folder/output.log" 2>&1 &
    e2e_program_pid=$!
    e2e_pids+=("$e2e_program_pid")
}

# The X window of the program's window with this exact title, once it is mapped. Without --all, xdotool
# takes any window of the process, whatever its title.
e2e_window()
{
    xdotool search --all --onlyvisible --pid "$e2e_program_pid" --name "^$1\$" | head -n 1
}

e2e_window_shown()
{
    [ -n "$(e2e_window "$1")" ]
}

e2e_window_gone()
{
    ! e2e_window_shown "$1"
}

e2e_wait_for_window()
{
    e2e_wait_for 20 e2e_window_shown "$1" || e2e_fail "no window \"$1\" appeared"
    e2e_window "$1"
}

# A process that has ended but is not yet reaped counts as ended (kill -0 still reaches it).
e2e_program_running()
{
    [ -e "/proc/$e2e_program_pid" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$e2e_program_pid/status" 2>/dev/null
}

e2e_program_ended()
{
    ! e2e_program_running
}
