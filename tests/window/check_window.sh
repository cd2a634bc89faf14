#!/bin/bash
# Drives the real window on the current X display: check_window.sh <window_probe> <content folder>
set -eu
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
work=$(mktemp -d)
probe=
trap '[ -z "$probe" ] || kill -KILL "$probe"; rm -rf "$work"' EXIT

fail() {
    echo "$1"
    cat "$work/log"
    exit 1
}

expect() {
    for _ in $(seq 600); do
        grep -qx "$1" "$work/log" && return
        sleep 0.1
    done
    fail "The window never reported '$1'"
}

for driver in unset empty; do
    if [ $driver = unset ]; then
        env -u DISPLAY timeout 60 "$1" "$2" "$work" >"$work/log" 2>&1 && fail "It ran without a display"
    else
        env -u DISPLAY SDL_VIDEODRIVER= timeout 60 "$1" "$2" "$work" >"$work/log" 2>&1 && fail "It ran without a display"
    fi
    grep -q "no display" "$work/log" || fail "It did not say that there is no display"
done

SDL_AUDIODRIVER=missing "$1" "$2" "$work" >"$work/log" 2>&1 &
probe=$!
expect "drawing 360x640"
window=$(xdotool search --name WindowProbe)

xdotool mousemove --window "$window" 100 40 click 1
expect "tap 100,599"
xdotool windowsize "$window" 400 500
expect "drawing 400x500"
xdotool mousemove --window "$window" 390 40 click 1
expect "tap 390,459"
xdotool windowfocus "$window" key Escape
expect "escape"

kill -TERM "$probe"
expect "quit"
wait "$probe" || fail "It quit with status $?"
probe=
