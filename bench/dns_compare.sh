#!/usr/bin/env bash
# Our DNS proxy side by side with dnsmasq and unbound, each blocking the same 1,000,000 names
# (and their subdomains) with NXDOMAIN and forwarding every other name to the same local
# upstream stub, all on loopback. For each: queries per second and the 50th/99th percentile
# latency for blocked names, allowed (forwarded) names and a mix of 90% allowed and 10% blocked
# names (dnsperf); resident memory once the list is loaded; the time from start to the first
# answer. Prints one table with the ratio of ours to each peer and writes it to
# bench/results/dns_compare-<date>.txt.
#
#   bash bench/dns_compare.sh
#
# On a fresh Debian 12 machine it installs what it needs (the build's packages, dnsperf,
# dnsmasq-base and unbound) without leaving the packaged resolver running or enabled, builds
# Release in build/bench, and runs every server itself, in the foreground, on free loopback
# ports, from config files in a temporary folder.
#
# Ours is the real program, marvane-net, on a local system root with a policy that blocks adult
# sites, the list being its built-in rule bundle signed with the build's rule key. No agent
# subscribes to its block events, so it does not look up which app asked for a blocked name (that
# is needed only to tell the agent); bench/dns_proxy_bench.sh with SYSTEM_ASKERS=1 measures the
# blocked path with that lookup. OURS=serve measures the bench server's listener and provider
# instead, which look every asker up through the kernel.
#
# Settings, from the environment: DURATION (seconds per dnsperf pass, 10), CLIENTS (8), THREADS
# (2), OUTSTANDING (queries in flight, 100), HOSTS (1000000), BUILD_DIR (build/bench), JOBS
# (compile jobs, nproc), UNBOUND_THREADS (one per core, at most 4, as our listener), OURS (net or
# serve). dnsmasq has one thread.
#
# Fairness: our proxy keeps no cache of answers, so the peers' caches are turned off too
# (dnsmasq --cache-size=0; unbound cache-max-ttl 0 and cache-max-negative-ttl 0), and every
# allowed query reaches the stub for all three. Latency percentiles are taken for all three at
# one rate per query set: half the full-speed rate of the slowest of them.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=bench/dns_bench_lib.sh
source bench/dns_bench_lib.sh
export PATH="$PATH:/usr/sbin:/sbin"

bench_read_settings
# As many as our listener takes by default: one per core, at most 4.
cores=$(nproc)
unbound_threads=${UNBOUND_THREADS:-$((cores < 4 ? cores : 4))}
ours_kind=${OURS:-net}
[[ $ours_kind == net || $ours_kind == serve ]] || { echo "OURS must be net or serve" >&2; exit 2; }

fail() {
  echo "dns_compare: $*" >&2
  exit 1
}

# ---- packages and the build ---------------------------------------------------------------------
tools/install-deps.sh
bench_install dnsperf dnsmasq-base unbound
# dnsmasq-base brings no service; unbound's package enables its own, which must not keep port 53.
if bench_newly_installed unbound; then
  bench_disable_services unbound unbound-resolvconf
fi
for tool in dnsperf dnsmasq unbound dig; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
cmake --build "$build" --target dns_proxy_bench_server marvane-net marvane-rules --parallel "$jobs"
server="$root/$build/bench/dns_proxy_bench_server"
net="$root/$build/netext/marvane-net"

