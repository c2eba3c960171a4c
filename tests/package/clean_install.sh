#!/usr/bin/env bash
# Installs the Debian package into a fresh Debian 12 root, as a user on a new machine would
# ("apt-get install ./reshaper_VERSION_amd64.deb", which brings its dependencies), runs both
# programs there, removes the package and checks that every file it installed is gone.
# Needs root, debootstrap (Debian package debootstrap) and the machine's Debian mirror; where one
# is missing it says so and ends as skipped (77). The root is made in build/clean-root, and the
# downloaded base system is kept in build/ for the next run.
# usage: bash tests/package/clean_install.sh   (scripts/test.sh runs it after the test suite)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build

skip() {
  echo "Skipped the install of the package into a clean Debian root: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "it needs root (for chroot), and this is $(id -un)"
command -v debootstrap > /dev/null 2>&1 || skip "debootstrap is missing (Debian package debootstrap)"
command -v unshare > /dev/null 2>&1 || skip "unshare is missing (Debian package util-linux)"

# The mirror this machine's apt uses (the first Debian one of its sources), else debootstrap's.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2> /dev/null |
  awk '/^deb / && $2 !~ /security/ { print $2; exit } /^URIs:/ && $2 !~ /security/ { print $2; exit }' ||
  true)

deb=$(bash scripts/package.sh | tail -n 1)
name=$(basename "$deb")
version=$(dpkg-deb -f "$deb" Version)

work=$build/clean-root
root=$work/root
base=$work/bookworm-minbase.tgz
log=$work/log.txt
mkdir -p "$work"
rm -rf "$root"
: > "$log"
trap 'rm -rf "$root"' EXIT

step() {
  local title=$1; shift
  echo "  $title"
  if ! "$@" >> "$log" 2>&1; then
    echo "Failed: $title" >&2
    echo "The whole output is in $log; its last lines:" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
}
# Runs a command in the root, with /proc and /dev mounted for it alone (a mount namespace of its
# own, gone with it, so nothing stays mounted whatever happens).
in_root() {
  unshare --mount --fork sh -c '
    root=$1; shift
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
      exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"' _ "$root" "$@"
}

echo "Installing $name into a clean Debian 12 root (build/clean-root)"
if [ ! -f "$base" ]; then
  # Fetched once into build/; a failure here is the machine's (no network, no mirror).
  if ! debootstrap --variant=minbase --make-tarball="$base.part" bookworm "$work/tarball" $mirror >> "$log" 2>&1; then
    rm -rf "$work/tarball" "$base.part"
    skip "debootstrap could not fetch Debian 12 (no network or mirror?); its output is in $log"
  fi
  rm -rf "$work/tarball"
  mv "$base.part" "$base"
fi
step "making the root (debootstrap --variant=minbase)" \
  debootstrap --variant=minbase --unpack-tarball="$base" bookworm "$root" $mirror
cp "$deb" "$root/tmp/$name"
step "apt-get update" in_root apt-get update -q
step "apt-get install ./$name" in_root apt-get install -y -q --no-install-recommends "/tmp/$name"

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}
out=$(in_root reshaper-cli --version 2>&1) || true
[ "$out" = "reshaper-cli $version" ] || fail "reshaper-cli --version said \"$out\""
out=$(in_root env QT_QPA_PLATFORM=offscreen reshaper --version 2>&1) || true
[ "$out" = "reshaper $version" ] || fail "reshaper --version said \"$out\""
if in_root reshaper-cli render /usr/share/reshaper/sample.nes 0 /tmp/area-0.png >> "$log" 2>&1; then
  [ "$(head -c 8 "$root/tmp/area-0.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "reshaper-cli render wrote no PNG picture"
else
  fail "reshaper-cli render of the sample failed: $(tail -n 3 "$log")"
fi

# Every file the package installed, then its removal.
in_root dpkg -L reshaper > "$work/files.txt"
installed=()
while read -r path; do
  [ -f "$root$path" ] && installed+=("$path")
done < "$work/files.txt"
[ ${#installed[@]} -gt 0 ] || fail "dpkg -L reshaper names no installed file"
step "apt-get purge reshaper" in_root apt-get purge -y -q reshaper
for path in "${installed[@]}"; do
  [ -e "$root$path" ] && fail "$path is still there after the package was removed"
done
[ "$failed" -eq 0 ] || exit 1
echo "The package installs, runs (--version, a render of the sample) and removes cleanly (${#installed[@]} files)"
