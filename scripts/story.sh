#!/usr/bin/env bash
# The bot plays the story from a fresh store, through the player's input: it must win the acts
# it is asked for (a stuck bot ends the run with exit 1), with no error in its report and no
# content name (animation state, sound, template) missing on the way.
# Usage: scripts/story.sh BUILD_DIR ACTS
set -euo pipefail
build="$1"
acts="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

start=$(date +%s)
if ! "$build/app/starmane" --headless --autoplay --autoplay-acts "$acts" \
    --data-dir "$work/data" --report "$work/report.json" >"$work/log" 2>&1; then
  tail -n 40 "$work/log"
  echo "story: the bot did not win $acts acts ($build)"
  exit 1
fi
# The report is written with two spaces of indent: no error is an empty list.
if ! grep -q '"errors": \[\]' "$work/report.json"; then
  sed -n '/"errors"/,/\]/p' "$work/report.json"
  echo "story: errors in the report ($build)"
  exit 1
fi
# The engine's warnings for a name that links code to content and matches nothing.
if grep -E "has no state '|no sound named|no template named" "$work/log"; then
  echo "story: content names are missing ($build)"
  exit 1
fi
echo "story: $acts acts won in $(($(date +%s) - start)) s ($build)"
