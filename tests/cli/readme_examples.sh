#!/usr/bin/env bash
# Runs every command example of the README and the pages of docs/ as shown, in a folder laid out
# like the project's (build/bin, build/sample/sample.nes), so that the pages cannot drift from the
# program. An example is a ```sh block whose first command is build/bin/reshaper-cli or cp; each
# block runs with bash -e, in the order of the pages given and within each page, in the same
# folder (later examples use earlier files).
# usage: readme_examples.sh BUILD_DIR PAGE.md...
set -euo pipefail
build=$(cd "$1" && pwd)
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/sample" "$work/blocks"
ln -s "$build/bin" "$work/build/bin"
cp "$build/sample/sample.nes" "$work/build/sample/sample.nes"

awk -v dir="$work/blocks" '
  /^```sh[[:space:]]*$/ { inside = 1; n++; file = sprintf("%s/%03d.sh", dir, n); next }
  /^```/ && inside { inside = 0; close(file); next }
  inside { print > file }
' "$@"

ran=0
for block in "$work"/blocks/*.sh; do
  [ -e "$block" ] || continue
  first=$(grep -v -E '^[[:space:]]*(#|$)' "$block" | head -n 1)
  case "$first" in
    build/bin/reshaper-cli*|cp\ *) ;;
    *) continue ;;
  esac
  ran=$((ran + 1))
  if ! (cd "$work" && bash -e "$block" > "$work/out.txt" 2>&1); then
    echo "This command example failed:" >&2
    sed 's/^/    /' "$block" >&2
    echo "Its output:" >&2
    sed 's/^/    /' "$work/out.txt" >&2
    exit 1
  fi
done
if [ "$ran" -eq 0 ]; then
  echo "No command example found in $*: has the pages' form changed?" >&2
  exit 1
fi
echo "$ran command examples ran as shown"
