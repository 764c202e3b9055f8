#!/usr/bin/env bash
# The signed Windows downloads, run only when asked (like the Windows
# end-to-end test, it needs Qt built for Windows, which build-windows.sh
# builds once and keeps). Everything it makes is in one temporary folder,
# removed at the end: a throwaway self-signed certificate made with openssl,
# its key under a password; a build of the game (scripts/build-windows.sh)
# in a build folder of its own, signed with them; a Wine prefix. It checks:
# - against that certificate (osslsigncode verify -CAfile), the signatures
#   of every .exe and .dll in the zip, the installer, and the program files and the
#   uninstaller that the installer installs (silently, under Wine), and
#   that the signed installer and uninstaller still run;
# - the downloads' sums still match them, signed;
# - the key's password in no command line osslsigncode was run with (a
#   stand-in in front of it on PATH writes each one down), nor in what the
#   build printed, nor in any file of the build folder;
# - the password given through the environment signs too, the same bytes
#   as before; a wrong one stops the build;
# - with no key and certificate the build says in one line that nothing is
#   signed, and no download carries a signature.
#   scripts/test-windows-signing.sh
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/scripts/packages.sh"
"$here/scripts/ensure-packages.sh" "${WINDOWS_SIGN_TEST_PACKAGES[@]}"
start=$SECONDS
version="$(sed -n 's/^project([A-Za-z]* VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
name="PairwickGame-$version-win64"

export LC_ALL=C.UTF-8
work="$(mktemp -d /tmp/pairwick-authenticode.XXXXXX)"     # no "sign" in it: the output is read for that word
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
cleanup() {
    [ -d "$WINEPREFIX" ] && "$wineserver" -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "Signing test: FAIL: $*" >&2; failed=1; }
ok() { echo "ok: $*"; }

# The publisher, for this run alone.
keys="$work/keys"
mkdir -m 700 "$keys"
password="$(openssl rand -hex 16)"
subject="Pairwick Game test publisher $(openssl rand -hex 4)"
printf '%s\n' "$password" >"$keys/password"
openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=$subject" -keyout "$keys/key.pem" -out "$keys/cert.pem" \
    -passout "file:$keys/password" 2>/dev/null
grep -q 'ENCRYPTED PRIVATE KEY' "$keys/key.pem" || fail "the throwaway key is not under its password"

# osslsigncode as the build finds it on PATH, each command line written down.
mkdir "$work/bin"
cat >"$work/bin/osslsigncode" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$work/osslsigncode-calls"
exec "$(command -v osslsigncode)" "\$@"
STANDIN
chmod +x "$work/bin/osslsigncode"

build="$work/build"
downloads="$build/downloads"
# build LOG [VARIABLE=VALUE...]: the Windows build into the test's own
# folder, signed as the variables say; its output (standard output and
# error) into LOG; its status.
run_build() {
    local log="$1"
    shift
    env -u PAIRWICK_SIGN_KEY -u PAIRWICK_SIGN_CERT -u PAIRWICK_SIGN_PASSWORD -u PAIRWICK_SIGN_PASSWORD_FILE \
        -u PAIRWICK_SIGN_TIMESTAMP PATH="$work/bin:$PATH" PAIRWICK_WINDOWS_BUILD="$build" "$@" \
        "$here/scripts/build-windows.sh" >"$log" 2>&1
}
# verified FILE: signed, by the throwaway certificate.
verified() {
    local out
    out="$(osslsigncode verify -CAfile "$keys/cert.pem" -in "$1" 2>&1)" &&
        grep -q '^Signature verification: ok' <<<"$out" && grep -qF "Subject: /CN=$subject" <<<"$out"
}
unsigned() { grep -q '^No signature found' <<<"$(osslsigncode verify -in "$1" 2>&1)"; }
unzip_program() {   # unzip_program FOLDER: the zip unpacked there; its program
    rm -rf "$1" && mkdir -p "$1"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$downloads/$name.zip" "$1"
    echo "$1/Pairwick Game/pairwick-game.exe"
}
# program_files FOLDER: every .exe and .dll under it, one a line.
program_files() { find "$1" -type f \( -name '*.exe' -o -name '*.dll' \) | LC_ALL=C sort; }
# all_verified FOLDER: the names of those under it that are not signed so.
all_verified() {
    local file
    while IFS= read -r file; do verified "$file" || echo "${file#"$1/"}"; done < <(program_files "$1")
}
sums_match() { (cd "$downloads" && sha256sum --check --strict --quiet "$name.sha256"); }

# Signed, the password in a file.
if run_build "$work/signed.log" PAIRWICK_SIGN_KEY="$keys/key.pem" PAIRWICK_SIGN_CERT="$keys/cert.pem" \
    PAIRWICK_SIGN_PASSWORD_FILE="$keys/password"; then
    ok "the build signs with a key, its certificate and a password file"
else
    tail -n 20 "$work/signed.log" >&2
    fail "the signed build failed"
fi
built=$SECONDS
program="$(unzip_program "$work/zip")"
shipped="$(program_files "$work/zip" | wc -l)"
not_signed="$(all_verified "$work/zip")"
[ -f "$program" ] && [ -z "$not_signed" ] && ok "the zip's $shipped program files (.exe, .dll) are signed by $subject" ||
    fail "in the zip these are not signed so: $(tr '\n' ' ' <<<"$not_signed")"
