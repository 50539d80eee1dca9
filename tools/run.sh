#!/usr/bin/env bash
# Runs the network extension locally: installs what the build needs, builds the programs
# (Release, no sanitizers) in build/run, lays a local system root with a sample policy
# (adult blocking on, the site "blocked.example" blocked, the Uninstall lock held for an hour),
# assembles the application with tools/make-app.sh, sealed with a development team key (made
# once in build/run, never committed), installs it in the root, and starts the extension from
# it: the DNS proxy on a loopback port and the service socket for the other programs.
# A copy of marvane-net-client sealed as the main application shows the service at work.
# Run as root, it also starts the guardian (MarvaneGuardian) from the application bundle in the
# same root: its check every minute, the kept copy of the application, the browsers' manifests,
# and the key and update services. The programs' logs go to files in the root, named on screen.
# Ctrl-C stops them.
#
#   tools/run.sh [ROOT]      ROOT: the local system root (build/run/root by default)
#   MARVANE_DNS_PORT=N       the proxy's port (a free one by default)
#   MARVANE_JOBS=N           parallel compile jobs (all processors by default)
#   MARVANE_BUILD=DIR        the build folder (build/run by default)
#   MARVANE_LOG_LEVEL=LEVEL  debug, info, default, error or fault (info)
#   MARVANE_NO_FILTER=1      no content filter (run as root, it judges every new outbound
#                            connection of the whole machine while it runs)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=${MARVANE_BUILD:-build/run}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMARVANE_SANITIZE=OFF -DMARVANE_TESTS=OFF -DMARVANE_BENCH=OFF >/dev/null
cmake --build "$build" --target marvane-net marvane-net-client marvane-seal MarvaneGuardian \
  marvane-install marvane-package marvane-nmh marvane-agent marvane-safari \
  --parallel "${MARVANE_JOBS:-$(nproc)}"

root=$(realpath -m "${1:-$build/root}")
folder="$root/root/Library/Application Support/Marvane"
mkdir -p "$folder" "$root/etc"
chmod 700 "$folder"
# The extension forwards what it does not answer to the machine's own resolver.
if [[ -r /etc/resolv.conf ]]; then
  cp /etc/resolv.conf "$root/etc/resolv.conf"
fi
if [[ ! -e "$folder/policy.json" ]]; then
  # Dates are milliseconds since 1970, as in every file of the extension. The Uninstall lock
  # holds for an hour: while it does, the guardian puts back a deleted application.
  now=$(date +%s%3N)
  (umask 077 && cat >"$folder/policy.json.tmp" <<JSON
{"schema":"policy/v1","version":1,"updatedAt":$now,"blocker":{"adult":true},"lists":{"sites":["blocked.example"]},"locks":{"uninstallUntil":$((now + 3600000)),"uninstallStartedAt":$now}}
JSON
  )
  mv -f "$folder/policy.json.tmp" "$folder/policy.json"
  echo "sample policy written to $folder/policy.json"
else
  echo "keeping the policy of an earlier run in $folder (delete the folder to start afresh)"
fi

# The development team key and the bundles it seals: the extension where the system keeps it,
# and the client sealed as the main application.
team=MARVANEDEV
keys=$(realpath "$build")/dev-seal
mkdir -p "$keys"
chmod 700 "$keys"
if [[ ! -s "$keys/private.key" ]]; then
  "$build/platform/codesign/marvane-seal" keygen "$keys/private.key" "$keys/public.key" >/dev/null
fi
(umask 022 && printf '{"%s":["%s"]}\n' "$team" "$(tr -d '\n' <"$keys/public.key")" \
  >"$keys/team-keys.json")
# The development pair the administrator key's password is sealed to (X25519), made once like
# the team key: the guardian gets the public half, so making a key works in a local run.
if [[ ! -s "$keys/key-seal.pem" ]]; then
  (umask 077 && openssl genpkey -algorithm X25519 -out "$keys/key-seal.pem")
fi
(umask 022 && printf '["%s"]\n' \
  "$(openssl pkey -in "$keys/key-seal.pem" -pubout -outform DER | tail -c 32 | base64 -w0)" \
  >"$keys/key-seal-keys.json")

