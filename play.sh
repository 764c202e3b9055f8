#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it. The build is
# quiet: one line of progress, and the whole of its output in a file, which
# is named, with the end of it shown, should the build fail.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${PLAY_PACKAGES[@]}"
mkdir -p "$here/build"
log="$here/build/play-build.log"
build() {
    cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
        cmake --build "$here/build" --target pairwick-game -j "$(nproc)"
}
progress() {
    # On a terminal the percentage is rewritten in place; elsewhere the line
    # is said once.
    local line
    if [ -t 1 ]; then printf 'Building Pairwick Game...'; else echo "Building Pairwick Game..."; fi
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [ -t 1 ] && [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
            printf '\rBuilding Pairwick Game... %s%%' "${BASH_REMATCH[1]}"
        fi
    done
    if [ -t 1 ]; then printf '\n'; fi
}
: >"$log"
if ! build 2>&1 | progress; then   # pipefail: the build's own status
    tail -n 20 "$log" >&2
    echo "The build failed; its whole output is in $log" >&2
    exit 1
fi
exec "$here/build/game/pairwick-game"
