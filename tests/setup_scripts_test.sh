#!/usr/bin/env bash
# What the newcomer's commands install and what web.sh says about its port:
#
# - every stage of scripts/test.sh is a purpose of scripts/install-deps.sh,
#   and an unknown purpose is a usage error;
# - what `program` and `site` make apt install on a machine that has
#   nothing yet holds nothing of the other jobs (no Wine, mingw-w64, qemu,
#   browsers, test libraries, SciPy; no Qt for the site);
# - web.sh refuses a bad port with status 2, and finds a taken one before
#   it installs or builds anything, in one line that names it and a free
#   one to give instead.
#
#   setup_scripts_test.sh SOURCE_DIR
set -uo pipefail
# shellcheck source=tests/shell_support.sh
. "$(dirname "${BASH_SOURCE[0]}")/shell_support.sh"
source_dir=$1
install_deps=$source_dir/scripts/install-deps.sh

# --- install-deps.sh's purposes -------------------------------------------
stages=$(sed -n 's/^stages=(\(.*\))$/\1/p' "$source_dir/scripts/test.sh")
[ -n "$stages" ] || fail "no stages=(...) line in scripts/test.sh"
for stage in $stages; do
  "$install_deps" --list "$stage" >"$work/list" 2>"$work/err" && [ -s "$work/list" ] ||
    fail "test.sh's stage $stage is no purpose of install-deps.sh: $(cat "$work/err")"
done
"$install_deps" --list no-such-purpose >/dev/null 2>"$work/err"
status=$?
[ "$status" = 2 ] && grep -q "no purpose 'no-such-purpose'" "$work/err" ||
  fail "an unknown purpose: status $status, '$(cat "$work/err")'"

# The packages apt would install for PURPOSE, dependencies included, one a
# line: apt's own choice among alternatives, as on a machine where no
# package is installed yet (an empty status).
resolved() {
  : >"$work/status"
  # shellcheck disable=SC2046  # one package a word
  apt-get -s -o Dir::State::status="$work/status" -o Debug::NoLocking=1 install \
    --no-install-recommends $("$install_deps" --list "$@") 2>/dev/null |
    sed -n 's/^Inst \([^ ]*\) .*/\1/p'
}
if apt-cache show cmake >/dev/null 2>&1; then
  resolved program >"$work/program"
  resolved site >"$work/site"
  [ -s "$work/program" ] && [ -s "$work/site" ] || fail "apt resolves nothing for program or site"
  # (The site's build configures the core's unit tests, so GoogleTest's
  # source is the site's too.)
  others='wine|.*mingw.*|qemu-.*|chromium|firefox-esr|webkit2gtk-driver|lintian|libgtest-dev|libbenchmark-dev|cups-daemon|xvfb|python3-scipy'
  for side in 'program:|googletest|emscripten|clang.*' 'site:|libqt6.*|qt6-.*|libcups2-dev'; do
    purpose=${side%%:*}
    unwanted=$(grep -xE "($others${side#*:})" "$work/$purpose" | tr '\n' ' ')
    [ -z "$unwanted" ] || fail "install-deps.sh $purpose pulls in $unwanted"
  done
else
  echo "no apt package lists here (apt-get update): what the purposes pull in is not checked"
fi

# --- web.sh's port ----------------------------------------------------------
# web.sh in a tree of its own, where installing and building only leave a
# mark and building then stops: nothing real is installed or built.
tree=$work/tree
mkdir -p "$tree/scripts"
cp "$source_dir/scripts/web.sh" "$tree/scripts/"
cat >"$tree/scripts/install-deps.sh" <<'EOF'
#!/bin/sh
echo "install $*" >>"$(dirname "$0")/../marks"
EOF
cat >"$tree/scripts/build-jpeg.sh" <<'EOF'
#!/bin/sh
echo "build" >>"$(dirname "$0")/../marks"
exit 3
EOF
chmod +x "$tree/scripts/"*.sh

# run_web ARGS...: web.sh's status, standard error and marks in
# $work/web.{status,err} and $tree/marks.
run_web() {
  rm -f "$tree/marks"
  touch "$tree/marks"
  timeout 20 "$tree/scripts/web.sh" "$@" >/dev/null 2>"$work/web.err" </dev/null
  echo $? >"$work/web.status"
}

