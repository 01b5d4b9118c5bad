#!/usr/bin/env bash
# tools/in-debian.sh CODENAME [COMMAND...]: runs COMMAND (default: a shell) from a copy of this
# tree in a root of the Debian release CODENAME (trixie, forky...), as root, on a Debian 12
# machine or any other with mmdebstrap.
#   tools/in-debian.sh trixie tools/test.sh optimised package
#
# The root is made once with mmdebstrap from the Debian mirror this machine's apt already uses,
# in $ORVANTA_DEBIAN_ROOT (default /var/tmp/orvanta-debian-CODENAME), and reused by later runs,
# whichever clone they start from; a lock makes a second run wait for the first. Each run copies
# the tree's files (tracked and untracked, not ignored, as they are in the work tree; without
# git, every file but the build folders and .git) to /root/orvanta inside it, and the command
# installs the packages it lacks there as it would on a machine of that release.
#
# What it mounts (mmdebstrap's mounts, and /proc, /sys and /dev for the command) lives in a mount
# and PID namespace of the run's own, which ends with the run whatever way the run ends, SIGKILL
# included: nothing stays mounted on the machine and no process of the run lives on. A root left
# unfinished is removed only once nothing is mounted below it, and never across a mount.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$#" -gt 0 ] || { echo "usage: tools/in-debian.sh CODENAME [COMMAND...]" >&2; exit 2; }
codename=$1; shift
[[ "$codename" =~ ^[a-z]+$ ]] || { echo "not a Debian codename: $codename" >&2; exit 2; }
[ "$#" -gt 0 ] || set -- bash
root=${ORVANTA_DEBIAN_ROOT:-/var/tmp/orvanta-debian-$codename}
root=$(realpath -m "$root")

mounts_below() {  # mounts_below DIR: the mount points below DIR, the deepest first
  awk -v dir="$1/" 'index($5, dir) == 1 { print $5 }' /proc/self/mountinfo |
    while read -r m; do printf '%b\n' "$m"; done | sort -ru
}

remove_root() {  # remove_root DIR: unmounts what is mounted below DIR, then removes it
  local m round
  for round in 1 2 3; do  # mounts stacked on one another go one per round
    # Every one private first: unmounting one below a mount that shares its events (a bind of
    # the machine's /dev) would unmount the machine's own (/dev/pts).
    mounts_below "$1" | while read -r m; do mount --make-private "$m" 2>/dev/null || true; done
    mounts_below "$1" | while read -r m; do
      umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
  done
  if [ -n "$(mounts_below "$1")" ]; then
    echo "in-debian.sh: still mounted below $1, not removing it:" >&2
    mounts_below "$1" >&2
    exit 1
  fi
  rm -rf --one-file-system "$1"
}

if [ -z "${ORVANTA_IN_DEBIAN_NAMESPACE:-}" ]; then
  [ "$(id -u)" -eq 0 ] || { echo "in-debian.sh needs root (chroot, mounts)" >&2; exit 1; }
  mkdir -p "$(dirname "$root")"
  exec 9>"$root.lock"
  flock 9
  if [ ! -f "$root/.orvanta-complete" ]; then
    remove_root "$root"
    command -v mmdebstrap >/dev/null || tools/install-deps.sh mmdebstrap
  fi
  # The rest runs in the namespaces, holding the lock. The script's own end ends them: SIGTERM
  # and SIGHUP through the trap, SIGKILL through the parent-death signal of unshare, whose own
  # end kills every process in the PID namespace. Ctrl-C is the command's: the terminal sends
  # SIGINT to it as well.
  run=
  trap 'kill -KILL "$run" 2>/dev/null; wait "$run" 2>/dev/null; exit 143' TERM HUP
  trap : INT
  exec 3<&0  # a command started with & would otherwise read /dev/null
  ORVANTA_IN_DEBIAN_NAMESPACE=1 setpriv --pdeathsig KILL -- \
    unshare --mount --propagation private --pid --fork --kill-child -- \
    tools/in-debian.sh "$codename" "$@" <&3 3<&- &
  run=$!
  while :; do  # a trapped signal ends a wait early
    status=0
    wait "$run" || status=$?
    kill -0 "$run" 2>/dev/null || exit "$status"
  done
fi

if [ ! -f "$root/.orvanta-complete" ]; then
  started=$SECONDS
  options=(--variant=minbase --include=ca-certificates,python3)
  case $codename in
    bookworm | trixie) ;;
    # Testing and unstable: the mirror's Release files may be past their validity date.
    *) options+=(--aptopt='Acquire::Check-Valid-Until "false"') ;;
  esac
  mmdebstrap "${options[@]}" "$codename" "$root" "$(tools/debian-mirror.sh)"
  echo "$codename" >"$root/.orvanta-complete"
  echo "the $codename root took $((SECONDS - started)) s"
fi
made_for=$(cat "$root/.orvanta-complete")
if [ "${made_for:-trixie}" != "$codename" ]; then  # marks without a name are trixie's
  echo "in-debian.sh: $root is a $made_for root, not $codename" >&2
  exit 1
fi

# The root is a mount point of its own, as / is on a machine: mount namespaces made inside it
# (the Orca test's, this script's own tests') can then make / private.
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"  # the run's PID namespace
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# ORVANTA_DEBIAN_KEEP_BUILDS=1 keeps the build folders of the last run and copies only the
# files whose contents changed (so that their times tell the builds what to redo), for a quicker
# rebuild while working; by default every run builds afresh, as on a new machine.
tree=$root/root/orvanta
staging=$root/root/orvanta.staging
rm -rf --one-file-system "$staging"
mkdir -p "$staging"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$staging"
else
  tar --exclude='./build*' --exclude='./obj-*' --exclude=./.git -cf - . | tar -xf - -C "$staging"
fi
if [ "${ORVANTA_DEBIAN_KEEP_BUILDS:-}" = 1 ] && [ -d "$tree" ]; then
  command -v rsync >/dev/null || tools/install-deps.sh rsync
  rsync -rlpc --delete --exclude='/build*' "$staging/" "$tree/"
  rm -rf --one-file-system "$staging"
else
  rm -rf --one-file-system "$tree"
  mv "$staging" "$tree"
fi

# As a child, not exec'd: this shell is the PID namespace's first process, which must reap the
# orphans the command leaves.
status=0
chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  sh -c 'cd /root/orvanta && exec "$@"' sh "$@" || status=$?
exit "$status"
