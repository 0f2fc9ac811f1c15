#!/usr/bin/env bash
# Fuzzes the readers of outside bytes for a bounded time: scripts/fuzz.sh [TARGET|all] [SECONDS]
#
# Configures a clang build in build/fuzz (libFuzzer with the address and undefined-behaviour
# sanitizers, no asset package), builds fuzz_<target>, and runs each target for SECONDS (60 by
# default) on a copy of its seed corpus tests/fuzz/corpus/<target>/. All targets run side by
# side. What each run found (a crashing input, named by the fuzzer) lands in
# build/fuzz/findings/<target>/, its output in build/fuzz/logs/<target>.log, and the grown
# corpus in build/fuzz/corpus/<target>/. Exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(save_file ad_state_file text_data png_texture headless_script)
which="${1:-all}"
seconds="${2:-60}"
if [ "$which" != all ]; then
  if [[ ! " ${targets[*]} " == *" $which "* ]]; then
    echo "fuzz: no target '$which'; the targets are: all ${targets[*]}" >&2
    exit 2
  fi
  targets=("$which")
fi
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz: SECONDS must be a whole number above 0, not '$seconds'" >&2
  exit 2
fi
# The clang that builds the fuzzers and its libFuzzer runtime, from Debian.
fuzz_packages=(clang-14 libclang-rt-14-dev)
missing=()
for pkg in "${fuzz_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "fuzz: installing ${missing[*]}" >&2
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }
  else
    echo "fuzz: these Debian packages are missing; install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 2
  fi
fi
scripts/setup.sh

build=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMINIGAMES_FUZZ=ON -DMINIGAMES_BUILD_ASSETS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
pids=()
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  rm -rf "$findings"
  mkdir -p "$work" "$findings" "$build/logs"
  cp -n tests/fuzz/corpus/"$target"/* "$work"/ 2>/dev/null || true
  echo "fuzz: $target for ${seconds}s (log: $build/logs/$target.log)"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    summary="$(grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$build/logs/$target.log" | tail -2 | tr '\n' ' ')"
    echo "fuzz: $target found nothing; $summary"
  else
    echo "fuzz: $target FOUND A FAULT; see $build/logs/$target.log and $build/findings/$target/" >&2
    status=1
  fi
done
exit "$status"
