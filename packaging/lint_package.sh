#!/bin/sh
# Builds the Debian package of a build tree and checks it as a packager
# would: it holds the programs, their manual pages and the documents under
# /usr/share/doc/vorlan-kestro, depends on no development package, and
# lintian finds no error and no warning in it. Skipped (77) without lintian.
# Usage: lint_package.sh BUILD_DIR WORK_DIR
set -eu
build=$1 work=$2
command -v lintian >/dev/null 2>&1 || { echo "SKIP: no lintian"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb)
dpkg-deb -c "$deb" | sed 's/.* \.\///' >"$work/contents"
for file in usr/bin/vorlan usr/bin/vorlan_zan usr/bin/kestro usr/share/man/man1/vorlan.1.gz \
            usr/share/man/man1/vorlan_zan.1.gz usr/share/man/man1/kestro.1.gz \
            usr/share/doc/vorlan-kestro/copyright usr/share/doc/vorlan-kestro/changelog.gz \
            usr/share/doc/vorlan-kestro/vorlan.md usr/share/doc/vorlan-kestro/kestro.md; do
  grep -qx "$file" "$work/contents" || { echo "FAIL: the package lacks /$file"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in
  *-dev*) echo "FAIL: the package depends on a development package: $depends"; exit 1 ;;
esac
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || { echo "FAIL: lintian"; exit 1; }
echo PASS
