#!/usr/bin/env bash
# Drives the real editor window under Xvfb, as a user would, on a copy of the sample image: clicks
# cells of the level view, presses keys, saves and quits; then checks with reshaper-cli that the
# area in the file is exactly what the steps should have made of it.
#
#   bash tests/ui/workspace_script.sh BUILD_DIR
#
# Exits 77 (SKIP) when xvfb-run, xauth or xdotool is missing. Every wait is for a condition (a
# window's name, a line of the editor, the file replaced by a save, the process gone), never for a
# fixed time; the deadline of a wait only stops a run that hangs.
#
# To add steps: click_cell COLUMN ROW, ctrl_click_cell COLUMN ROW, drag_cell FROM_COLUMN FROM_ROW
# TO_COLUMN TO_ROW (from empty space: a rubber band), point_at_cell COLUMN ROW, palette_pick CODE,
# key KEYS..., save, expect_area AREA EXPECTED_FILE (the output of `reshaper-cli area ROM AREA`).
set -euo pipefail

build=$(cd "${1:?usage: workspace_script.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
expected=$here/workspace

for tool in xvfb-run xauth xdotool; do
  if ! command -v "$tool" > /dev/null 2>&1; then
    echo "SKIP: $tool is missing (bash scripts/setup.sh all installs it)"
    exit 77
  fi
done

# The rest runs inside an X server of its own, with a screen large enough for any window.
if [ -z "${RESHAPER_WORKSPACE_XVFB:-}" ]; then
  RESHAPER_WORKSPACE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build"
fi

editor=$build/bin/reshaper
cli=$build/bin/reshaper-cli
work=$(mktemp -d)
rom=$work/game.nes
cp "$build/sample/sample.nes" "$rom"
# The editor's settings, restore points and runtime folder stay in here.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM  # the tests' offscreen platform would draw nothing on this screen

editor_pid=
cleanup() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/editor.err" ]; then
    echo "The editor's messages:" >&2
    cat "$work/editor.err" >&2
  fi
  exit 1
}

# wait_for DESCRIPTION COMMAND...: runs COMMAND until it succeeds.
wait_for() {
  local what=$1
  shift
  local deadline=$((SECONDS + 60))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited in vain for $what"
    sleep 0.05
  done
}

# The id of the only visible window whose name matches the pattern (set in $found_window).
find_window() {
  found_window=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1)
  [ -n "$found_window" ]
}

main_window=
start_editor() {
  "$editor" --print-geometry "$rom" > "$work/editor.out" 2> "$work/editor.err" &
  editor_pid=$!
  # The image named on the command line opens without a question.
  wait_for "the main window" find_window "^$(basename "$rom") - "
  main_window=$found_window
  xdotool windowfocus --sync "$main_window"
  wait_for "the view's place on the screen" grep -q '^view ' "$work/editor.out"
  # Keypad keys give digits, as on a keyboard whose Num Lock is on (a new X server has it off).
  xdotool key Num_Lock
}

size_window() {
  xdotool windowsize --sync "$main_window" "$1" "$2" || true  # a window of fixed size stays so
}

# Screen pixel of the middle of a cell of the view: the editor tells where the view lies.
cell_pixel() {
  local x y width height zoom
  read -r x y width height zoom < <(grep '^view ' "$work/editor.out" | tail -n 1 | cut -d' ' -f2-)
  pixel_x=$((x + zoom * (16 * $1 + 8)))
  pixel_y=$((y + zoom * (16 * $2 + 8)))
}

click_cell() {
  cell_pixel "$1" "$2"
  xdotool mousemove --sync "$pixel_x" "$pixel_y" click 1
}

drag_cell() {
  cell_pixel "$1" "$2"
  xdotool mousemove --sync "$pixel_x" "$pixel_y" mousedown 1
  cell_pixel "$3" "$4"
  xdotool mousemove --sync "$pixel_x" "$pixel_y" mouseup 1
}

key() {
  xdotool key "$@"
}

# ctrl_click_cell COLUMN ROW: adds the item there to the selection, or takes it out.
ctrl_click_cell() {
  cell_pixel "$1" "$2"
  xdotool mousemove --sync "$pixel_x" "$pixel_y" keydown ctrl click 1 keyup ctrl
}

