#!/usr/bin/env bash
# What Orca itself says while a game is added by keys: the genre chosen by Down is spoken, and so is the message
# of an add refused for empty fields. orca-speech (beside the repository, in shared/tools) runs Orca, its own X
# server, buses and window manager, and prints Orca's speech as text. Skipped when Orca is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=$here/../../../shared/tools/orca-speech/orca-speech

if ! command -v orca >/dev/null 2>&1; then
    echo "SKIP: Orca is not installed (Debian package orca, which scripts/setup installs)"
    exit 77
fi
if [ ! -f "$tool" ]; then
    echo "SKIP: no orca-speech at $tool"
    exit 77
fi

folder=$(mktemp -d)
workdir=$folder/orca-speech
ended()
{
    # A second stop ends what the first left when a process ended while it was stopping them.
    /usr/bin/python3 "$tool" stop --workdir "$workdir" >/dev/null 2>&1 ||
        /usr/bin/python3 "$tool" stop --workdir "$workdir" >/dev/null 2>&1 || true
    rm -rf "$folder"
}
trap ended EXIT

fail()
{
    echo "FAIL: $*" >&2
    echo "  Orca said:" >&2
    sed 's/^/    /' "$folder/said" >&2
    exit 1
}

cp "$1" "$folder/Ludarium"
printf 'Alpha Centauri\r\nStrategy\r\nHard\r\n01.01.2001\r\n1\r\n' >"$folder/Data.sav"
cd "$folder"
if ! /usr/bin/python3 "$tool" start --workdir "$workdir" -- ./Ludarium >"$folder/said" 2>"$folder/start.log"; then
    echo "FAIL: Orca or the program did not start" >&2
    sed 's/^/  /' "$folder/start.log" >&2
    exit 1
fi

# The add dialog; Tab to the genre list, Down chooses its first entry.
/usr/bin/python3 "$tool" keys --workdir "$workdir" ctrl+n Tab Down | grep -v '^(key echo)' >"$folder/said"
grep -qx '3D Shooter' "$folder/said" || fail "the genre chosen by Down was not spoken"

# On to "Добавить" past the two check boxes, the difficulty and the disc count; the title is empty.
/usr/bin/python3 "$tool" keys --workdir "$workdir" Tab Tab Tab Tab Tab space | grep -v '^(key echo)' >"$folder/said"
grep -qF 'Заполните все поля !' "$folder/said" || fail "the message of the refused add was not spoken"
