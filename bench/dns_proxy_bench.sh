#!/usr/bin/env bash
# The DNS proxy under load, measured with dnsperf: queries per second and latency for blocked
# names, for allowed (forwarded) names and for a mix of 90% allowed and 10% blocked names (also
# over TCP),
# through the listener judging by a bundle of 1,000,000 listed hosts, with a local upstream stub
# behind it. Prints one table and writes it to bench/results/dns_proxy-<date>.txt.
#
#   bash bench/dns_proxy_bench.sh
#
# Each query set gets two passes: one at full speed (queries per second, dnsperf's average
# latency under saturation) and one at half that rate with every answer's latency recorded
# (-v), from which the 50th and 99th percentiles are taken; dnsperf prints no percentiles itself.
# Settings, from the environment: DURATION (seconds per pass, 10), CLIENTS (8), THREADS (2),
# OUTSTANDING (queries in flight, 100), HOSTS (1000000), BUILD_DIR (build/bench), JOBS (nproc),
# SYSTEM_ASKERS=1 (look up the asking app of each blocked query through the kernel, as the
# product does, instead of taking it as unknown).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=bench/dns_bench_lib.sh
source bench/dns_bench_lib.sh

bench_read_settings

# ---- tools and the build ----------------------------------------------------------------------
tools/install-deps.sh
bench_install dnsperf

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON
cmake --build "$build" --target dns_proxy_bench_server --parallel "$jobs"
server="$root/$build/bench/dns_proxy_bench_server"

# ---- names, bundle and query files ------------------------------------------------------------
data="$root/$build/dns_proxy_data"
"$server" names "$data" --hosts "$hosts"

work=$(mktemp -d)
server_pid=""
cleanup() {
  if [[ -n "$server_pid" ]] && kill -0 "$server_pid" 2>/dev/null; then
    kill -TERM "$server_pid"
    wait "$server_pid" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the server -------------------------------------------------------------------------------
server_flags=()
askers="the asking app taken as unknown"
if [[ ${SYSTEM_ASKERS:-0} == 1 ]]; then
  server_flags=(--system-askers)
  askers="the asking app of each block looked up through the kernel"
fi
"$server" serve "$data" "${server_flags[@]}" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
for _ in $(seq 1 1200); do
  grep -q '^ready ' "$work/server.out" && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    cat "$work/server.err" >&2
    echo "the bench server ended before it was ready" >&2
    exit 1
  fi
  sleep 0.1
done
grep -q '^ready ' "$work/server.out" || { echo "the bench server was not ready in 120 s" >&2; exit 1; }

field() { awk -v key="$1" '$1 == key { value = $2 } END { print value }' "$2"; }
port=$(field ready "$work/server.out")
upstream=$(field upstream "$work/server.out")
startup_ms=$(field startup-ms "$work/server.out")
rss_kib=$(awk '$1 == "rss-kib" { print $2; exit }' "$work/server.out")
peak_kib=$(field peak-rss-kib "$work/server.out")

# ---- dnsperf ----------------------------------------------------------------------------------
rows=()
# measure NAME PORT FILE [more dnsperf options]
measure() {
  local name=$1
  shift
  bench_measure "$(tr -c 'A-Za-z0-9\n' '_' <<<"$name")" "$@"
  rows+=("$(printf '%-34s %9s %9s %6s | %8s %8s %8s %6s | %s' "$name" "$m_qps" "$m_avg_ms" \
    "$m_lost" "$m_rate" "$m_p50" "$m_p99" "$m_rate_lost" "$m_codes")")
}

measure "blocked" "$port" "$data/queries-blocked.txt"
measure "allowed (forwarded)" "$port" "$data/queries-allowed.txt"
measure "mix: 90% allowed, 10% blocked" "$port" "$data/queries-mix.txt"
measure "mix over TCP" "$port" "$data/queries-mix.txt" -m tcp
# The same allowed names straight to the stub: what dnsperf and the stub cost without the proxy.
measure "allowed, stub alone (no proxy)" "$upstream" "$data/queries-allowed.txt"

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

kill -TERM "$server_pid"
wait "$server_pid" || true
server_pid=""
rss_after_kib=$(awk '$1 == "rss-kib" { value = $2 } END { print value }' "$work/server.out")
blocks=$(field blocks "$work/server.out")

# ---- the table --------------------------------------------------------------------------------
table=$(
  echo "DNS proxy benchmark, $(date -u '+%Y-%m-%d %H:%M UTC'), $(git rev-parse --short HEAD 2>/dev/null || echo '?')"
  echo "machine: $(nproc) CPUs, $(uname -r); load average $load_before before, $load_after after"
  echo "bundle: $hosts listed hosts (each with its subdomains) and 1000 keyword rules;" \
    "start to ready ${startup_ms} ms;" \
    "resident memory $(mib "$rss_kib") after loading (peak $(mib "$peak_kib"))," \
    "$(mib "$rss_after_kib") after the runs; blocks recorded $blocks"
  echo "dnsperf over UDP (TCP where said) on loopback: $duration s per pass, $clients clients, $threads threads," \
    "$outstanding queries outstanding; latency pass at half the full-speed rate; $askers"
  echo
  printf '%-34s %9s %9s %6s | %8s %8s %8s %6s | %s\n' "queries" "qps" "avg ms" "lost" \
    "rate" "p50 ms" "p99 ms" "lost" "answers (full speed)"
  printf '%s\n' "${rows[@]}"
)

echo
echo "$table"
mkdir -p "$root/bench/results"
result="$root/bench/results/dns_proxy-$(date -u '+%Y-%m-%d-%H%M').txt"
echo "$table" >"$result"
echo
echo "written to ${result#"$root"/}"
