#!/usr/bin/env bash
# Builds the game (installing what it needs) and starts it.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target pairwick-game -j "$(nproc)"
exec "$here/build/game/pairwick-game"
