#!/usr/bin/env bash
# The frame-time benchmark twice: with every thread the GL driver wants, then with one
# (LP_NUM_THREADS=1, a phone-like budget for the software rasterizer). Builds the release
# build first. The figures go to build/release/benchmark-threads.json and
# build/release/benchmark-one-thread.json; both tables are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target minigames assets >/dev/null
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
binary=build/release/hosts/minigames
echo "== every thread"
"$binary" --headless --benchmark build/release/benchmark-threads.json "$@" 2>/dev/null
echo "== one thread (LP_NUM_THREADS=1)"
LP_NUM_THREADS=1 "$binary" --headless --benchmark build/release/benchmark-one-thread.json "$@" 2>/dev/null
