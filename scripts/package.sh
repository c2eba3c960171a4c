#!/usr/bin/env bash
# Builds the Debian package of the editor and the command-line tool, build/reshaper_VERSION_amd64.deb,
# and prints its path. Install it with "sudo apt-get install ./build/reshaper_VERSION_amd64.deb".
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh package
log=$PWD/build/package.log
echo "Making the Debian package"
# CPack installs into a staging folder, works out the dependencies with dpkg-shlibdeps and packs.
if ! (cd build && cpack -G DEB) > "$log" 2>&1; then
  echo "Failed: making the Debian package" >&2
  echo "The whole output is in $log; its last lines:" >&2
  tail -n 25 "$log" >&2
  exit 1
fi
deb=$(sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p' "$log" | tail -n 1)
[ -f "$deb" ] || { echo "CPack named no package; its output is in $log" >&2; exit 1; }
echo "$deb"
