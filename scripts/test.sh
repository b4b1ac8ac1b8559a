#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs every test, then again built
# with clang, then again under AddressSanitizer and UndefinedBehaviorSanitizer; then the bot
# plays the story.
# STARMANE_JOBS sets the build and test parallelism (default: every core).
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

jobs=${STARMANE_JOBS:-$(nproc)}
for preset in dev clang asan; do
  echo "== $preset =="
  cmake --preset "$preset" -DSTARMANE_WERROR=ON
  cmake --build --preset "$preset" -j "$jobs"
  with_display ctest --preset "$preset" -j "$jobs"
done

# The whole story, as the bot plays it from a fresh store in the optimized build, and its first
# twelve acts under the sanitizers.
echo "== story =="
cmake --preset release -DSTARMANE_WERROR=ON
cmake --build --preset release -j "$jobs"
scripts/story.sh build/release 40
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  scripts/story.sh build/asan 12