verified "$downloads/$name-setup.exe" && ok "the installer is signed by $subject" || fail "the installer is not signed so"
sums_match && ok "the sums match the signed downloads" || fail "the sums do not match the signed downloads"
signed_sums="$(cat "$downloads/$name.sha256")"
calls="$(cat "$work/osslsigncode-calls" 2>/dev/null || true)"
[ "$(grep -c '^sign ' <<<"$calls")" -eq $((shipped + 2)) ] && ok "osslsigncode signed $((shipped + 2)) files: those shipped, the uninstaller and the installer" ||
    fail "osslsigncode signed $(grep -c '^sign ' <<<"$calls") files, not the $shipped shipped, the uninstaller and the installer"
if grep -qF -- "$password" <<<"$calls" || grep -qF -- "$password" "$work/signed.log" || grep -rqF -- "$password" "$build"; then
    fail "the password is on a command line, in the build's output or in the build folder"
else
    ok "the password is on no command line, in no output and in no file of the build folder"
fi

# The installer under Wine: it runs, signed, and installs a signed program
# and a signed uninstaller, which runs too.
"$wine" wineboot --init >/dev/null 2>&1 </dev/null
"$wine" winecfg /v win10 >/dev/null 2>&1 </dev/null
"$wineserver" -w
installed="$WINEPREFIX/drive_c/Program Files/Pairwick Game"
"$wine" "$downloads/$name-setup.exe" /S >/dev/null 2>&1 </dev/null || fail "the signed installer ended with an error"
"$wineserver" -w
verified "$installed/Uninstall.exe" && ok "the installed uninstaller is signed by $subject" ||
    fail "the installed uninstaller is not signed so"
not_signed="$(all_verified "$installed")"
[ -f "$installed/pairwick-game.exe" ] && [ -z "$not_signed" ] &&
    ok "the installed program files, $(program_files "$installed" | wc -l) with the uninstaller, are signed by $subject" ||
    fail "installed, these are not signed so: $(tr '\n' ' ' <<<"$not_signed")"
"$wine" "$installed/Uninstall.exe" /S >/dev/null 2>&1 </dev/null || fail "the signed uninstaller ended with an error"
"$wineserver" -w
[ ! -e "$installed" ] && ok "the signed uninstaller removes the game" || fail "the signed uninstaller left $installed"
"$wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"

# The password in the environment.
run_build "$work/environment.log" PAIRWICK_SIGN_KEY="$keys/key.pem" PAIRWICK_SIGN_CERT="$keys/cert.pem" \
    PAIRWICK_SIGN_PASSWORD="$password" || { tail -n 20 "$work/environment.log" >&2; fail "the build with the password in the environment failed"; }
verified "$downloads/$name-setup.exe" && verified "$(unzip_program "$work/zip")" &&
    ok "with the password in the environment the program and the installer are signed" ||
    fail "with the password in the environment the downloads are not signed"
[ "$(cat "$downloads/$name.sha256")" = "$signed_sums" ] &&
    ok "signed again with the same key, the downloads are the same bytes" ||
    fail "signed again with the same key, the downloads differ: $(diff <(echo "$signed_sums") "$downloads/$name.sha256" | tr '\n' ' ')"
grep -qF -- "$password" "$work/environment.log" && fail "the build printed the password"

# A wrong password stops the build: no download goes out unsigned.
if run_build "$work/wrong.log" PAIRWICK_SIGN_KEY="$keys/key.pem" PAIRWICK_SIGN_CERT="$keys/cert.pem" \
    PAIRWICK_SIGN_PASSWORD="not-$password"; then
    fail "the build with a wrong password went on"
else
    [ ! -e "$downloads/$name-setup.exe" ] && ok "a wrong password stops the build, before any download is made" ||
        fail "a wrong password left a download"
fi

# No key: one line says so, nothing is signed.
: >"$work/osslsigncode-calls"
run_build "$work/unsigned.log" || { tail -n 20 "$work/unsigned.log" >&2; fail "the build without a key failed"; }
said="$(grep -ci 'sign' "$work/unsigned.log" || true)"
[ "$said" -eq 1 ] && grep -q '^Not signed: ' "$work/unsigned.log" && ok "without a key the build says so in one line: $(grep '^Not signed: ' "$work/unsigned.log")" ||
    fail "without a key the build said, in $said lines: $(grep -i 'sign' "$work/unsigned.log" | tr '\n' ' ')"
unsigned "$downloads/$name-setup.exe" && unsigned "$(unzip_program "$work/zip")" &&
    ok "without a key neither the installer nor the program is signed" || fail "without a key a download is signed"
[ ! -s "$work/osslsigncode-calls" ] && ok "without a key osslsigncode is not run" || fail "without a key osslsigncode ran"
sums_match && ok "the sums match the unsigned downloads" || fail "the sums do not match the unsigned downloads"

echo "Signing test: the signed build in $((built - start)) s, the rest in $((SECONDS - built)) s"
[ "$failed" -eq 0 ] && echo "Signing test: passed"
exit "$failed"