# lay FOLDER IDENTIFIER EXECUTABLE: lays a bundle around a copy of EXECUTABLE.
lay() {
  local folder=$1 identifier=$2 executable=$3
  local name
  name=$(basename "$executable")
  rm -rf "$folder"
  mkdir -p "$folder/Contents/MacOS"
  cp "$executable" "$folder/Contents/MacOS/$name"
  chmod 755 "$folder/Contents/MacOS/$name"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<plist version="1.0"><dict>'
    echo "<key>CFBundleIdentifier</key><string>$identifier</string>"
    echo "<key>CFBundleExecutable</key><string>$name</string>"
    echo '<key>CFBundleVersion</key><string>1</string>'
    echo '</dict></plist>'
  } >"$folder/Contents/Info.plist"
}
# seal FOLDER: seals the bundle and every bundle nested in it.
seal() {
  MARVANE_SEAL="$build/platform/codesign/marvane-seal" \
    tools/seal-bundle.sh --key "$keys/private.key" --team "$team" "$1" >/dev/null
}
# The application with its five programs, sealed and packed, installed in the root as the
# system keeps it.
tools/make-app.sh --build "$build" --key "$keys/private.key" --team "$team" "$build/app"
application="$root/Applications/Marvane.app"
mkdir -p "$root/Applications"
rm -rf "$application"
cp -a "$build/app/Marvane.app" "$application"
extension="$application/Contents/Library/SystemExtensions/in.corvella.marvane.mac.net.systemextension"
app="$(realpath "$build")/clients/Marvane.app"
lay "$app" in.corvella.marvane.mac "$build/tools/net-client/marvane-net-client"
seal "$app"
client="$app/Contents/MacOS/marvane-net-client --root $root --team-keys $keys/team-keys.json --team $team"

# The program's log stays out of the instructions below: it goes to a file of this run.
log="$root/marvane-net.log"
: >"$log"
coproc NET { exec "$extension/Contents/MacOS/marvane-net" --root "$root" \
  --dns-port "${MARVANE_DNS_PORT:-0}" --team-keys "$keys/team-keys.json" \
  --log-level "${MARVANE_LOG_LEVEL:-info}" ${MARVANE_NO_FILTER:+--no-filter} 2>>"$log"; }
pid=$NET_PID
guardian_pid=""
if [[ $(id -u) -eq 0 ]]; then
  guardian_log="$root/MarvaneGuardian.log"
  : >"$guardian_log"
  "$application/Contents/MacOS/MarvaneGuardian" --root "$root" \
    --team-keys "$keys/team-keys.json" --key-seal-keys "$keys/key-seal-keys.json" \
    --log-level "${MARVANE_LOG_LEVEL:-info}" 2>>"$guardian_log" &
  guardian_pid=$!
fi
trap 'kill -TERM "$pid" $guardian_pid 2>/dev/null || true' INT TERM

if IFS= read -r line <&"${NET[0]}"; then
  port=${line##*:}
  cat <<TEXT
$line
See it block (NXDOMAIN), then a name it lets through to this machine's resolver, whose
answer you get (without internet: SERVFAIL, nothing until dig gives up, or that resolver's
own NXDOMAIN; plain "dig debian.org" shows what it says without the proxy):
  dig @127.0.0.1 -p $port pornhub.com
  dig @127.0.0.1 -p $port blocked.example
  dig @127.0.0.1 -p $port debian.org
(dig is in the Debian package bind9-dnsutils.)
The service, through a client sealed as the main application:
  $client policy
  $client health
TEXT
  if [[ $(id -u) -ne 0 ]]; then
    echo "(run as root to use the service: it admits only root-owned, sealed programs)"
  elif [[ -z ${MARVANE_NO_FILTER:-} ]]; then
    cat <<TEXT
The content filter judges every new outbound connection of this whole machine while it runs
(MARVANE_NO_FILTER=1 runs without it). A blocked HTTPS site is reset once curl sends its hello,
an allowed one goes through (both need internet for the TCP handshake):
  curl -v https://pornhub.com
  curl -v --resolve blocked.example:443:1.1.1.1 https://blocked.example
  curl -sI https://debian.org
TEXT
  fi
  echo "Its log: $log   (follow it with: tail -f '$log')"
  if [[ -n "$guardian_pid" ]]; then
    cat <<TEXT
The guardian checks this root every minute and keeps a copy of the application. While the
sample policy's Uninstall lock holds (an hour), watch it put back a deleted one (within a
minute or two):
  rm -rf '$application'
  sleep 70; ls '$application/Contents/MacOS'
The update service, through the client sealed as the main application:
  $client update-status
Its log: $guardian_log
TEXT
  fi
  echo "Ctrl-C stops it."
else
  echo "marvane-net ended before its DNS proxy listened; the end of its log ($log):" >&2
  tail -n 20 "$log" >&2
fi

status=0
while kill -0 "$pid" 2>/dev/null; do
  wait "$pid" || status=$?
done
if [[ -n "$guardian_pid" ]]; then
  kill -TERM "$guardian_pid" 2>/dev/null || true
  wait "$guardian_pid" || true
fi
exit "$status"
