#!/usr/bin/env bash
# Installs the Debian packages named on the command line that are missing:
# apt-get update first, as root or through sudo. Without either it stops
# at once and says what to run as root.
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
install_line="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
if ! command -v apt-get >/dev/null; then
  echo "Missing packages (${missing[*]}) and no apt-get to install them; install them by hand." >&2
  exit 2
fi
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing packages: ${missing[*]}." >&2
    echo "Installing them needs root, and there is no sudo here. As root, run:" >&2
    echo "  $install_line" >&2
    echo "then run this command again." >&2
    exit 2
  fi
  sudo=(sudo)
fi
echo "Installing ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