# point_at_cell COLUMN ROW: the pointer rests there (where a paste lands).
point_at_cell() {
  cell_pixel "$1" "$2"
  xdotool mousemove --sync "$pixel_x" "$pixel_y"
}

# palette_pick CODE: filters the palette's objects by their hex code and picks the first entry.
palette_pick() {
  local x y width height
  read -r x y width height < <(grep '^palette-filter ' "$work/editor.out" | tail -n 1 | cut -d' ' -f2-)
  xdotool mousemove --sync $((x + width / 2)) $((y + height / 2)) click 1
  xdotool key ctrl+a type "$1"
  read -r x y width height < <(grep '^palette-objects ' "$work/editor.out" | tail -n 1 | cut -d' ' -f2-)
  xdotool mousemove --sync $((x + width / 2)) $((y + 12)) click 1
}

# The file's identity: a save writes a new file and renames it over the old one.
file_identity() {
  stat -c '%i %y' "$rom"
}

saved_since() {
  [ "$(file_identity)" != "$1" ] && find_window "^$(basename "$rom") - .*[^*]$"
}

save() {
  local before
  before=$(file_identity)
  key ctrl+s
  wait_for "the save" saved_since "$before"
}

editor_gone() {
  ! kill -0 "$editor_pid" 2> /dev/null
}

quit_editor() {
  key ctrl+q
  wait_for "the editor to end" editor_gone
  wait "$editor_pid" || fail "the editor ended with status $?"
  editor_pid=
}

expect_area() {
  "$cli" area "$rom" "$1" > "$work/area.txt" || fail "reshaper-cli area $1"
  diff -u "$2" "$work/area.txt" >&2 || fail "area $1 differs from $(basename "$2")"
}

# The meadow, area 0: the steps and what they make of it.
"$cli" area "$rom" 0 > "$work/original.txt"
start_editor
size_window 1200 800
click_cell 13 8       # the object at column 13, row 8
key KP_6 KP_6 KP_2    # two columns right, a row down
drag_cell 3 2 5 4     # another one, dragged two cells right and two down
key Alt+Left          # and back a column with the keypad's stand-in
undo_steps=10         # more than were made: the extra ones do nothing
for _ in $(seq "$undo_steps"); do key ctrl+z; done
save
expect_area 0 "$work/original.txt"
for _ in $(seq "$undo_steps"); do key ctrl+shift+z; done
save
expect_area 0 "$expected/meadow-moved.txt"
quit_editor
expect_area 0 "$expected/meadow-moved.txt"

# A designer's session on the same area, given room first: 20 objects placed from the palette, a
# group of 5 copied, pasted and moved, 3 of them deleted; all of it undone, then redone.
"$cli" move-level "$rom" 0 10740 --no-backup > /dev/null || fail "the move of area 0's level data"
"$cli" area "$rom" 0 > "$work/roomy.txt"
start_editor
size_window 1200 800
palette_pick 10
for row in 12 13; do
  for column in 0 1 2 3 4 5 6 7 8 9; do click_cell "$column" "$row"; done
done
key Escape                  # the pick ends
drag_cell 15 12 5 12        # a band from empty space over the last 5 of row 12
key ctrl+c
point_at_cell 2 14
key ctrl+v                  # the group lands at the pointer, selected
key KP_6                    # and moves a column right as one
click_cell 3 14             # one of them alone
ctrl_click_cell 4 14        # and two more
ctrl_click_cell 5 14
key Delete
steps=40                    # more than were made: the extra ones do nothing
for _ in $(seq "$steps"); do key ctrl+z; done
# All undone: the area is the file's again, so the caption loses its mark of unsaved changes.
wait_for "the undone area" find_window "^$(basename "$rom") - .*[^*]$"
for _ in $(seq "$steps"); do key ctrl+shift+z; done
save
expect_area 0 "$expected/meadow-designed.txt"
quit_editor
expect_area 0 "$expected/meadow-designed.txt"
echo "The window's steps saved exactly the expected area."
