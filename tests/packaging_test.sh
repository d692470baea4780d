#!/usr/bin/env bash
# The manual page is clean, an install into a fresh prefix holds the program,
# its printout helper and the page (and the program finds its helper and
# font), and the Debian package lists them and passes lintian.
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

warnings=$(groff -man -ww -z "$build_dir/golf.1" 2>&1)
[ -z "$warnings" ] || { echo "groff: $warnings"; exit 1; }

cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null
test -x "$work/prefix/bin/golf" || { echo "no bin/golf installed"; exit 1; }
test -f "$work/prefix/share/man/man1/golf.1.gz" || { echo "no man1/golf.1.gz installed"; exit 1; }
"$work/prefix/bin/golf" --version
# The installed program finds its installed printout helper.
mkdir "$work/club"
(cd "$work/club" && printf '8\n' | "$work/prefix/bin/golf" > /dev/null)
printf 'A PAGE\n\f' > "$work/club/LPT1.TXT"
pdf=$(cd "$work/club" && "$work/prefix/bin/golf" print 1-1) || { echo "golf print: $pdf"; exit 1; }
test -s "$work/club/$pdf" || { echo "no PDF from the installed program"; exit 1; }

(cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/package" > /dev/null)
listing=$(dpkg-deb -c "$work/package/golf.deb")
echo "$listing" | grep -q '/usr/bin/golf$' || { echo "package without the program"; exit 1; }
echo "$listing" | grep -q '/usr/libexec/golf/golf-printout$' || { echo "package without the helper"; exit 1; }
echo "$listing" | grep -q '/usr/share/man/man1/golf.1.gz' || { echo "package without the page"; exit 1; }
echo "$listing" | grep -q '/usr/share/doc/golf/copyright' || { echo "package without copyright"; exit 1; }
# What a Debian maintainer would check: no error from lintian (the statically
# linked program is explained by an override in the package).
errors=$(lintian "$work/package/golf.deb" 2>&1 | grep -E '^E: ' || true)
[ -z "$errors" ] || { echo "lintian: $errors"; exit 1; }
echo "packaging OK"
