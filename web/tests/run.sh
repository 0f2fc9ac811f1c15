#!/usr/bin/env bash
# The browser test step of ./test: installs Emscripten and Chromium (Debian) and playwright-core
# (npm, from the lockfile), builds the web preset over the release build's asset package, and
# plays the page in a headless Chromium (run.mjs). When a piece cannot be installed, the step is
# skipped with the reason; a failing test fails it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cd "$root"

skip() {
  echo "web: skipped: $*"
  exit 0
}

scripts/setup.sh scripts/packages-web.txt web/tests/packages.txt ||
  skip "the Debian packages emscripten and chromium could not be installed"
command -v emcc >/dev/null 2>&1 || skip "emcc (Debian package emscripten) is not on PATH"
command -v chromium >/dev/null 2>&1 || skip "chromium (Debian package chromium) is not on PATH"
command -v npm >/dev/null 2>&1 || skip "npm is not installed"

# The lockfile pins playwright-core; it drives the installed Chromium and downloads no browser.
if [ ! -f web/tests/node_modules/playwright-core/package.json ] ||
   [ web/tests/package-lock.json -nt web/tests/node_modules/.package-lock.json ]; then
  (cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) ||
    skip "npm could not install playwright-core"
fi

[ -f build/release/assets/vemo_string_data.a3d ] ||
  { echo "web: no asset package in build/release/assets; build the release preset first" >&2; exit 1; }
cmake --preset web >/dev/null
cmake --build --preset web
node --test web/tests/run.mjs
