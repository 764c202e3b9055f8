#!/usr/bin/env bash
# Signs Windows program files in place (Authenticode, SHA-256, with Debian's
# osslsigncode, offline) with the publisher's key and certificate, when the
# environment names them:
#   PAIRWICK_SIGN_KEY            the private key: PEM, with a password or not,
#                                or DER without one
#   PAIRWICK_SIGN_CERT           the certificate, then those it was issued under
#                                up to the authority's (PEM or DER)
#   PAIRWICK_SIGN_PASSWORD_FILE  a file whose first line is the key's password,
#   or PAIRWICK_SIGN_PASSWORD    the password itself
#   PAIRWICK_SIGN_TIMESTAMP      a time-stamping authority's address (RFC 3161),
#                                if the signatures are to outlive the
#                                certificate: signing then needs the network
# Without a key and a certificate it does nothing. The password reaches
# osslsigncode on its standard input, never on a command line. The signing
# time written into a signature is SOURCE_DATE_EPOCH where that is set: the
# same files signed with the same key are then the same bytes.
# scripts/build-windows.sh runs it on the program, and
# packaging/windows/make-installer.sh on the uninstaller and the installer.
#   scripts/sign-windows.sh FILE...
set -euo pipefail
key="${PAIRWICK_SIGN_KEY:-}"
cert="${PAIRWICK_SIGN_CERT:-}"
[ -z "$key" ] && [ -z "$cert" ] && exit 0
fail() { echo "sign-windows.sh: $*" >&2; exit 2; }
[ -n "$key" ] && [ -n "$cert" ] || fail "PAIRWICK_SIGN_KEY and PAIRWICK_SIGN_CERT name the key and the certificate together"
[ -r "$key" ] || fail "no key to read at $key"
[ -r "$cert" ] || fail "no certificate to read at $cert"
[ -z "${PAIRWICK_SIGN_PASSWORD_FILE:-}" ] || [ -r "$PAIRWICK_SIGN_PASSWORD_FILE" ] ||
    fail "no password to read at $PAIRWICK_SIGN_PASSWORD_FILE"
command -v osslsigncode >/dev/null || fail "osslsigncode is missing (Debian's osslsigncode package)"

# With no password given, a key that has one is asked for it by OpenSSL
# on the terminal, if there is one. With one given, a wrong one fails at
# once: osslsigncode then runs with no terminal to ask on.
options=(-certs "$cert" -key "$key" -h sha256 -n "Pairwick Game")
password() { :; }
detached=()
if [ -n "${PAIRWICK_SIGN_PASSWORD_FILE:-}" ]; then
    password() { head -n 1 "$PAIRWICK_SIGN_PASSWORD_FILE"; }
elif [ -n "${PAIRWICK_SIGN_PASSWORD:-}" ]; then
    password() { printf '%s\n' "$PAIRWICK_SIGN_PASSWORD"; }
fi
if [ -n "${PAIRWICK_SIGN_PASSWORD_FILE:-}${PAIRWICK_SIGN_PASSWORD:-}" ]; then
    options+=(-readpass -)
    detached=(setsid --wait)
fi
[ -n "${SOURCE_DATE_EPOCH:-}" ] && options+=(-time "$SOURCE_DATE_EPOCH")
[ -n "${PAIRWICK_SIGN_TIMESTAMP:-}" ] && options+=(-ts "$PAIRWICK_SIGN_TIMESTAMP")
for file in "$@"; do
    signed="$(mktemp -u "$file.signing.XXXXXX")"   # osslsigncode writes only a new file
    if ! password | "${detached[@]}" osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        fail "could not sign $file"
    fi
    rm -f "$signed.log"
    chmod --reference="$file" "$signed"
    mv -f "$signed" "$file"
done
