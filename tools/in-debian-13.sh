#!/usr/bin/env bash
# tools/in-debian-13.sh [COMMAND...]: runs COMMAND (default: a shell) from a copy of this tree in
# a Debian 13 ("trixie") root, as root, on a Debian 12 machine or any other with mmdebstrap.
#   tools/in-debian-13.sh tools/test.sh optimised package
#
# The root is made once with mmdebstrap from the Debian mirror this machine's apt already uses,
# in $ORVANTA_DEBIAN_13_ROOT (default /var/tmp/orvanta-debian-13), and reused by later runs,
# whichever clone they start from; a lock makes a second run wait for the first. Each run copies
# the tree's files (tracked and untracked, not ignored, as they are in the work tree) to
# /root/orvanta inside it, and the command installs the packages it lacks there as it
# would on a Debian 13 machine. /proc, /sys and /dev are bound in for the run and unbound after.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "in-debian-13.sh needs root (chroot, mounts)" >&2; exit 1; }
[ "$#" -gt 0 ] || set -- bash
root=${ORVANTA_DEBIAN_13_ROOT:-/var/tmp/orvanta-debian-13}

mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9

if [ ! -f "$root/.orvanta-complete" ]; then
  command -v mmdebstrap >/dev/null || tools/install-deps.sh mmdebstrap
  rm -rf "$root"
  started=$SECONDS
  mmdebstrap --variant=minbase --include=ca-certificates,python3 trixie "$root" "$(tools/debian-mirror.sh)"
  touch "$root/.orvanta-complete"
  echo "the Debian 13 root took $((SECONDS - started)) s"
fi

mounted=()
unmount_all() {
  local m
  for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done
}
trap unmount_all EXIT
for m in proc sys dev; do
  mount --rbind "/$m" "$root/$m"
  mount --make-rslave "$root/$m"  # unbinding later must not reach the machine's own mounts
  mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

# ORVANTA_DEBIAN_13_KEEP_BUILDS=1 keeps the build folders of the last run and copies only the
# files whose contents changed (so that their times tell the builds what to redo), for a quicker
# rebuild while working; by default every run builds afresh, as on a new machine.
tree=$root/root/orvanta
staging=$root/root/orvanta.staging
rm -rf "$staging"
mkdir -p "$staging"
git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$staging"
if [ "${ORVANTA_DEBIAN_13_KEEP_BUILDS:-}" = 1 ] && [ -d "$tree" ]; then
  command -v rsync >/dev/null || tools/install-deps.sh rsync
  rsync -rlpc --delete --exclude='/build*' "$staging/" "$tree/"
  rm -rf "$staging"
else
  rm -rf "$tree"
  mv "$staging" "$tree"
fi

chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  sh -c 'cd /root/orvanta && exec "$@"' sh "$@"
