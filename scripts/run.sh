#!/usr/bin/env bash
# Sets up, builds and opens the editor; without an argument it offers the bundled sample image.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
rom=${1:-build/sample/sample.nes}
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the editor under Xvfb (answer the ROM box with Return)." >&2
  exec xvfb-run -a build/bin/reshaper "$rom"
fi
exec build/bin/reshaper "$rom"
