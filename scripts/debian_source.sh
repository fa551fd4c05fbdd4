# Sourced by the scripts that cross-build a library from Debian's own source
# package (build-jpeg.sh, build-zlib.sh).
#
#   debian_source_apt DIR
#
# Makes a private apt state under DIR/apt whose sources are the system's deb
# lines as deb-src lines of the same archive, suites and keyring, so that apt
# fetches and verifies the source against the signed index without touching
# the system's own lists; sets the array apt_options to use it and updates
# its lists.
debian_source_apt() {
  local apt_dir=$1/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources"
  local sources=$apt_dir/sources/debian-src.sources
  : >"$sources"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >>"$sources"
    echo >>"$sources"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
  else
    : >"$apt_dir/sources.list"
  fi
  apt_options=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Debug::NoLocking=1"
  )
  # apt's download user cannot write into a build folder owned by root.
  [ "$(id -u)" -ne 0 ] || apt_options+=(-o "APT::Sandbox::User=root")
  apt-get "${apt_options[@]}" update -qq
}
