#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private X server with a window manager and a session bus, as a
# desktop user would have them: Xvfb, openbox, dbus-run-session. HOME is a fresh folder.
#   with_display.sh [--displays N] COMMAND [ARG...]
# With --displays, N such X servers share the one HOME and runtime folder; DISPLAY names the
# first, SOLVARIO_DISPLAYS lists them all.
#
# The command runs only once every server answers. A server that does not is started once
# more; if it fails again, the run ends with one line naming it, then its log.
set -euo pipefail

count=1
if [ "${1:-}" = --displays ]; then
    count=$2
    shift 2
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Asks PROBE every tenth of a second for ten seconds; gives up early once PID has ended.
answers_while_alive() { # PID PROBE [ARG...]
    local pid=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    "$@"
}

stop() { # PID
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

not_up() { # WHAT WHY LOG...
    local what=$1 why=$2
    shift 2
    echo "NOT RUN: $what did not come up, twice: $why. Its log:"
    for log in "$@"; do
        echo "--- $(basename "$log")"
        cat "$log"
    done
    exit 1
}

display_file_written() { [ -s "$1" ]; }

# Every probe has a time limit: a server stuck half-way must not hold up the harness.
x_answers() { timeout 5 xdpyinfo -display "$1" >/dev/null 2>&1; }

# What xdotool and the tests rely on: the manager's check window, on the root and naming the
# manager (a check window left by a manager that died has no name to read), and
# _NET_ACTIVE_WINDOW among what it supports, which windowactivate needs. (grep reads to the
# end: with pipefail, xprop cut off by an early exit would read as a failure.)
openbox_serves() { # DISPLAY
    local check
    check=$(timeout 5 xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        grep -o '0x[0-9a-f]*$') || return 1
    timeout 5 xprop -display "$1" -id "$check" _NET_WM_NAME 2>/dev/null |
        grep '= "Openbox"$' >/dev/null &&
        timeout 5 xprop -display "$1" -root _NET_SUPPORTED 2>/dev/null |
        grep _NET_ACTIVE_WINDOW >/dev/null
}

# Starts Xvfb and sets display, xvfb_pid and xvfb_log; a server that ends, or never answers,
# is tried once more.
start_xvfb() { # N
    local n=$1 logs=() try
    for try in 1 2; do
        local file=$work/display-$n-$try log=$work/xvfb-$n-$try.log
        logs+=("$log")
        # -noreset: by default the server resets when its last client leaves, and drops a
        # client that connects meanwhile. The first probe leaving as openbox connects did
        # that: openbox "failed to open the display", and the tests ran with no window manager.
        Xvfb -displayfd 3 -screen 0 "${SOLVARIO_SCREEN:-1280x800x24}" -nolisten tcp -noreset \
            3>"$file" 2>"$log" &
        local pid=$!
        if answers_while_alive "$pid" display_file_written "$file" &&
            x_answers ":$(tr -d '\n' <"$file")"; then
            pids+=("$pid")
            xvfb_pid=$pid xvfb_log=$log
            display=:$(tr -d '\n' <"$file")
            return
        fi
        stop "$pid"
    done
    not_up "Xvfb" "it named no display that answers" "${logs[@]}"
}

# Starts openbox on DISPLAY and sets openbox_pid and openbox_log, trying twice as for Xvfb.
start_openbox() { # DISPLAY N
    local logs=() try
    for try in 1 2; do
        local log=$work/openbox-$2-$try.log
        logs+=("$log")
        DISPLAY=$1 openbox --sm-disable >"$log" 2>&1 &
        local pid=$!
        if answers_while_alive "$pid" openbox_serves "$1"; then
            pids+=("$pid")
            openbox_pid=$pid openbox_log=$log
            return
        fi
        stop "$pid"
    done
    not_up "the window manager (openbox) on $1" \
        "no _NET_SUPPORTING_WM_CHECK window named Openbox within 10 s" "${logs[@]}"
}

displays=()
watched=() # "NAME PID LOG" of each server, to say which one ended should the command fail
for n in $(seq "$count"); do
    start_xvfb "$n"
    start_openbox "$display" "$n"
    displays+=("$display")
    watched+=("Xvfb($display) $xvfb_pid $xvfb_log" "openbox($display) $openbox_pid $openbox_log")
done
export DISPLAY=${displays[0]} SOLVARIO_DISPLAYS="${displays[*]}"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
dbus-run-session -- "$@" || status=$?
if [ "$status" -ne 0 ]; then
    for entry in "${watched[@]}"; do
        read -r name pid log <<<"$entry"
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$name ended during the run. Its log:"
            cat "$log"
        fi
    done
fi
exit "$status"
