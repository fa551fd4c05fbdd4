#!/usr/bin/env bash
# A private CUPS scheduler for the tests. Everything it owns lives in one
# folder chosen by the caller, it listens only on DIR/cups.sock, and its queues
# hand every job to a capture backend that keeps the PDF and its title under
# DIR/out. It never talks to, stops or reconfigures a system cupsd.
#
#   print-server.sh start DIR                  set up DIR, start cupsd, add the
#                                              default queue "capture"
#   print-server.sh stop DIR                   stop that cupsd (fine if it is
#                                              not running)
#   print-server.sh add-queue DIR NAME [--default]
#   print-server.sh delete-queue DIR NAME
#   print-server.sh reject DIR NAME            queue stays, refuses new jobs
#   print-server.sh accept DIR NAME            undoes reject
#   print-server.sh no-default DIR             keep the queues, drop the default
#   print-server.sh jobs DIR                   captured jobs, one per line:
#                                              ID<TAB>TITLE<TAB>FILE
#   print-server.sh pause DIR                  SIGSTOP: connections are taken,
#                                              nothing is answered
#   print-server.sh resume DIR                 SIGCONT
#
# start prints "export CUPS_SERVER=DIR/cups.sock"; everything that should
# reach this server needs that variable (lp, lpstat, lpadmin, Qt).
set -euo pipefail

# lpadmin, cupsreject and cupsd live in sbin, which a user's PATH may lack.
PATH=$PATH:/usr/sbin:/sbin

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly here
# PRINT_SERVER_PPD picks another PPD for every queue: capture-ps.ppd takes
# the PostScript that GDI jobs arrive as under Wine.
readonly ppd=${PRINT_SERVER_PPD:-$here/capture.ppd}
readonly system_serverbin=/usr/lib/cups
readonly start_timeout=10   # seconds until the scheduler must answer
readonly stop_timeout=10    # seconds until SIGTERM gives way to SIGKILL
readonly drain_timeout=10   # seconds "jobs" waits for the queues to empty

die() {
  echo "print-server: $*" >&2
  exit 1
}

usage() {
  sed -n '7,20s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
}

# All folder arguments become absolute: the socket path ends up in
# CUPS_SERVER, which must not depend on the caller's working directory.
absolute() {
  case $1 in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$PWD/$1" ;;
  esac
}

# Runs a CUPS client against the private server only. PRINTER, LPDEST and
# the lpoptions files can name a default of their own; none of them may leak
# into what this script reads back from the server.
client() {
  env -u PRINTER -u LPDEST HOME="$dir/etc" CUPS_SERVERROOT="$dir/etc" \
    CUPS_SERVER="$dir/cups.sock" "$@"
}

# lpadmin warns on stderr that PPD files are deprecated every time it is given
# one; that line is expected and would only hide real messages.
lpadmin_quiet() {
  local err status=0
  err=$(client lpadmin "$@" 2>&1 >/dev/null) || status=$?
  if [ -n "$err" ]; then
    grep -v -e 'deprecated' <<<"$err" >&2 || true
  fi
  return "$status"
}

pid_of_server() {
  [ -f "$dir/cupsd.pid" ] || return 1
  local pid
  pid=$(<"$dir/cupsd.pid")
  [[ $pid =~ ^[0-9]+$ ]] || return 1
  alive "$pid" || return 1
  # A stale file may name a process that has nothing to do with us.
  tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null | grep -qF -- "-c $dir/etc/cupsd.conf " || return 1
  printf '%s\n' "$pid"
}

# A process that has exited but was not yet reaped counts as gone: once the
# start script is over, cupsd's parent is whatever adopted it, and not every
# container init reaps.
alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

now_ms() {
  echo $((${EPOCHREALTIME/[.,]/} / 1000))
}

running() {
  client lpstat -r 2>/dev/null | grep -qx 'scheduler is running'
}

