#!/usr/bin/env bash
# Installs the build into a folder of its own, as `cmake --install` does for a user, and checks
# what a desktop sees of it: both programs, the menu entry, the AppStream metainfo, the icons,
# the manual pages and bash completion. A check whose tool is missing is left out, and the test
# then ends as skipped (77), naming the tools and their Debian packages.
# usage: installed_files.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/usr
id=org.vexa.reshaper
missing=()
failed=0

fail() {
  echo "FAIL: $*" >&2
  failed=1
}
have() {
  command -v "$1" > /dev/null 2>&1 || { missing+=("$1 (Debian package $2)"); return 1; }
}

cmake --install "$build" --prefix "$root" > "$work/install.log" || {
  cat "$work/install.log" >&2
  exit 1
}
export PATH="$root/bin:$PATH"

for program in reshaper reshaper-cli; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not installed"
  out=$(QT_QPA_PLATFORM=offscreen "$root/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "$program --version says \"$out\", not \"$program $version\""
done
[ -f "$root/share/reshaper/sample.nes" ] || fail "the sample image is not installed"

desktop=$root/share/applications/$id.desktop
if have desktop-file-validate desktop-file-utils; then
  desktop-file-validate "$desktop" | grep -v ': hint: ' || true
  desktop-file-validate "$desktop" | grep -q -E ': (error|warning): ' && fail "desktop-file-validate: $desktop"
fi
grep -qx 'Exec=reshaper %f' "$desktop" || fail "the menu entry does not start reshaper with the file"
grep -qx 'Categories=Graphics;Development;' "$desktop" || fail "the menu entry's categories"
grep -q '^MimeType=.*application/x-nes-rom;' "$desktop" || fail "the menu entry lacks .nes files"
grep -qx "Icon=$id" "$desktop" || fail "the menu entry names another icon"

metainfo=$root/share/metainfo/$id.metainfo.xml
if have appstreamcli appstream; then
  appstreamcli validate --no-net "$metainfo" > "$work/appstream.txt" 2>&1 ||
    { cat "$work/appstream.txt" >&2; fail "appstreamcli validate: $metainfo"; }
fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"

icons=$root/share/icons/hicolor
[ -f "$icons/scalable/apps/$id.svg" ] || fail "the SVG icon is not installed"
if [ -f "$build/packaging/icons/16/$id.png" ]; then
  for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x$size/apps/$id.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    shape=$(od -An -tu1 -j16 -N8 "$png" 2> /dev/null | awk '{ print $1*2^24+$2*2^16+$3*2^8+$4 "x" $5*2^24+$6*2^16+$7*2^8+$8 }')
    [ "$shape" = "${size}x$size" ] || fail "$png is not a ${size}x$size picture (${shape:-missing})"
  done
else
  missing+=("rsvg-convert (Debian package librsvg2-bin) when the build was configured")
fi

if [ -f "$build/packaging/man/reshaper-cli.1.gz" ]; then
  if have man man-db; then
    for program in reshaper reshaper-cli; do
      page=$root/share/man/man1/$program.1.gz
      MANWIDTH=120 man -l -P cat "$page" > "$work/$program.txt" 2> "$work/man-errors.txt" ||
        fail "man -l $page"
      [ -s "$work/man-errors.txt" ] && { cat "$work/man-errors.txt" >&2; fail "man -l warns on $page"; }
      grep -q "^NAME" "$work/$program.txt" || fail "$page has no NAME section"
      grep -q "$program $version" "$work/$program.txt" || fail "$page does not name version $version"
    done
    # Every command of the tool's help has its own part in the page, with its options.
    reshaper-cli --help | awk '/^Commands:/ { on = 1; next } on && /^$/ { exit } on { print $1 }' > "$work/commands.txt"
    [ -s "$work/commands.txt" ] || fail "reshaper-cli --help lists no commands"
    while read -r command; do
      grep -q "^   $command\$" "$work/reshaper-cli.txt" || fail "man reshaper-cli has no part for $command"
      grep -q -- "usage: reshaper-cli $command " "$work/reshaper-cli.txt" ||
        fail "man reshaper-cli lacks the usage of $command"
    done < "$work/commands.txt"
  fi
else
  missing+=("help2man (Debian package help2man) when the build was configured")
fi

completion=$root/share/bash-completion/completions/reshaper-cli
[ -f "$completion" ] || fail "bash completion is not installed"
if [ -f /usr/share/bash-completion/bash_completion ]; then
  # Completes WORDS as typed (the last one is being typed) and prints the answers, sorted.
  complete_words() {
    bash -c '
      source /usr/share/bash-completion/bash_completion
      source "$1"; shift
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _reshaper_cli reshaper-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
      printf "%s\n" "${COMPREPLY[@]}" | sort' _ "$completion" "$@"
  }
  sort "$work/commands.txt" > "$work/expected.txt"
  complete_words reshaper-cli "" > "$work/got.txt"
  diff "$work/expected.txt" "$work/got.txt" > /dev/null || fail "completion of the commands: $(cat "$work/got.txt" | tr '\n' ' ')"
  while read -r command; do
    reshaper-cli "$command" --help | awk '/^Options:/ { on = 1; next } on && /^$/ { exit } on { print }' |
      grep -o -E -- '^  (-[a-z], )?--[a-z-]+=?' | sed 's/.* //' | sort -u > "$work/expected.txt"
    complete_words reshaper-cli "$command" --  | sort -u > "$work/got.txt"
    diff "$work/expected.txt" "$work/got.txt" > /dev/null ||
      fail "completion of $command's options: $(tr '\n' ' ' < "$work/got.txt"), expected $(tr '\n' ' ' < "$work/expected.txt")"
  done < "$work/commands.txt"
  [ "$(complete_words reshaper-cli render game.nes 1 a.png --look= | tr '\n' ' ')" = "editor game " ] ||
    fail "completion of --look= values"
  [ "$(complete_words reshaper-cli patch m | tr '\n' ' ')" = "make " ] || fail "completion of patch make"
else
  missing+=("bash completion (Debian package bash-completion)")
fi

[ "$failed" -eq 0 ] || exit 1
if [ ${#missing[@]} -gt 0 ]; then
  echo "Skipped the checks that need: ${missing[*]}"
  exit 77
fi
echo "The installed files check out"
