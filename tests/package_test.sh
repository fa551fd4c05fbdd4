#!/usr/bin/env bash
# The Debian package on this machine, as a user meets it: installed with
# apt-get (which fetches what it depends on), both programs run from
# /usr/bin, then purged, leaving none of its files behind.
# Usage: tests/package_test.sh path/to/quorrin_<version>_amd64.deb
# Needs root or sudo, xvfb-run, xdotool and pdfinfo (scripts/install-deps.sh).
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
deb=$(realpath "$1")
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_get() {  # waits for another apt-get rather than failing on its lock
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -qq -o DPkg::Lock::Timeout=600 "$@"
}
# A failed check must not leave the package installed.
at_exit 'dpkg-query -W quorrin >/dev/null 2>&1 && apt_get purge -y quorrin >/dev/null'

apt_get install -y "$deb" >/dev/null || { fail "apt-get install $deb"; exit 1; }
dpkg -L quorrin >"$work/files"
for path in /usr/bin/quorrin /usr/bin/quorrin-sheet /usr/share/applications/quorrin.desktop \
  /usr/share/icons/hicolor/16x16/apps/quorrin.png /usr/share/icons/hicolor/256x256/apps/quorrin.png \
  /usr/share/metainfo/io.github.quorrin.Quorrin.metainfo.xml \
  /usr/share/man/man1/quorrin.1.gz /usr/share/man/man1/quorrin-sheet.1.gz \
  /usr/share/doc/quorrin/copyright /usr/share/doc/quorrin/changelog.gz; do
  grep -qx "$path" "$work/files" && [ -f "$path" ] || fail "the package does not install $path"
done

# The version the tool reports is the package's.
version=$(dpkg-query -W -f='${Version}' quorrin)
[ "$(/usr/bin/quorrin-sheet --version)" = "quorrin-sheet $version" ] ||
  fail "quorrin-sheet --version says '$(/usr/bin/quorrin-sheet --version)', the package is $version"

mkdir -m 0700 "$work/runtime"
if (cd "$work" && XDG_RUNTIME_DIR="$work/runtime" /usr/bin/quorrin-sheet --seed 1 -o sheet.pdf); then
  pages=$(pdfinfo "$work/sheet.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
  [ "$pages" = 1 ] || fail "sheet.pdf has '${pages}' pages, not 1"
else
  fail "/usr/bin/quorrin-sheet --seed 1 -o sheet.pdf"
fi
# PNG comes from the tool's Qt part, in the package's private folder.
(cd "$work" && XDG_RUNTIME_DIR="$work/runtime" /usr/bin/quorrin-sheet --seed 1 --format png \
  -o sheet.png 2>/dev/null) && [ "$(head -c 4 "$work/sheet.png" | tail -c 3)" = PNG ] ||
  fail "/usr/bin/quorrin-sheet --format png made no PNG"

# The window comes up with its caption on a real X display.
XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a -s "-screen 0 640x400x24" bash -c '
  QT_QPA_PLATFORM=xcb CUPS_SERVER=/nonexistent/cups.sock /usr/bin/quorrin 2>"$1/stderr" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^Quorrin作成" | head -n 1)
  kill "$pid"
  wait "$pid" 2>/dev/null
  [ -n "$window" ]
' _ "$work" || { fail "/usr/bin/quorrin showed no window"; cat "$work/stderr" >&2; }

apt_get purge -y quorrin >/dev/null || fail "apt-get purge quorrin"
dpkg-query -W -f='${db:Status-Status}' quorrin 2>/dev/null | grep -qv '^not-installed$' &&
  fail "quorrin is still known to dpkg: $(dpkg-query -W -f='${db:Status-Status}' quorrin)"
while read -r path; do
  # Directories such as /usr/share/man stay for other packages; files go.
  if [ -e "$path" ] && [ ! -d "$path" ]; then fail "purge left $path"; fi
done <"$work/files"
[ -e /usr/share/doc/quorrin ] && fail "purge left /usr/share/doc/quorrin"

[ "$failures" -eq 0 ] && echo "package test: installed, ran both programs, purged: ok"
exit $((failures > 0))