# The key that signs the build's built-in rule bundle: the one the build was given, else the
# development key it made.
rules_key=$(sed -n 's/^MARVANE_RULES_KEY:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n "$rules_key" ]] || rules_key="$root/$build/netext/rules/dev-rules.key"
[[ -r "$rules_key" ]] || fail "no rule key at $rules_key"

# ---- one list for all ---------------------------------------------------------------------------
data="$root/$build/dns_compare_data"
"$server" names "$data" --hosts "$hosts" --key "$rules_key"
blocked_probe=$(awk 'NR == 1 { print $1 }' "$data/queries-blocked.txt")
allowed_probe=$(awk 'NR == 1 { print $1 }' "$data/queries-allowed.txt")

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    # A server that does not end within 5 s is killed.
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The same list in each peer's own syntax: NXDOMAIN for each name and every name under it.
awk '{ print "address=/" $1 "/" }' "$data/blocked-hosts.txt" >"$work/dnsmasq-blocked.conf"
awk '{ print "  local-zone: \"" $1 ".\" always_nxdomain" }' "$data/blocked-hosts.txt" \
  >"$work/unbound-blocked.conf"

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the servers --------------------------------------------------------------------------------
free_port() { "$server" free-port; }

"$server" stub >"$work/stub.out" 2>"$work/stub.err" &
pids+=($!)
for _ in $(seq 100); do
  grep -q '^stub ' "$work/stub.out" && break
  sleep 0.05
done
stub_port=$(awk '$1 == "stub" { print $2 }' "$work/stub.out")
[[ -n "$stub_port" ]] || fail "the upstream stub did not start: $(cat "$work/stub.err")"

declare -A port pid startup_ms rss_kib
names=(ours dnsmasq unbound)

# launch NAME PORT: starts server NAME in the background on PORT; sets pid[NAME].
launch() {
  local name=$1 p=$2
  case $name in
    ours)
      if [[ $ours_kind == net ]]; then
        local folder="$work/root/root/Library/Application Support/Marvane"
        mkdir -p "$folder" "$work/root/etc"
        chmod 700 "$folder"
        (umask 077 && echo '{"schema":"policy/v1","version":1,"blocker":{"adult":true}}' \
          >"$folder/policy.json")
        "$net" --root "$work/root" --dns-port "$p" --upstream "127.0.0.1:$stub_port" \
          --baseline "$data/bundle.mvrb" --log-level notice --no-filter \
          >"$work/ours.out" 2>"$work/ours.err" &
      else
        "$server" serve "$data" --port "$p" --upstream-port "$stub_port" --system-askers \
          >"$work/ours.out" 2>"$work/ours.err" &
      fi
      ;;
    dnsmasq)
      dnsmasq --keep-in-foreground --no-resolv --no-hosts --conf-file="$work/dnsmasq-blocked.conf" \
        --server="127.0.0.1#$stub_port" --port="$p" --listen-address=127.0.0.1 --bind-interfaces \
        --cache-size=0 --dns-forward-max=1024 --user="$(id -un)" --group="$(id -gn)" \
        --pid-file="$work/dnsmasq.pid" --log-facility=- >"$work/dnsmasq.out" 2>"$work/dnsmasq.err" &
      ;;
    unbound)
      cat >"$work/unbound.conf" <<CONF
server:
  interface: 127.0.0.1
  port: $p
  do-ip6: no
  do-daemonize: no
  username: ""
  chroot: ""
  directory: "$work"
  pidfile: "$work/unbound.pid"
  use-syslog: no
  logfile: ""
  verbosity: 0
  num-threads: $unbound_threads
  module-config: "iterator"
  do-not-query-localhost: no
  access-control: 127.0.0.0/8 allow
  cache-max-ttl: 0
  cache-max-negative-ttl: 0
  prefetch: no
  include: "$work/unbound-blocked.conf"
forward-zone:
  name: "."
  forward-addr: 127.0.0.1@$stub_port
CONF
      unbound -d -c "$work/unbound.conf" >"$work/unbound.out" 2>"$work/unbound.err" &
      ;;
  esac
  pid[$name]=$!
  pids+=("${pid[$name]}")
}

# rcode NAME PORT QUERY: the answer's status word, as dig prints it.
rcode() {
  dig +tries=1 +time=2 @127.0.0.1 -p "$2" "$3" A 2>/dev/null |
    sed -n 's/.*status: \([A-Z]*\),.*/\1/p'
}

