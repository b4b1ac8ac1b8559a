#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# The window tests need a display: without one, give them a virtual one (Mesa draws in
# software). If none can be had they fail and say why; they are never skipped.
with_display() {
  if [ -n "${DISPLAY:-}" ] || ! command -v xvfb-run >/dev/null; then
    "$@"
  else
    xvfb-run -a -s "-screen 0 1280x720x24" "$@"
  fi
}

# The session bus library keeps an allocation for the life of the process.
export LSAN_OPTIONS="suppressions=$PWD/tests/platform/window/lsan.supp:print_suppressions=0"

jobs=$(nproc)
for preset in dev asan; do
  echo "== $preset =="
  cmake --preset "$preset" -DSTARMANE_WERROR=ON
  cmake --build --preset "$preset" -j "$jobs"
  with_display ctest --preset "$preset" -j "$jobs"
done
