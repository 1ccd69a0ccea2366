#!/usr/bin/env bash
# Plays the game in its window on the display xvfb-run gives, recording the play: the mouse is
# moved, pressed and released from outside by xdotool, on the wall clock, as a player's is.
#   window_play.sh GAME WORKDIR     writes WORKDIR/play.scn and the progress in WORKDIR/live
set -uo pipefail
game=$1 work=$2

# The test command runs without a display or sound card; this run has a display. The GL
# driver the window loads leaks a few blocks at exit from a module already unloaded, out of
# the game's reach, so leak reports are off for this run (the replay keeps them).
# A grown-up has accepted the policy and the first gift is behind us, so the hub is open to
# play; the recording starts from this progress.
printf 'fresh\npref set PrivacyPolicy int 1\npref set CarTo_pop int 1\nstart 0_0_Main_Scene\nframes 2\n' \
    >"$work/setup.scn"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --data-dir "$work/live" \
    --scenario "$work/setup.scn" >/dev/null || exit 1
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$game" --seed 5 --trace --data-dir "$work/live" --record "$work/play.scn" \
    --scene 0_0_Main_Scene --frames 720 &
pid=$!
wid=$(timeout 60 xdotool search --sync --onlyvisible --name "Snack Shack" 2>/dev/null | head -1)
if [ -z "$wid" ]; then
    echo "the game's window did not appear"
    kill "$pid" 2>/dev/null
    wait "$pid"
    exit 1
fi

# Window pixels from the top left; the hub and the order scene are 1280x720.
press() { xdotool mousemove --window "$wid" "$1" "$2" mousedown 1; }
glide() { xdotool mousemove --window "$wid" "$1" "$2"; }
release() { xdotool mouseup 1; }

sleep 3             # the first frames draw every picture; let them pass
press 300 600       # a press on the hub's floor that leads nowhere, dragged and let go
for x in 340 380 420 460 500; do
    glide "$x" 590
    sleep 0.05
done
release
sleep 1
press 1115 590     # the hub's telephone
sleep 0.2
release
sleep 1.5
press 640 547       # the ringing telephone on the order scene
sleep 0.2
release
wait "$pid"
