#!/usr/bin/env bash
# Sets up, builds everything and runs every test; then the tests that look for programs once
# more, as on a machine with emulators installed, and the Debian package's install into a clean
# Debian root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh all
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=/tmp/runtime-$(id -u)
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
echo "Running the tests"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2

# What the machine has installed must not change what a test finds. Stand-in emulators of this
# run's own go into a games folder in build/, which this run sees as /usr/games and
# /usr/local/games (mounted for this run alone, where it may make a mount namespace) and first on
# the PATH; a stand-in that is started leaves a mark.
games=$PWD/build/installed-emulators
rm -rf "$games"
mkdir -p "$games"
for name in fceux nestopia mednafen; do
  printf '#!/bin/sh\ntouch "%s/started-%s"\nexit 1\n' "$games" "$name" > "$games/$name"
  chmod +x "$games/$name"
done
again=(env "PATH=$games:$PATH" QT_QPA_PLATFORM=offscreen
       ctest --test-dir build --output-on-failure -j2 -L programs)
if [ "$(id -u)" -eq 0 ] && unshare --mount true 2> /dev/null; then
  echo "Running the tests that look for programs again, with emulators in the games folders"
  unshare --mount sh -c '
    games=$1; shift
    for folder in /usr/games /usr/local/games; do
      [ -d "$folder" ] && mount --bind "$games" "$folder"
    done
    exec "$@"' _ "$games" "${again[@]}"
else
  echo "Running the tests that look for programs again, with emulators on the PATH"
  "${again[@]}"
fi
if ls "$games"/started-* > /dev/null 2>&1; then
  echo "A test started an emulator of the machine instead of its own: $(cd "$games" && ls started-*)" >&2
  exit 1
fi

status=0
bash tests/package/clean_install.sh || status=$?
# 77: skipped, with the reason printed (no root, no debootstrap, no network).
[ "$status" -eq 0 ] || [ "$status" -eq 77 ]
