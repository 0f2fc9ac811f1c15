#!/usr/bin/env bash
# A sheet of every minigame's board at one level, for looking at them side by side: each
# minigame is practised with --only GAMEID:LEVEL in the headless runner, shot one second into
# its first round, and the 55 shots are laid out in one picture.
#   scripts/board_sheet.sh [LEVEL] [OUT.png]     (default: level 5, build/release/boards.png)
set -euo pipefail
cd "$(dirname "$0")/.."
level="${1:-5}"
out="${2:-build/release/boards-level$level.png}"
binary=build/release/hosts/minigames
[ -x "$binary" ] || { echo "board_sheet: build the game first (./play or cmake --build --preset release)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for game in $(seq 0 54); do
  mkdir -p "$work/data$game"
  # The title, one player, the non-stop remix, a tap on the top bar to start the round, then a
  # shot a second into its play.
  printf '200 tap 240 160\n260 tap 135 134\n320 tap 356 181\n400 tap 240 10\n520 shot %s\n521 quit\n' \
    "$work/g$game.png" > "$work/s$game.txt"
  "$binary" --headless --seed 9 --only "$game:$level" --script "$work/s$game.txt" --data-dir "$work/data$game" \
    >/dev/null 2>&1 &
done
wait
python3 scripts/board_grid.py "$work" "$out"
echo "board_sheet: $out"