# hold_ports MODE PORT...: sockets on 127.0.0.1 at each PORT (0: any free
# one), listening or only bound (MODE listen|bind), until the test ends;
# their ports, one a line, in $work/held.
hold_ports() {
  rm -f "$work/held"
  /usr/bin/python3 - "$work/held" "$@" <<'EOF' &
import socket, sys, time
path, mode, ports = sys.argv[1], sys.argv[2], sys.argv[3:]
held = []
for port in ports:
    s = socket.socket()
    s.bind(("127.0.0.1", int(port)))
    if mode == "listen":
        s.listen()
    held.append(s)
with open(path + ".new", "w") as f:
    f.write("".join(f"{s.getsockname()[1]}\n" for s in held))
import os
os.rename(path + ".new", path)
time.sleep(120)
EOF
  at_exit "kill $! 2>/dev/null"
  wait_until 10 "the held ports" test -s "$work/held"
}

# Two adjacent free ports, so that the suggestion must step past a taken
# neighbour.
free_pair() {
  /usr/bin/python3 - <<'EOF'
import random, socket
while True:
    p = random.randrange(20000, 60000)
    try:
        with socket.socket() as a, socket.socket() as b:
            a.bind(("127.0.0.1", p)); b.bind(("127.0.0.1", p + 1))
        print(p, p + 1)
        break
    except OSError:
        pass
EOF
}

# Bad ports: usage, status 2, nothing installed or built.
bad_ports=("abc" "0" "65536" "99999" "-1" "8080x" "" "1e3")
for port in "${bad_ports[@]}"; do
  run_web "$port"
  [ "$(cat "$work/web.status")" = 2 ] && grep -q '^usage: ./scripts/web.sh \[PORT\]' "$work/web.err" &&
    [ ! -s "$tree/marks" ] ||
    fail "port '$port': status $(cat "$work/web.status"), '$(cat "$work/web.err")', $(cat "$tree/marks")"
done
run_web 8080 8081
[ "$(cat "$work/web.status")" = 2 ] || fail "two ports: status $(cat "$work/web.status")"

# A taken port, with its neighbour taken too: one line, before installing.
read -r first second < <(free_pair)
hold_ports listen "$first" "$second"
run_web "$first"
lines=$(wc -l <"$work/web.err")
suggested=$(sed -n "s|^web.sh: port $first is taken; give another, e.g. ./scripts/web.sh \([0-9]*\)$|\1|p" \
  "$work/web.err")
if [ "$(cat "$work/web.status")" != 1 ] || [ "$lines" != 1 ] || [ -z "$suggested" ]; then
  fail "a taken port: status $(cat "$work/web.status"), '$(cat "$work/web.err")'"
elif [ "$suggested" = "$first" ] || [ "$suggested" = "$second" ]; then
  fail "a taken port: suggests $suggested, which is taken"
fi
[ ! -s "$tree/marks" ] || fail "a taken port: went on to $(cat "$tree/marks")"

# A port bound by a socket that does not listen: no connection finds it,
# binding does, still before anything is built.
hold_ports bind 0
bound=$(cat "$work/held")
run_web "$bound"
[ "$(cat "$work/web.status")" = 1 ] && [ "$(wc -l <"$work/web.err")" = 1 ] &&
  grep -q "^web.sh: port $bound is taken; give another" "$work/web.err" ||
  fail "a bound port: status $(cat "$work/web.status"), '$(cat "$work/web.err")'"
[ "$(cat "$tree/marks")" = "install site" ] || fail "a bound port: $(cat "$tree/marks")"

# A free port: only the site's packages, then the build.
read -r free _ < <(free_pair)
run_web "$free"
[ "$(cat "$tree/marks")" = "install site
build" ] || fail "a free port: '$(cat "$tree/marks")', status $(cat "$work/web.status"), $(cat "$work/web.err")"

echo "$(wc -w <<<"$stages") stages, ${#bad_ports[@]} bad ports, taken, bound and free ports checked"
exit $((failures > 0))
