#!/usr/bin/env bash
# Builds the Debian package quorrin_<version>_amd64.deb into build/package/
# from the release build (built first if it is not), and checks it: lintian
# must find no errors, desktop-file-validate and appstreamcli must pass the
# desktop entry and the AppStream metadata inside it. Prints the package's
# path last.
#
# CPack's DEB generator packs the release build's own install rules, so the
# package holds the binaries that the test suite ran and carries the
# project's one version; dpkg-shlibdeps computes Depends.
set -euo pipefail
cd "$(dirname "$0")/.."
# Everything but the package's path goes to standard error.
exec 3>&1 1>&2

out=build/package
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quorrin quorrin-sheet
rm -rf "$out"
mkdir -p "$out"
(cd build/release && cpack -G DEB -B "$PWD/../package" >/dev/null)
rm -rf "$out/_CPack_Packages"
debs=("$out"/quorrin_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package-deb.sh: no package was made" >&2; exit 1; }

# The desktop entry and the metadata as the package installs them.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents/usr/share/applications/quorrin.desktop"
appstreamcli validate --no-net --pedantic \
  "$contents/usr/share/metainfo/io.github.quorrin.Quorrin.metainfo.xml"
# Errors fail; warnings and the rest are shown.
lintian --fail-on error --display-info --pedantic "$deb" >&2 || {
  echo "package-deb.sh: lintian found errors" >&2
  exit 1
}
echo "$deb" >&3
