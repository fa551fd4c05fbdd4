# Sourced by bash: a private 64-bit Wine prefix for the Windows tests, with
# its own persistent wineserver and, where there is no display, its own Xvfb.
#
#   . tests/wine/wine-env.sh [PREFIX]     PREFIX defaults to $WINEPREFIX,
#                                         else build/windows/wineprefix
#   "$QUORRIN_WINE" program.exe ...       runs a Windows program
#   quorrin_wine_stop                     ends the wineserver (and the Xvfb
#                                         this set-up started)
#
# Exports WINEPREFIX, WINEARCH, WINEDEBUG, WINEDLLOVERRIDES, DISPLAY,
# QUORRIN_WINE and QUORRIN_WINESERVER. Sourcing it again, from this shell or
# another, joins the running server and display. Setting
# QUORRIN_WINESERVER_LINGER=N lets the server end by itself N seconds after
# its last program, for callers that will not call quorrin_wine_stop.
#
# Things that otherwise go wrong, all measured here:
# - Wine's services inherit the caller's standard streams, so a caller that
#   reads a pipe (ctest, `| grep`) would wait for them forever: the server
#   and wineboot run with all three on /dev/null.
# - The first program of a session fixes its desktop's display: Xvfb comes
#   up and DISPLAY is exported before the wineserver starts.
# - Mono and Gecko installers would pop up on a new prefix.

quorrin_wine_setup() {
  local here root prefix state
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  root=$(cd "$here/../.." && pwd)
  prefix=${1:-${WINEPREFIX:-$root/build/windows/wineprefix}}
  case $prefix in /*) ;; *) prefix=$PWD/$prefix ;; esac
  state=$prefix.state

  export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
  export QUORRIN_WINE=/usr/lib/wine/wine64
  export QUORRIN_WINESERVER=/usr/lib/wine/wineserver64
  [ -x "$QUORRIN_WINE" ] || {
    echo "wine-env: $QUORRIN_WINE not found (packages wine, wine64)" >&2
    return 1
  }

  mkdir -p "$state" "$prefix" || return 1
  # One set-up at a time: ctest starts several test programs at once.
  local lock_fd
  exec {lock_fd}>"$state/lock" || return 1
  flock "$lock_fd" || return 1

  local status=0
  if quorrin_wine_server_running "$state"; then
    [ -s "$state/display" ] && export DISPLAY=$(<"$state/display")
  else
    # What it starts must not inherit the lock, or it would hold it for as
    # long as it runs.
    quorrin_wine_start "$state" {lock_fd}>&- || status=$?
  fi
  exec {lock_fd}>&-
  return "$status"
}

quorrin_wine_server_running() {
  local pid
  [ -s "$1/server.pid" ] || return 1
  pid=$(<"$1/server.pid")
  kill -0 "$pid" 2>/dev/null && grep -q wineserver "/proc/$pid/cmdline" 2>/dev/null
}

quorrin_wine_start() {
  local state=$1
  rm -f "$state/display" "$state/xvfb.pid" "$state/server.pid"
  if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || {
      echo "wine-env: no DISPLAY and no Xvfb (package xvfb)" >&2
      return 1
    }
    # Xvfb picks a free display and writes its number to the file.
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
      3>"$state/display.number" </dev/null >/dev/null 2>&1 &
    echo $! >"$state/xvfb.pid"
    local i
    for i in $(seq 100); do
      [ -s "$state/display.number" ] && break
      sleep 0.05
    done
    [ -s "$state/display.number" ] || {
      echo "wine-env: Xvfb did not start" >&2
      return 1
    }
    export DISPLAY=:$(tr -d '\n' <"$state/display.number")
    echo "$DISPLAY" >"$state/display"
  fi

  local linger=${QUORRIN_WINESERVER_LINGER:-}
  setsid "$QUORRIN_WINESERVER" -f -p"$linger" </dev/null >/dev/null 2>&1 &
  local server=$!
  echo "$server" >"$state/server.pid"
  # An Xvfb of our own goes when the server goes, however it ends.
  if [ -s "$state/xvfb.pid" ]; then
    local xvfb
    xvfb=$(<"$state/xvfb.pid")
    (
      setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 0.5; done; kill "$2" 2>/dev/null' \
        _ "$server" "$xvfb" </dev/null >/dev/null 2>&1 &
    )
  fi
  # A new prefix takes 8 to 10 s to make; an existing one is only updated
  # when Wine itself changed.
  "$QUORRIN_WINE" wineboot -i </dev/null >/dev/null 2>&1 || {
    echo "wine-env: wineboot failed in $WINEPREFIX" >&2
    return 1
  }
}

quorrin_wine_stop() {
  local state=$WINEPREFIX.state
  "$QUORRIN_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
  if [ -s "$state/server.pid" ]; then
    local pid i
    pid=$(<"$state/server.pid")
    for i in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
  fi
  if [ -s "$state/xvfb.pid" ]; then
    kill "$(<"$state/xvfb.pid")" 2>/dev/null || true
  fi
  rm -f "$state/server.pid" "$state/xvfb.pid" "$state/display"
}

quorrin_wine_setup "$@"