write_config() {
  local run_user=''
  # cupsd refuses "User root"; as root it runs filters as lp and a 0700
  # backend as root. As anyone else everything simply runs as that user.
  if [ "$(id -u)" -ne 0 ]; then
    run_user="User $(id -un)
Group $(id -gn)"
  fi

  cat >"$dir/etc/cups-files.conf" <<EOF
# Written by print-server.sh; every path stays inside $dir.
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/bin
ServerKeychain $dir/etc/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/etc/printcap
CreateSelfSignedCerts no
FileDevice No
$run_user
EOF

  cat >"$dir/etc/cupsd.conf" <<EOF
# Written by print-server.sh: a UNIX socket only, no network, no sharing.
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
# Only processes that can reach the socket inside the test folder get here,
# so nothing asks for a password.
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
}

# The backend folder holds only the capture backend: no system backend is
# needed, and leaving out ipp, http and friends means nothing here can reach
# the network even by mistake.
write_serverbin() {
  local entry
  for entry in "$system_serverbin"/*; do
    [ "$(basename "$entry")" = backend ] && continue
    ln -sfn "$entry" "$dir/bin/$(basename "$entry")"
  done
  mkdir -p "$dir/bin/backend"

  # Arguments as CUPS gives them: job-id user title copies options [file].
  # Without a file the job arrives on stdin. The title file is written first
  # and the PDF is renamed into place last, so a job-N.pdf is always whole.
  cat >"$dir/bin/backend/capture" <<EOF
#!/bin/bash
if [ \$# -eq 0 ]; then
  echo 'direct capture "Unknown" "Quorrin test capture"'
  exit 0
fi
if [ \$# -ne 5 ] && [ \$# -ne 6 ]; then
  echo "ERROR: usage: capture job-id user title copies options [file]" >&2
  exit 1
fi
umask 022
out='$dir/out'
tmp="\$out/.job-\$1.part"
if [ \$# -eq 6 ]; then
  cat -- "\$6" >"\$tmp" || exit 1
else
  cat >"\$tmp" || exit 1
fi
printf '%s' "\$3" >"\$out/job-\$1.title" || exit 1
mv -f -- "\$tmp" "\$out/job-\$1.pdf" || exit 1
echo "INFO: captured job \$1" >&2
exit 0
EOF
  # No group or other bits: cupsd then runs the backend as root, which can
  # always read the spool file and write to out/.
  chmod 0700 "$dir/bin/backend/capture"
}

add_queue() {  # add_queue NAME [--default]
  lpadmin_quiet -p "$1" -E -v capture:/ -P "$ppd" || die "could not add queue $1"
  if [ "${2-}" = --default ]; then
    client lpadmin -d "$1" || die "could not make $1 the default"
  fi
}

cmd_start() {
  [ -f "$ppd" ] || die "missing $ppd"
  command -v cupsd >/dev/null || die "cupsd not found (package cups-daemon)"
  command -v lpstat >/dev/null || die "lpstat not found (package cups-client)"
  # The path goes unquoted into cupsd.conf and the backend script.
  [[ $dir =~ ^[A-Za-z0-9._/+,=@%-]+$ ]] || die "DIR may hold only letters, digits and ._/+,=@%-: $dir"
  # sun_path holds 108 bytes including the final NUL.
  local sock=$dir/cups.sock
  [ "${#sock}" -le 107 ] || die "socket path too long for a UNIX socket (${#sock} > 107): $sock"
  if pid_of_server >/dev/null; then
    die "a server from $dir is already running"
  fi

  mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,out,bin}
  # cupsd hands folders to user lp; lp must be able to pass through DIR.
  chmod 0755 "$dir"
  write_config
  write_serverbin

  local check
  if ! check=$(cupsd -t -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" 2>&1); then
    die "cupsd rejects the configuration: $check"
  fi

  # Not attached to the caller's stdout, so $(print-server.sh start ...) does
  # not wait for cupsd to close it.
  cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/cupsd.pid"

  local deadline=$(($(now_ms) + start_timeout * 1000)) problem=''
  until running; do
    if ! alive "$pid"; then
      problem='cupsd exited during start-up'
    elif grep -q '^X ' "$dir/log/error_log" 2>/dev/null; then
      # An alert such as "No Listen or Port lines": cupsd keeps running but
      # will never answer.
      problem='cupsd cannot serve'
    elif (($(now_ms) >= deadline)); then
      problem="cupsd did not answer within ${start_timeout} s"
    fi
    if [ -n "$problem" ]; then
      echo "print-server: $problem; end of its logs:" >&2
      tail -n 20 "$dir/log/error_log" "$dir/log/cupsd.out" >&2 2>/dev/null || true
      cmd_stop >/dev/null 2>&1 || true
      exit 1
    fi
    sleep 0.02
  done

  if ! (add_queue capture --default); then
    cmd_stop
    exit 1
  fi
  printf 'export CUPS_SERVER=%q\n' "$dir/cups.sock"
}

cmd_stop() {
  local pid
  if ! pid=$(pid_of_server); then
    rm -f "$dir/cupsd.pid"
    return 0
  fi
  kill -TERM "$pid" 2>/dev/null || true
  # A paused server takes the signal only once it runs again.
  kill -CONT "$pid" 2>/dev/null || true
  local deadline=$(($(now_ms) + stop_timeout * 1000))
  while alive "$pid"; do
    if (($(now_ms) >= deadline)); then
      echo "print-server: cupsd $pid ignored SIGTERM for ${stop_timeout} s; killing it" >&2
      kill -KILL "$pid" 2>/dev/null || true
      sleep 0.2
      break
    fi
    sleep 0.02
  done
  rm -f "$dir/cupsd.pid"
}

need_server() {
  running || die "no server is running from $dir"
}

cmd_no_default() {
  need_server
  local default
  default=$(client lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
  [ -n "$default" ] || return 0
  # CUPS has no request that unsets the default. Deleting the default queue
  # clears it, and the queue comes back as a plain one. The queue's past jobs
  # go with it (captured files in out/ stay); a refusing queue keeps refusing.
  local refusing=0
  client lpstat -a "$default" 2>/dev/null | grep -q ' not accepting' && refusing=1
  client lpadmin -x "$default" || die "could not delete $default"
  add_queue "$default"
  if ((refusing)); then
    client cupsreject "$default"
  fi
  if client lpstat -d 2>/dev/null | grep -q '^system default destination:'; then
    die "the server still has a default destination"
  fi
}

# Captured jobs in job-id order. Waits (up to drain_timeout) until no job is
# pending or printing, so a job submitted just before shows up. A title with a
# tab or newline in it is printed as is; its exact bytes are in job-ID.title.
cmd_jobs() {
  if running; then
    local deadline=$(($(now_ms) + drain_timeout * 1000))
    while [ -n "$(client lpstat -o 2>/dev/null)" ]; do
      if (($(now_ms) >= deadline)); then
        echo "print-server: jobs still unfinished after ${drain_timeout} s:" >&2
        client lpstat -o >&2 || true
        break
      fi
      sleep 0.02
    done
  fi
  local f id
  for f in "$dir"/out/job-*.pdf; do
    [ -e "$f" ] || continue
    id=${f##*/job-}
    id=${id%.pdf}
    printf '%s\t%s\t%s\n' "$id" "$(cat "$dir/out/job-$id.title" 2>/dev/null)" "$f"
  done | sort -n -k1,1
}

