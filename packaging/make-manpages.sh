#!/usr/bin/env bash
# Writes the manual pages from the program's own --help and --version, in
# English and in Russian, with help2man and an include file per language:
#   packaging/make-manpages.sh PROGRAM [OUT_DIR]
# OUT_DIR is packaging/man/ of the tree by default, where the pages are kept
# (zakon-kulona.1 and zakon-kulona.ru.1), so that a build that cannot run the
# program it builds (a cross-build) still installs them. The package checks
# run this into a scratch folder and fail when the kept pages differ. The date
# of the pages is that of the last entry in debian/changelog.
#
# The Russian page takes the ru_RU.UTF-8 locale for help2man's own Russian
# (its section names); where the system has not generated it, it is made in
# a scratch folder with localedef (Debian package locales).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/.." && pwd)
program=${1:?usage: make-manpages.sh PROGRAM [OUT_DIR]}
out=${2:-$here/man}
name=zakon-kulona

command -v help2man >/dev/null || { echo "make-manpages.sh: help2man is not installed (Debian package help2man)" >&2; exit 2; }
changed=$(sed -n 's/^ -- .*>  //p' "$root/debian/changelog" | head -n 1)
export SOURCE_DATE_EPOCH=$(date -d "$changed" +%s)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The language comes from the locale that help2man gives the program; the
# rest of the environment says nothing about it.
unset LANGUAGE LC_ALL LC_MESSAGES LANG

man_page() { # man_page LOCALE INCLUDE OUTPUT PROGRAM
    help2man --no-info --section=1 --no-discard-stderr --locale="$1" --include="$2" --output="$3" "$4"
}

mkdir -p "$out"
# English: the C.UTF-8 locale, in which the program would speak Russian, is
# there on every system (help2man reads the program's text in its locale's
# encoding), and --lang asks for English.
mkdir "$tmp/en"
printf '#!/bin/sh\nexec "%s" --lang en "$@"\n' "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")" >"$tmp/en/$name"
chmod +x "$tmp/en/$name"
man_page C.UTF-8 "$here/man/$name.h2m" "$out/$name.1" "$tmp/en/$name"

if [ "$(LC_ALL=ru_RU.UTF-8 locale charmap 2>/dev/null)" != UTF-8 ]; then
    command -v localedef >/dev/null || { echo "make-manpages.sh: localedef is not installed (Debian package locales)" >&2; exit 2; }
    localedef -i ru_RU -f UTF-8 "$tmp/ru_RU.UTF-8" 2>/dev/null || [ -d "$tmp/ru_RU.UTF-8" ]
    export LOCPATH=$tmp
fi
man_page ru_RU.UTF-8 "$here/man/$name.ru.h2m" "$out/$name.ru.1" "$program"