# start NAME: starts the server, waits for its first answer (a blocked name, which must come
# back NXDOMAIN), and records the time that took from the start and the resident memory then.
start() {
  local name=$1 p before answer after
  p=$(free_port)
  port[$name]=$p
  echo "== starting $name on port $p" >&2
  before=$(date +%s%N)
  launch "$name" "$p"
  if ! answer=$("$server" probe "$p" "$blocked_probe" --pid "${pid[$name]}" --timeout 300); then
    cat "$work/$name.err" >&2
    fail "$name did not answer on port $p"
  fi
  after=$(date +%s%N)
  rss_kib[$name]=$(vm_kib "${pid[$name]}" VmRSS)
  startup_ms[$name]=$(awk -v ns=$((after - before)) 'BEGIN { printf "%.0f", ns / 1e6 }')
  [[ $answer == "answer NXDOMAIN "* ]] || fail "$name answered $blocked_probe with: $answer"
  # Subdomains of a listed name are blocked; other names are forwarded to the stub.
  local sub allowed
  sub=$(rcode "$name" "$p" "www.$blocked_probe")
  allowed=$(rcode "$name" "$p" "$allowed_probe")
  [[ $sub == NXDOMAIN ]] || fail "$name answered www.$blocked_probe with ${sub:-nothing}"
  [[ $allowed == NOERROR ]] || fail "$name answered $allowed_probe with ${allowed:-nothing}"
  echo "   first answer after ${startup_ms[$name]} ms, resident $(mib "${rss_kib[$name]}")" >&2
}

for name in "${names[@]}"; do
  start "$name"
done

# ---- dnsperf ------------------------------------------------------------------------------------
sets=(blocked allowed mix)
declare -A set_file=([blocked]=queries-blocked.txt [allowed]=queries-allowed.txt
  [mix]=queries-mix.txt)
declare -A set_title=([blocked]="blocked" [allowed]="allowed (forwarded)"
  [mix]="mix 90% allowed / 10% blocked")
declare -A qps p50 p99 lost codes set_rate
for set in "${sets[@]}"; do
  file="$data/${set_file[$set]}"
  slowest=""
  for name in "${names[@]}"; do
    bench_full_pass "$name-$set" "${port[$name]}" "$file"
    qps[$name.$set]=$m_qps
    lost[$name.$set]=$m_lost
    codes[$name.$set]=$m_codes
    if [[ $m_qps =~ ^[0-9]+$ ]] && [[ -z $slowest || $m_qps -lt $slowest ]]; then
      slowest=$m_qps
    fi
  done
  set_rate[$set]=$(half_rate "${slowest:-0}")
  for name in "${names[@]}"; do
    bench_latency_pass "$name-$set" "${port[$name]}" "$file" "${set_rate[$set]}"
    p50[$name.$set]=$m_p50
    p99[$name.$set]=$m_p99
    lost[$name.$set]="${lost[$name.$set]}/$m_rate_lost"
  done
done
# The allowed names straight to the stub: what dnsperf and the stub cost without any server.
bench_full_pass "stub-alone" "$stub_port" "$data/queries-allowed.txt"
stub_qps=$m_qps

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
declare -A rss_after process_threads
for name in "${names[@]}"; do
  kill -0 "${pid[$name]}" 2>/dev/null || fail "$name ended during the runs: $(tail -5 "$work/$name.err")"
  rss_after[$name]=$(vm_kib "${pid[$name]}" VmRSS)
  process_threads[$name]=$(awk '$1 == "Threads:" { print $2 }' "/proc/${pid[$name]}/status")
done

# ---- the table ----------------------------------------------------------------------------------
# ratio OURS PEER: ours divided by the peer's figure, or "-".
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    if (a !~ /^[0-9.]+$/ || b !~ /^[0-9.]+$/ || b + 0 == 0) { print "-"; exit }
    printf "%.2f", a / b }'
}
columns='%-40s %-6s %11s %11s %11s %9s %9s\n'
row() {
  local title=$1 better=$2 o=$3 d=$4 u=$5
  # shellcheck disable=SC2059
  printf "$columns" "$title" "$better" "$o" "$d" "$u" "$(ratio "$o" "$d")" "$(ratio "$o" "$u")"
}
kib_to_mib() { awk -v k="$1" 'BEGIN { if (k ~ /^[0-9]+$/) printf "%.1f", k / 1024; else print "-" }'; }

