#!/usr/bin/env bash
# Sets up, builds what the editor needs and opens it; without an argument it offers the bundled
# sample image, otherwise the image you name (a path from the folder you run this in).
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")/.."
root=$PWD

rom="$root/build/sample/sample.nes"
if [ $# -gt 0 ]; then
  case "$1" in
    /*) rom=$1 ;;
    *) rom="$caller/$1" ;;
  esac
fi

bash scripts/setup.sh editor

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<TEXT
The editor is built, but there is no display to show its window (neither DISPLAY nor
WAYLAND_DISPLAY is set). Run this from a desktop session, or over ssh with 'ssh -X' (X11
forwarding), and it opens. Without a display, the command-line tool works on images:
  $root/build/bin/reshaper-cli --help
  $root/build/bin/reshaper-cli info "$rom"
TEXT
  exit 1
fi

# Qt wants a private runtime folder; some sessions (su, ssh, containers) have none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
echo "Opening the editor on $rom"
exec "$root/build/bin/reshaper" "$rom"
