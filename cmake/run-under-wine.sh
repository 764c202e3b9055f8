#!/bin/sh
# The Windows build's emulator (cmake/mingw-w64-x86_64.cmake): runs a program
# that the build made under Wine, with WINEPATH naming the folders of the
# DLLs it needs.
#   run-under-wine.sh WINE FOLDERS PROGRAM [ARGUMENTS...]
# FOLDERS are Linux folders separated by ":", which Wine sees on drive Z:
# (WINEPATH's own separator, ";", cannot pass through CMake's lists).
set -eu
wine=$1
folders=$2
shift 2
path=
old_ifs=$IFS
IFS=:
for folder in $folders; do
    path="$path${path:+;}Z:$folder"
done
IFS=$old_ifs
WINEPATH=$path
export WINEPATH
exec "$wine" "$@"
