#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a packager would, and runs the installed game
# headless from another folder: it must read the installed data files, STARMANE_CONTENT_DIR must
# still win over them, and the menu entry must be valid and name the installed binary.
# Usage: install_test.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE
set -euo pipefail
cmake=$1 build=$2 validate=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A space in the prefix: the menu entry must quote the binary's path.
prefix="$work/game prefix"
data="$prefix/share/starmane"

fail() {
  echo "install test: $*" >&2
  exit 1
}

# A component install writes its own manifest, so the one a real install left in the build
# folder (for uninstalling) stays as it was.
"$cmake" --install "$build" --prefix "$prefix" --component Unspecified >/dev/null

for file in bin/starmane share/man/man6/starmane.6 share/applications/starmane.desktop \
  share/icons/hicolor/scalable/apps/starmane.svg share/icons/hicolor/48x48/apps/starmane.png \
  share/starmane/story/episodes.json share/starmane/i18n/en.json; do
  [ -s "$prefix/$file" ] || fail "$file is missing from the install"
done
if find "$data" -name '*.cpp' -o -name '*.h' -o -name CMakeLists.txt | grep -q .; then
  fail "source files were installed with the data"
fi

entry="$prefix/share/applications/starmane.desktop"
"$validate" "$entry"
grep -qxF "Exec=\"$prefix/bin/starmane\"" "$entry" || fail "the menu entry does not start $prefix/bin/starmane"

mkdir "$work/elsewhere"
cd "$work/elsewhere"
unset STARMANE_CONTENT_DIR
run() { "$prefix/bin/starmane" --headless --frames 20 --data-dir "$work/data" "$@"; }

run --report report.json || fail "the installed game did not run"
grep -q '"errors": *\[\]' report.json || fail "the installed game reported errors: $(cat report.json)"

# The installed copy is the one read: broken, the start fails and names it.
cp -r "$data" "$work/override"
echo '{' >"$data/story/episodes.json"
if run 2>"$work/stderr"; then fail "a broken installed story file went unnoticed"; fi
grep -qF "$data/story/episodes.json" "$work/stderr" || fail "the error does not name the installed file: $(cat "$work/stderr")"

STARMANE_CONTENT_DIR="$work/override" run || fail "STARMANE_CONTENT_DIR did not override the installed data"
echo "install test: the installed game runs from $prefix"