main() {
  [ $# -ge 2 ] || usage
  local cmd=$1
  dir=$(absolute "${2%/}")
  shift 2
  case $cmd in
    start) [ $# -eq 0 ] || usage; cmd_start ;;
    stop) [ $# -eq 0 ] || usage; cmd_stop ;;
    add-queue)
      [ $# -eq 1 ] || { [ $# -eq 2 ] && [ "$2" = --default ]; } || usage
      need_server
      add_queue "$@"
      ;;
    delete-queue)
      [ $# -eq 1 ] || usage
      need_server
      client lpadmin -x "$1"
      ;;
    reject)
      [ $# -eq 1 ] || usage
      need_server
      client cupsreject "$1"
      ;;
    accept)
      [ $# -eq 1 ] || usage
      need_server
      client cupsaccept "$1"
      ;;
    no-default) [ $# -eq 0 ] || usage; cmd_no_default ;;
    pause | resume)
      [ $# -eq 0 ] || usage
      local pid
      pid=$(pid_of_server) || die "no server is running from $dir"
      if [ "$cmd" = pause ]; then kill -STOP "$pid"; else kill -CONT "$pid"; fi
      ;;
    jobs) [ $# -eq 0 ] || usage; cmd_jobs ;;
    *) usage ;;
  esac
}

main "$@"
