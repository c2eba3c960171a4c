#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, configures build/ and builds.
#   bash scripts/setup.sh editor   the editor, the command-line tool and the sample image
#   bash scripts/setup.sh all      everything, the tests included (the default)
#   bash scripts/setup.sh package  what the Debian package holds (scripts/package.sh makes it)
# Package and build output go to build/setup.log; this prints one line per step, and the log's
# path with its last lines when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."

what=${1:-all}
case "$what" in
  editor) targets=(reshaper reshaper-cli sample_image) ;;
  all) targets=() ;;
  package) targets=(reshaper reshaper-cli sample_image icons manpages) ;;
  *) echo "usage: bash scripts/setup.sh [editor|all|package]" >&2; exit 2 ;;
esac

mkdir -p build
log=$PWD/build/setup.log
: > "$log"

# Runs one step quietly: its output goes to the log; on failure the log's end is shown.
step() {
  local title=$1; shift
  echo "$title"
  if ! "$@" >> "$log" 2>&1; then
    echo "Failed: $title" >&2
    echo "The whole output is in $log; its last lines:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}

# Graphviz's library lays out and draws the command-line tool's level maps.
packages=(cmake ninja-build g++ ccache qt6-base-dev libgl-dev zlib1g-dev fonts-dejavu-core
  pkg-config libgraphviz-dev)
# What the package's files are made with: rsvg-convert (the icon's PNG sizes), help2man (the
# manual pages), lupdate and lrelease (the translations); file and dpkg-shlibdeps work out the
# libraries the programs depend on.
packaging=(librsvg2-bin help2man qt6-tools-dev qt6-l10n-tools file dpkg-dev)
# The tests also drive a real window under Xvfb, check the installed files with Debian's tools,
# load Qt's own translations and install the package into a fresh Debian root; the benchmarks'
# library comes along.
[ "$what" = all ] && packages+=(xvfb xauth xdotool libbenchmark-dev "${packaging[@]}"
                                desktop-file-utils appstream man-db bash-completion debootstrap
                                qt6-translations-l10n)
[ "$what" = package ] && packages+=("${packaging[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  install=(apt-get install -y -q --no-install-recommends "${missing[@]}")
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo > /dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them as root (for example after 'su -'), then run this script again:" >&2
    echo "  apt-get update && ${install[*]}" >&2
    exit 1
  fi
  step "Installing ${#missing[@]} packages: ${missing[*]}" "${as_root[@]}" apt-get update -q
  step "  (unpacking and setting them up)" env DEBIAN_FRONTEND=noninteractive "${as_root[@]}" "${install[@]}"
fi

build_type=${BUILD_TYPE:-RelWithDebInfo}
extra=()
# The package's configure fails at once where a tool for its files is missing.
[ "$what" = package ] && extra+=(-DRESHAPER_PACKAGE=ON)
# shellcheck disable=SC2086
step "Configuring build/ ($build_type)" \
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "${extra[@]}" ${CMAKE_EXTRA_ARGS:-}

# The number of steps, when ninja can tell it beforehand (not while it re-checks globbed folders).
count=$(ninja -C build -n "${targets[@]}" 2>/dev/null | grep -c '^\[' || true)
steps="$count steps, "
[ "$count" -gt 2 ] || steps=""
if [ "$what" = editor ]; then
  step "Building the editor, the command-line tool and the sample image (${steps}2 jobs)" \
    cmake --build build -j2 --target "${targets[@]}"
elif [ "$what" = package ]; then
  step "Building the programs, the sample image, the icons and the manual pages (${steps}2 jobs)" \
    cmake --build build -j2 --target "${targets[@]}"
else
  step "Building everything, the tests included (${steps}2 jobs)" cmake --build build -j2
fi
