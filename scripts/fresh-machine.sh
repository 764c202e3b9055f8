#!/usr/bin/env bash
# Tries the README's two commands on a bare Debian 12. It makes a fresh
# root with mmdebstrap (apt, ca-certificates and git, nothing else), copies
# this checkout into it (the files git knows, as a clone would have them)
# and runs there:
#   ./play.sh as a user without root or sudo: must stop with status 2 and
#             give the apt-get line to run as root;
#   ./play.sh as root with no display: installs, builds, then must say that
#             no display could be reached and exit 1;
#   ./test.sh as root: must pass, the package installed and purged too.
# Every mount lives in a private mount namespace, so nothing stays mounted.
# Needs root; downloads about a gigabyte of packages from the archive that
# this machine's apt uses, and takes a few GB of disk for a while.
#   scripts/fresh-machine.sh [--keep]     (--keep leaves the root in place)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Inside the private mount namespace: run the three checks in ROOT.
if [ "${1:-}" = "--inside" ]; then
    root="$2"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs tmpfs "$root/tmp"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    in_root() {
        chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            "$@"
    }
    log="$root/tmp/out.log"

    echo "== ./play.sh as a user without root or sudo" >&2
    status=0
    in_root setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/env HOME=/tmp \
        bash -c 'cd /src && ./play.sh' >"$log" 2>&1 || status=$?
    cat "$log" >&2
    [ "$status" -eq 2 ] || fail "./play.sh without root or sudo exited $status, not 2"
    grep -q 'apt-get install' "$log" || fail "./play.sh without root or sudo did not say what to install"

    echo "== ./play.sh as root, with no display" >&2
    status=0
    in_root bash -c 'cd /src && ./play.sh' >"$log" 2>&1 || status=$?
    tail -n 5 "$log" >&2
    [ "$status" -eq 1 ] || fail "./play.sh with no display exited $status, not 1"
    grep -q 'xvfb-run' "$log" || fail "./play.sh with no display did not say how to run without one"

    # The root is thrown away afterwards: the package test may install the
    # game there and purge it again.
    echo "== ./test.sh as root" >&2
    status=0
    in_root bash -c 'cd /src && PAIRWICK_TEST_INSTALL=1 ./test.sh' >"$log" 2>&1 || status=$?
    grep -E 'tests passed|tests failed|^Building ' "$log" >&2 || true
    [ "$status" -eq 0 ] || { tail -n 60 "$log" >&2; fail "./test.sh exited $status"; }
    # A pass is not enough: the package test passes, with a warning, when it
    # finds the game installed and so does not install it.
    grep -q 'ok: the package is removed and leaves no file behind' "$log" \
        || fail "./test.sh passed without installing and purging the package"
    echo "ok: both commands work on a bare Debian 12" >&2
    exit 0
fi

keep=no
[ "${1:-}" = "--keep" ] && keep=yes
[ "$(id -u)" -eq 0 ] || fail "making a root with mmdebstrap and chroot needs root; run this as root"
"$here/scripts/ensure-packages.sh" mmdebstrap util-linux

root="$(mktemp -d /var/tmp/pairwick-fresh.XXXXXX)"
cleanup() {
    # The namespace, and with it every mount, is gone by now; never cross
    # into another file system all the same.
    if [ "$keep" = no ]; then rm -rf --one-file-system "$root"; else echo "The root is kept in $root" >&2; fi
}
trap cleanup EXIT
rmdir "$root"

# The archive this machine's apt uses, with its settings for reaching it.
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$f" ] && grep -qv '^\s*\(#\|$\)' "$f" && sources+=("$f")
done
aptopts=()
for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && grep -q '^\s*Acquire' "$f" && aptopts+=("--aptopt=$f")
done

echo "== a bare Debian 12 root in $root" >&2
mmdebstrap --variant=apt --include=ca-certificates,git "${aptopts[@]}" bookworm "$root" "${sources[@]}"

mkdir "$root/src"
(cd "$here" && git ls-files -z --cached --others --exclude-standard | tar --null --ignore-failed-read -T - -cf -) | tar -C "$root/src" -xf -
chmod -R a+rX "$root/src"

unshare --mount --propagation private "$0" --inside "$root"
