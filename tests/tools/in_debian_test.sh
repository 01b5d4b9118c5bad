#!/usr/bin/env bash
# tools/in-debian.sh on a throwaway root, made by a stand-in for mmdebstrap that copies in a shell
# and the few programs the commands here use:
#  - an unfinished root with a folder of the machine bound inside it, as a killed mmdebstrap
#    leaves /dev, is removed and made again without harm to that folder, its files, or what is
#    mounted inside it (/dev/pts);
#  - a run killed mid-command, by SIGKILL as by SIGTERM, leaves nothing mounted and no process:
#    its lock is free at once. Nothing of the run is mounted on the machine while it runs either.
#   in_debian_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root (mounts, chroot): not run"; exit 77; }
work=$(mktemp -d)
root=$work/root
errors=0

check() {  # check WHAT GOT EXPECTED
  if [ "$2" == "$3" ]; then
    echo "ok: $1"
  else
    echo "FAIL: $1: got \"$2\", expected \"$3\""
    errors=$((errors + 1))
  fi
}

mounts_below() {  # mounts_below DIR
  awk -v dir="$1/" 'index($5, dir) == 1 { print $5 }' /proc/self/mountinfo | sort -ru
}

wait_for() {  # wait_for SECONDS COMMAND...: whether COMMAND succeeded within SECONDS
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

cleanup() {  # what the test mounted, every mount private first, then its folders
  mounts_below "$work" | while read -r m; do mount --make-private "$m" 2>/dev/null || true; done
  mounts_below "$work" | while read -r m; do umount -l "$m" || true; done
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

mkdir "$work/bin"
cat >"$work/bin/mmdebstrap" <<'EOF'
#!/usr/bin/env bash
# mmdebstrap [OPTION...] SUITE TARGET MIRROR, standing in: a root with programs of this machine.
set -euo pipefail
arguments=()
for a in "$@"; do [[ "$a" == -* ]] || arguments+=("$a"); done
target=${arguments[1]}
mkdir -p "$target"/{proc,sys,dev,etc,root,tmp}
for program in sh env sleep touch; do
  path=$(command -v "$program")
  for file in "$path" $(ldd "$path" | grep -o '/[^ ]*'); do
    mkdir -p "$target$(dirname "$file")"
    cp -L "$file" "$target$file"
  done
done
EOF
chmod +x "$work/bin/mmdebstrap"

in_debian() {  # in_debian [timeout SECONDS] COMMAND...: tools/in-debian.sh on the throwaway root
  local limit=()
  [ "$1" != timeout ] || { limit=(timeout "$2"); shift 2; }
  ORVANTA_DEBIAN_ROOT=$root PATH="$work/bin:$PATH" \
    "${limit[@]}" "$source_dir/tools/in-debian.sh" trixie "$@"
}

# The machine's side: a shared mount with another inside it, as /dev and /dev/pts; bound
# recursively into a root without its completion mark.
mkdir -p "$work/machine/pts" "$work/machine-pts" "$root/dev"
echo kept >"$work/machine/file"
echo kept >"$work/machine-pts/file"
touch "$root/from-the-unfinished-run"
mount --bind "$work/machine" "$work/machine"
mount --make-shared "$work/machine"
mount --bind "$work/machine-pts" "$work/machine/pts"
mount --rbind "$work/machine" "$root/dev"

status=0
in_debian timeout 120 sh -c 'touch ran-in-the-new-root' || status=$?
check "the run over an unfinished root with a mount inside it: exit status" "$status" 0
check "the machine's folder keeps its file" "$(cat "$work/machine/file" 2>&1)" kept
check "the folder mounted inside the machine's folder keeps its file" \
  "$(cat "$work/machine/pts/file" 2>&1)" kept
check "the folder mounted inside the machine's folder stays mounted" \
  "$(mountpoint -q "$work/machine/pts" && echo yes || echo no)" yes
check "the unfinished root is gone" \
  "$(test -e "$root/from-the-unfinished-run" && echo no || echo yes)" yes
check "the command ran in the new root" \
  "$(test -e "$root/root/orvanta/ran-in-the-new-root" && echo yes || echo no)" yes
check "mounted below the root after the run" "$(mounts_below "$root")" ""

for signal in KILL TERM; do
  rm -f "$root/root/orvanta/started"
  # The command checks that /proc is there for it, then waits to be killed.
  ORVANTA_DEBIAN_ROOT=$root PATH="$work/bin:$PATH" "$source_dir/tools/in-debian.sh" trixie \
    sh -c 'test -e /proc/self/status && touch started; exec sleep 600' &
  run=$!  # the script itself
  if wait_for 60 test -e "$root/root/orvanta/started"; then
    check "SIG$signal: mounted below the root, on the machine, while the command runs" \
      "$(mounts_below "$root")" ""
    kill "-$signal" "$run"
    wait "$run" 2>/dev/null || true
    check "SIG$signal: the run's lock free (its processes gone) within 10 s" \
      "$(wait_for 10 flock -n "$root.lock" true && echo yes || echo no)" yes
    check "SIG$signal: mounted below the root after the kill" "$(mounts_below "$root")" ""
  else
    check "SIG$signal: the command started within 60 s" no yes
    kill -KILL "$run" 2>/dev/null || true
    wait "$run" 2>/dev/null || true
  fi
done

echo "$errors failed"
[ "$errors" -eq 0 ]
