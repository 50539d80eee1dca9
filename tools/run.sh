#!/usr/bin/env bash
# Runs the network extension locally: installs what the build needs, builds marvane-net
# (Release, no sanitizers) in build/run, lays a local system root with a sample policy
# (adult blocking on, the site "blocked.example" blocked) and starts the extension's DNS proxy
# on a loopback port. Ctrl-C stops it.
#
#   tools/run.sh [ROOT]      ROOT: the local system root (build/run/root by default)
#   MARVANE_DNS_PORT=N       the proxy's port (a free one by default)
#   MARVANE_JOBS=N           parallel compile jobs (all processors by default)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

build=build/run
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DMARVANE_SANITIZE=OFF -DMARVANE_TESTS=OFF -DMARVANE_BENCH=OFF >/dev/null
cmake --build "$build" --target marvane-net --parallel "${MARVANE_JOBS:-$(nproc)}"

root=$(realpath -m "${1:-$build/root}")
folder="$root/root/Library/Application Support/Marvane"
mkdir -p "$folder" "$root/etc"
chmod 700 "$folder"
# The extension forwards what it does not answer to the machine's own resolver.
if [[ -r /etc/resolv.conf ]]; then
  cp /etc/resolv.conf "$root/etc/resolv.conf"
fi
if [[ ! -e "$folder/policy.json" ]]; then
  (umask 077 && cat >"$folder/policy.json.tmp" <<'JSON'
{"schema":"policy/v1","version":1,"blocker":{"adult":true},"lists":{"sites":["blocked.example"]}}
JSON
  )
  mv -f "$folder/policy.json.tmp" "$folder/policy.json"
  echo "sample policy written to $folder/policy.json"
else
  echo "keeping the policy of an earlier run in $folder (delete the folder to start afresh)"
fi

coproc NET { exec "$build/netext/marvane-net" --root "$root" --dns-port "${MARVANE_DNS_PORT:-0}" \
  --log-level "${MARVANE_LOG_LEVEL:-info}"; }
pid=$NET_PID
trap 'kill -TERM "$pid" 2>/dev/null || true' INT TERM

if IFS= read -r line <&"${NET[0]}"; then
  port=${line##*:}
  cat <<TEXT
$line
See it block (NXDOMAIN), then a name it lets through:
  dig @127.0.0.1 -p $port pornhub.com
  dig @127.0.0.1 -p $port blocked.example
  dig @127.0.0.1 -p $port debian.org
(dig is in the Debian package bind9-dnsutils.) Ctrl-C stops it.
TEXT
fi

status=0
while kill -0 "$pid" 2>/dev/null; do
  wait "$pid" || status=$?
done
exit "$status"
