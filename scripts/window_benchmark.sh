#!/usr/bin/env bash
# The frame-time benchmark in a real window, on a virtual X display (Xvfb) with room for the
# window's 960 x 640 at start (so the game takes its 2x pictures): the built-in session played
# at the window's own 60 Hz pacing, each frame timed to its presented picture, with one thread
# of the software rasterizer (LP_NUM_THREADS=1, a phone-like budget). With --all-threads a
# second run follows with every thread. A session takes about 25 minutes of real time.
# Installs what is missing (xvfb among the packages) and builds first; the figures go to
# build/release/window-benchmark-one-thread.json (and -threads.json); the tables are printed.
# Other arguments go to the game, e.g. --script FILE for a session of one's own.
set -euo pipefail
cd "$(dirname "$0")/.."
all_threads=0
if [ "${1:-}" = "--all-threads" ]; then
  all_threads=1
  shift
fi
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target minigames assets >/dev/null
binary=build/release/hosts/minigames
screen=1280x800x24  # larger than the window, which opens at 960 x 640

# Xvfb picks a free display and writes its number to the descriptor given.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "window_benchmark: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

echo "== one thread (LP_NUM_THREADS=1), in a window on Xvfb $screen"
LP_NUM_THREADS=1 "$binary" --benchmark build/release/window-benchmark-one-thread.json "$@" 2>/dev/null
if [ "$all_threads" = 1 ]; then
  echo "== every thread, in a window on Xvfb $screen"
  "$binary" --benchmark build/release/window-benchmark-threads.json "$@" 2>/dev/null
fi