if [[ $ours_kind == net ]]; then
  ours_title="marvane-net (the program, its built-in bundle: the list; no agent listening, so no asking app looked up)"
else
  ours_title="the bench server's listener and provider (not the whole program; asking app of each block looked up through the kernel)"
fi
commit=$(git rev-parse --short HEAD 2>/dev/null || echo '?')
dirty=""
[[ -z $(git status --porcelain 2>/dev/null) ]] || dirty=" (working tree with changes)"
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
table=$(
  echo "DNS servers side by side, $(date -u '+%Y-%m-%d %H:%M UTC'), $commit$dirty"
  echo "machine: $(nproc) CPUs (${cpu:-unknown}), $(uname -r);" \
    "load average $load_before before, $load_after after"
  echo "list: $hosts names, each blocked with its subdomains (NXDOMAIN); allowed names forwarded" \
    "to one local stub (TTL 300), which alone answers $stub_qps qps"
  echo "ours: $ours_title; no cache"
  echo "dnsmasq $(dnsmasq --version | awk 'NR == 1 { print $3 }'): address=/name/ per name," \
    "--cache-size=0, --dns-forward-max=1024"
  echo "unbound $(unbound -V | awk 'NR == 1 { print $2 }'): local-zone always_nxdomain per name," \
    "iterator only, cache-max-ttl 0 and cache-max-negative-ttl 0 (no answers from cache)," \
    "num-threads $unbound_threads"
  echo "threads in each process (all of them, not only those serving DNS): ours" \
    "${process_threads[ours]}, dnsmasq ${process_threads[dnsmasq]}, unbound ${process_threads[unbound]}"
  echo "dnsperf over UDP on loopback: $duration s per pass, $clients clients, $threads threads," \
    "$outstanding outstanding; qps at full speed; p50/p99 at one rate for all three per set" \
    "(blocked ${set_rate[blocked]}, allowed ${set_rate[allowed]}, mix ${set_rate[mix]} qps)"
  echo "start: from exec to the first answer (NXDOMAIN for a listed name), polled over UDP every 5 ms;" \
    "memory: VmRSS at that moment"
  echo
  # shellcheck disable=SC2059
  printf "$columns" "figure" "better" "ours" "dnsmasq" "unbound" "ours/dnsm" "ours/unb"
  for set in "${sets[@]}"; do
    row "${set_title[$set]}: qps" higher "${qps[ours.$set]}" "${qps[dnsmasq.$set]}" \
      "${qps[unbound.$set]}"
    row "${set_title[$set]}: p50 ms" lower "${p50[ours.$set]}" "${p50[dnsmasq.$set]}" \
      "${p50[unbound.$set]}"
    row "${set_title[$set]}: p99 ms" lower "${p99[ours.$set]}" "${p99[dnsmasq.$set]}" \
      "${p99[unbound.$set]}"
  done
  row "resident memory after loading, MiB" lower "$(kib_to_mib "${rss_kib[ours]}")" \
    "$(kib_to_mib "${rss_kib[dnsmasq]}")" "$(kib_to_mib "${rss_kib[unbound]}")"
  row "resident memory after the runs, MiB" lower "$(kib_to_mib "${rss_after[ours]}")" \
    "$(kib_to_mib "${rss_after[dnsmasq]}")" "$(kib_to_mib "${rss_after[unbound]}")"
  row "start to first answer, ms" lower "${startup_ms[ours]}" "${startup_ms[dnsmasq]}" \
    "${startup_ms[unbound]}"
  echo
  echo "queries lost (full speed/latency pass) and answers at full speed:"
  for set in "${sets[@]}"; do
    for name in "${names[@]}"; do
      printf '  %-8s %-30s lost %-9s %s\n' "$name" "${set_title[$set]}" "${lost[$name.$set]}" \
        "${codes[$name.$set]}"
    done
  done
)

echo
echo "$table"
mkdir -p "$root/bench/results"
result="$root/bench/results/dns_compare-$(date -u '+%Y-%m-%d-%H%M').txt"
echo "$table" >"$result"
echo
echo "written to ${result#"$root"/}"
