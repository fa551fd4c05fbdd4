#!/usr/bin/env bash
# Builds the browser version (the static site in build/web/site) and serves
# it at http://127.0.0.1:PORT/ until Ctrl-C. Installs only what the site
# needs first. A port that is taken is found before anything is built.
#   ./scripts/web.sh [PORT]    (default 8080)
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: ./scripts/web.sh [PORT], PORT a number from 1 to 65535 (default 8080)" >&2
  exit 2
}
(($# <= 1)) || usage
port=${1-8080}
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
  usage
fi
port=$((10#$port))

# Whether a server answers on port $1 here. Bash connects by itself, so
# this works before python3 is installed.
answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# One line: which port is taken, and a nearby one that no server answers
# on, to give instead.
taken() {
  local other=$((port % 65535 + 1))
  while answers "$other" && ((other != port)); do
    other=$((other % 65535 + 1))
  done
  echo "web.sh: port $port is taken; give another, e.g. ./scripts/web.sh $other" >&2
  exit 1
}

# Before installing anything: a server already answering there.
answers "$port" && taken

./scripts/install-deps.sh site

# Before building: the port can be bound as the server will bind it (any
# socket on it, listening or not, on this address or on all of them).
if ! reason=$(/usr/bin/python3 - "$port" <<'PY'
import socket
import sys

s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)  # as http.server does
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError as e:
    print(e.strerror)
    sys.exit(1)
PY
); then
  case $reason in
    *"in use"*) taken ;;
    *)
      echo "web.sh: cannot serve on port $port: $reason; give another, e.g. ./scripts/web.sh 8080" >&2
      exit 1
      ;;
  esac
fi

./scripts/build-jpeg.sh wasm
export NODE_PATH=/usr/share/nodejs  # emscripten's linker needs Debian's acorn
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target site
echo "Open the address below, click 作成, and print. Ctrl-C stops the server."
exec /usr/bin/python3 scripts/serve_site.py build/web/site "$port"
