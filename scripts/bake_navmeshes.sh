#!/usr/bin/env bash
# Bakes the navmesh of every episode's world with the game just built, so that a first launch
# finds them shipped beside it instead of baking each world itself.
# Usage: scripts/bake_navmeshes.sh <starmane binary> <output folder>
set -euo pipefail
binary=$1
out=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game reads the meshes shipped beside it: the old ones go first, or it would bake nothing.
rm -rf "$out"
for episode in 0 1 2 3; do
  "$binary" --headless --scene GamePlay --episode "$episode" --act 0 --frames 2 \
    --data-dir "$work/data" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
done
# Filled aside and moved in whole, so an interrupted bake never leaves a half-filled folder.
rm -rf "$out.part"
mkdir -p "$out.part"
cp "$work/data/navmesh/"*.bin "$out.part/"
chmod 644 "$out.part/"*.bin
mv "$out.part" "$out"
