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

build=${BUILD_DIR:-build/bench}
duration=${DURATION:-10}
clients=${CLIENTS:-8}
threads=${THREADS:-2}
outstanding=${OUTSTANDING:-100}
hosts=${HOSTS:-1000000}
jobs=${JOBS:-$(nproc)}

# ---- tools and the build ----------------------------------------------------------------------
tools/install-deps.sh
if ! command -v dnsperf >/dev/null 2>&1; then
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  echo "installing: dnsperf" >&2
  if ! "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends dnsperf; then
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends dnsperf
  fi
fi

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
# dnsperf PORT FILE OUT [more options]
dnsperf_run() {
  local target=$1 file=$2 out=$3
  shift 3
  dnsperf -s 127.0.0.1 -p "$target" -d "$file" -l "$duration" -c "$clients" -T "$threads" \
    -q "$outstanding" "$@" >"$out" 2>&1 || true
}

qps_of() { awk '/Queries per second:/ { printf "%.0f", $4 }' "$1"; }
# The first average is the queries'; over TCP a second one follows for the connections.
avg_ms_of() { awk '/Average Latency \(s\):/ { printf "%.3f", $4 * 1000; exit }' "$1"; }
lost_of() { awk '/Queries lost:/ { print $3 }' "$1"; }
codes_of() {
  awk '/Response codes:/ { sub(/.*Response codes: */, ""); gsub(/ \(/, " "); gsub(/\)/, "");
       print }' "$1"
}

# percentile SORTED_FILE P: the P-th percentile of the latencies (seconds) in ms, nearest rank.
percentile() {
  local n
  n=$(wc -l <"$1")
  if ((n == 0)); then
    echo "-"
    return
  fi
  awk -v n="$n" -v p="$2" 'NR == int((n * p + 99) / 100) { printf "%.3f", $1 * 1000; exit }' "$1"
}

rows=()
# measure NAME PORT FILE [more dnsperf options]
measure() {
  local name=$1 target=$2 file=$3 fast="$work/$1.fast" slow="$work/$1.slow"
  local qps rate sorted="$work/$1.latencies"
  shift 3
  echo "== $name: full speed" >&2
  dnsperf_run "$target" "$file" "$fast" "$@"
  qps=$(qps_of "$fast")
  rate=$(( ${qps:-0} / 2 ))
  ((rate >= 100)) || rate=100
  echo "== $name: $rate queries per second, every latency recorded" >&2
  dnsperf_run "$target" "$file" "$slow" "$@" -Q "$rate" -v
  # Answered queries: "> RCODE NAME TYPE SECONDS"; timeouts carry no time.
  awk '$1 == ">" && $2 != "T" && $NF ~ /^[0-9.]+$/ { print $NF }' "$slow" | sort -g >"$sorted"
  rows+=("$(printf '%-34s %9s %9s %6s | %8s %8s %8s %6s | %s' "$name" "${qps:--}" \
    "$(avg_ms_of "$fast")" "$(lost_of "$fast")" "$rate" "$(percentile "$sorted" 50)" \
    "$(percentile "$sorted" 99)" "$(lost_of "$slow")" "$(codes_of "$fast")")")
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
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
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
