#!/usr/bin/env bash
# Our DNS proxy side by side with dnsmasq, unbound and dnsdist, each blocking the same 1,000,000
# names (and their subdomains) with NXDOMAIN and forwarding every other name to the same local
# upstream stub, all on loopback. For each, over UDP and over TCP: queries per second and the
# 50th/99th percentile latency for blocked names, allowed (forwarded) names and a mix of 90%
# allowed and 10% blocked names (dnsperf); resident memory once the list is loaded and after the
# runs; the time from start to the first answer. The whole comparison runs RUNS times (3), each
# time with every server started afresh, and the table gives the median of the runs with the
# ratio of ours to each peer, then the spread (lowest and highest) of every figure. Written to
# bench/results/dns_compare-<date>.txt.
#
#   bash bench/dns_compare.sh
#
# On a fresh Debian 12 machine it installs what it needs (the build's packages, dnsperf,
# dnsmasq-base, unbound and dnsdist) without leaving a packaged resolver running or enabled,
# builds Release in build/bench, and runs every server itself, in the foreground, on free
# loopback ports, from config files in a temporary folder. As root, the servers and dnsperf run
# in a network namespace of the script's own holding only loopback, so nothing any server does
# (ours asks the family resolvers about new names) leaves the machine; the family checks then
# find no network and ask nobody, for ours as for a machine offline.
#
# Ours is the real program, marvane-net, on a local system root with a policy that blocks adult
# sites, the list being its built-in rule bundle signed with the build's rule key. No agent
# subscribes to its block events, so it does not look up which app asked for a blocked name (that
# is needed only to tell the agent); bench/dns_proxy_bench.sh with SYSTEM_ASKERS=1 measures the
# blocked path with that lookup. OURS=serve measures the bench server's listener and provider
# instead, which look every asker up through the kernel.
#
# Settings, from the environment: RUNS (3), DURATION (seconds per dnsperf pass, 10), CLIENTS (8),
# THREADS (2), OUTSTANDING (queries in flight, 100), HOSTS (1000000), BUILD_DIR (build/bench),
# JOBS (compile jobs, nproc), LISTENERS (listener threads of unbound and dnsdist: one per core, at
# most 4, as ours), PROTOCOLS ("udp tcp"), OURS (net or serve), BUSY (0: processes that keep a
# core busy each beside every pass, the same load beside every server in turn, so that the ratios
# of a busy host are taken side by side; "cores" for one per core). dnsmasq has one thread.
#
# Fairness: our proxy keeps no cache of answers, so the peers' caches are off too (dnsmasq
# --cache-size=0; unbound cache-max-ttl 0 and cache-max-negative-ttl 0; dnsdist has no packet
# cache unless one is set), and every allowed query reaches the stub for all. Latency
# percentiles are taken for all at one rate per query set and protocol: half the full-speed rate
# of the slowest of them in that run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# shellcheck source=bench/dns_bench_lib.sh
source bench/dns_bench_lib.sh
export PATH="$PATH:/usr/sbin:/sbin"

bench_read_settings
# As many as our listener takes by default: one per core, at most 4.
cores=$(nproc)
listeners=${LISTENERS:-${UNBOUND_THREADS:-$((cores < 4 ? cores : 4))}}
runs=${RUNS:-3}
read -r -a protocols <<<"${PROTOCOLS:-udp tcp}"
ours_kind=${OURS:-net}
[[ $ours_kind == net || $ours_kind == serve ]] || { echo "OURS must be net or serve" >&2; exit 2; }

fail() {
  echo "dns_compare: $*" >&2
  exit 1
}

# ---- packages and the build ---------------------------------------------------------------------
# Inside the namespace (below) everything is in place already, and there is no network to fetch.
if [[ -z ${DNS_COMPARE_INSIDE:-} ]]; then
  tools/install-deps.sh
  bench_install dnsperf dnsmasq-base unbound dnsdist
  # dnsmasq-base brings no service; unbound's and dnsdist's packages enable their own, which
  # must not keep port 53.
  if bench_newly_installed unbound; then
    bench_disable_services unbound unbound-resolvconf
  fi
  if bench_newly_installed dnsdist; then
    bench_disable_services dnsdist
  fi
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
    -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
  cmake --build "$build" --target dns_proxy_bench_server marvane-net marvane-rules --parallel "$jobs"
fi
for tool in dnsperf dnsmasq unbound dnsdist dig; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done
server="$root/$build/bench/dns_proxy_bench_server"
net="$root/$build/netext/marvane-net"

# The key that signs the build's built-in rule bundle: the one the build was given, else the
# development key it made.
rules_key=$(sed -n 's/^MARVANE_RULES_KEY:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n "$rules_key" ]] || rules_key="$root/$build/netext/rules/dev-rules.key"
[[ -r "$rules_key" ]] || fail "no rule key at $rules_key"

# ---- one list for all ---------------------------------------------------------------------------
data="$root/$build/dns_compare_data"
if [[ -z ${DNS_COMPARE_INSIDE:-} ]]; then
  "$server" names "$data" --hosts "$hosts" --key "$rules_key"
  # The rest in a network namespace holding only loopback, when the machine lets us make one.
  if [[ $(id -u) -eq 0 ]] && command -v unshare >/dev/null && unshare -n true 2>/dev/null; then
    exec unshare -n -- env DNS_COMPARE_INSIDE=1 "$BASH" "$0" "$@"
  fi
  echo "dns_compare: not root, or no network namespace: running on the machine's loopback" >&2
elif [[ $(ip -o link show lo 2>/dev/null) != *"UP"* ]]; then
  ip link set lo up
fi
namespace=$([[ -n ${DNS_COMPARE_INSIDE:-} ]] && echo "in a network namespace of its own (loopback only)" || echo "on the machine's loopback")
blocked_probe=$(awk 'NR == 1 { print $1 }' "$data/queries-blocked.txt")
allowed_probe=$(awk 'NR == 1 { print $1 }' "$data/queries-allowed.txt")

work=$(mktemp -d)
pids=()
# reap PID: waits for the process to end after its TERM; one that does not end within 5 s is
# killed.
reap() {
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    reap "$pid"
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

# The stub serves with as many threads as the servers listen with: over TCP ours opens a
# connection to it per query, which a stub of fewer threads would hold back before ours.
"$server" stub --threads "$listeners" >"$work/stub.out" 2>"$work/stub.err" &
pids+=($!)
for _ in $(seq 100); do
  grep -q '^stub ' "$work/stub.out" && break
  sleep 0.05
done
stub_port=$(awk '$1 == "stub" { print $2 }' "$work/stub.out")
[[ -n "$stub_port" ]] || fail "the upstream stub did not start: $(cat "$work/stub.err")"

# dnsdist as a user would set it up for the job: the list as one suffix set answered NXDOMAIN,
# every other name to the stub, a listener thread per listening socket (SO_REUSEPORT, as ours),
# no packet cache, no health checks worth the name, and no security poll (a DNS query of its own
# to the outside).
{
  echo 'setSecurityPollSuffix("")'
  echo 'setLocal("127.0.0.1:PORT", {reusePort=true})'
  echo "for _ = 2, $listeners do addLocal(\"127.0.0.1:PORT\", {reusePort=true}) end"
  echo "newServer({address=\"127.0.0.1:$stub_port\", checkInterval=3600, sockets=$listeners})"
  echo 'local blocked = newSuffixMatchNode()'
  echo "for name in io.lines(\"$data/blocked-hosts.txt\") do blocked:add(name) end"
  echo 'addAction(SuffixMatchNodeRule(blocked), RCodeAction(DNSRCode.NXDOMAIN))'
} >"$work/dnsdist.template"

names=(ours dnsmasq unbound dnsdist)
declare -A port pid

# launch NAME PORT: starts server NAME in the background on PORT; sets pid[NAME].
launch() {
  local name=$1 p=$2
  case $name in
    ours)
      if [[ $ours_kind == net ]]; then
        local folder="$work/root/root/Library/Application Support/Marvane"
        rm -rf "$work/root"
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
  num-threads: $listeners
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
    dnsdist)
      sed "s/PORT/$p/g" "$work/dnsdist.template" >"$work/dnsdist.conf"
      dnsdist --supervised --disable-syslog -C "$work/dnsdist.conf" \
        >"$work/dnsdist.out" 2>"$work/dnsdist.err" &
      ;;
  esac
  pid[$name]=$!
  pids+=("${pid[$name]}")
}

# halt NAME: ends the server (TERM, then KILL after 5 s).
halt() {
  kill -TERM "${pid[$1]}" 2>/dev/null || true
  reap "${pid[$1]}"
}

# rcode NAME PORT QUERY [+tcp]: the answer's status word, as dig prints it.
rcode() {
  dig +tries=1 +time=2 ${4:-} @127.0.0.1 -p "$2" "$3" A 2>/dev/null |
    sed -n 's/.*status: \([A-Z]*\),.*/\1/p'
}

# Every figure of every run, as fig[RUN.NAME.KEY].
declare -A fig

# start RUN NAME: starts the server, waits for its first answer (a blocked name, which must come
# back NXDOMAIN), and records the time that took from the start and the resident memory then.
start() {
  local run=$1 name=$2 p before answer after
  p=$(free_port)
  port[$name]=$p
  echo "== run $run: starting $name on port $p" >&2
  before=$(date +%s%N)
  launch "$name" "$p"
  if ! answer=$("$server" probe "$p" "$blocked_probe" --pid "${pid[$name]}" --timeout 300); then
    cat "$work/$name.err" >&2
    fail "$name did not answer on port $p"
  fi
  after=$(date +%s%N)
  fig[$run.$name.rss]=$(vm_kib "${pid[$name]}" VmRSS)
  fig[$run.$name.start]=$(awk -v ns=$((after - before)) 'BEGIN { printf "%.0f", ns / 1e6 }')
  [[ $answer == "answer NXDOMAIN "* ]] || fail "$name answered $blocked_probe with: $answer"
  # Subdomains of a listed name are blocked; other names are forwarded to the stub; so over TCP.
  local sub allowed over_tcp
  sub=$(rcode "$name" "$p" "www.$blocked_probe")
  allowed=$(rcode "$name" "$p" "$allowed_probe")
  over_tcp=$(rcode "$name" "$p" "$blocked_probe" +tcp)
  [[ $sub == NXDOMAIN ]] || fail "$name answered www.$blocked_probe with ${sub:-nothing}"
  [[ $allowed == NOERROR ]] || fail "$name answered $allowed_probe with ${allowed:-nothing}"
  [[ $over_tcp == NXDOMAIN ]] || fail "$name answered $blocked_probe over TCP with ${over_tcp:-nothing}"
  echo "   first answer after ${fig[$run.$name.start]} ms, resident $(mib "${fig[$run.$name.rss]}")" >&2
}

# The background load of a busy run: BUSY processes spinning beside each pass, started afresh for
# every server so that each meets the same load.
busy=${BUSY:-0}
[[ $busy == cores ]] && busy=$(nproc)
[[ $busy =~ ^[0-9]+$ ]] || fail "BUSY must be a number or cores"
busy_pids=()
busy_start() {
  local n
  for ((n = 0; n < busy; n++)); do
    bash -c 'while :; do :; done' &
    busy_pids+=("$!")
    pids+=("$!")
  done
}
busy_stop() {
  local pid
  for pid in "${busy_pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  busy_pids=()
}

sets=(blocked allowed mix)
declare -A set_file=([blocked]=queries-blocked.txt [allowed]=queries-allowed.txt
  [mix]=queries-mix.txt)
declare -A set_title=([blocked]="blocked" [allowed]="allowed (forwarded)"
  [mix]="mix 90% allowed / 10% blocked")
declare -A lost codes rates

# measure RUN: every server started, every query set over every protocol, every server ended.
measure() {
  local run=$1 name set proto file slowest key
  for name in "${names[@]}"; do
    start "$run" "$name"
  done
  for proto in "${protocols[@]}"; do
    for set in "${sets[@]}"; do
      file="$data/${set_file[$set]}"
      key="$proto.$set"
      slowest=""
      for name in "${names[@]}"; do
        busy_start
        bench_full_pass "$run-$name-$proto-$set" "${port[$name]}" "$file" -m "$proto"
        busy_stop
        fig[$run.$name.$key.qps]=$m_qps
        lost[$run.$name.$key]=$m_lost
        [[ $run == 1 ]] && codes[$name.$key]=$m_codes
        if [[ $m_qps =~ ^[0-9]+$ ]] && [[ -z $slowest || $m_qps -lt $slowest ]]; then
          slowest=$m_qps
        fi
      done
      rates[$run.$key]=$(half_rate "${slowest:-0}")
      for name in "${names[@]}"; do
        busy_start
        bench_latency_pass "$run-$name-$proto-$set" "${port[$name]}" "$file" "${rates[$run.$key]}" \
          -m "$proto"
        busy_stop
        fig[$run.$name.$key.p50]=$m_p50
        fig[$run.$name.$key.p99]=$m_p99
        lost[$run.$name.$key]="${lost[$run.$name.$key]}/$m_rate_lost"
      done
    done
  done
  for name in "${names[@]}"; do
    kill -0 "${pid[$name]}" 2>/dev/null ||
      fail "$name ended during the runs: $(tail -5 "$work/$name.err")"
    fig[$run.$name.rssAfter]=$(vm_kib "${pid[$name]}" VmRSS)
    fig[$run.$name.threads]=$(awk '$1 == "Threads:" { print $2 }' "/proc/${pid[$name]}/status")
    halt "$name"
  done
  # The allowed names straight to the stub: what dnsperf and the stub cost without any server.
  bench_full_pass "$run-stub-alone" "$stub_port" "$data/queries-allowed.txt"
  fig[$run.stub.qps]=$m_qps
  # One query at a time over a TCP connection of its own, reset once answered, as ours asks the
  # resolver for every forwarded TCP query (the others keep one connection, or ask over UDP):
  # what that way costs by itself.
  local probe
  probe=$("$server" tcp-probe "$stub_port" --queries 2000 2>/dev/null || true)
  fig[$run.tcpprobe.tcp.p50]=$(awk '$1 == "tcp-probe" { print $2 }' <<<"$probe")
  fig[$run.tcpprobe.tcp.p99]=$(awk '$1 == "tcp-probe" { print $3 }' <<<"$probe")
}

for ((run = 1; run <= runs; run++)); do
  measure "$run"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the table ----------------------------------------------------------------------------------
# figures KEY NAME: the figure of every run, one per line.
figures() {
  local r
  for ((r = 1; r <= runs; r++)); do echo "${fig[$r.$2.$1]:--}"; done
}
# median KEY NAME, spread KEY NAME: of the runs' figures ("-" when a run gave none).
median() {
  local values
  values=$(figures "$1" "$2")
  grep -qv '^[0-9.][0-9.]*$' <<<"$values" && { echo "-"; return; }
  # Milliseconds keep three decimals; counts are whole.
  sort -g <<<"$values" | awk -v ms="$([[ $1 == *.p50 || $1 == *.p99 ]] && echo 1)" '
    { v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    if (ms) printf "%.3f\n", m; else printf "%.0f\n", m }'
}
spread() {
  local values
  values=$(figures "$1" "$2")
  grep -qv '^[0-9.][0-9.]*$' <<<"$values" && { echo "-"; return; }
  sort -g <<<"$values" | awk 'NR == 1 { low = $1 } { high = $1 } END { print low "-" high }'
}
kib_to_mib() { awk -v k="$1" 'BEGIN { if (k ~ /^[0-9.]+$/) printf "%.1f", k / 1024; else print "-" }'; }
# ratio OURS PEER: ours divided by the peer's figure, or "-".
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN {
    if (a !~ /^[0-9.]+$/ || b !~ /^[0-9.]+$/ || b + 0 == 0) { print "-"; exit }
    printf "%.2f", a / b }'
}

columns='%-42s %-6s %9s %9s %9s %9s %7s %7s %7s\n'
spread_columns='%-42s %17s %17s %17s %17s\n'
# row TITLE BETTER KEY [mib]: the medians and ratios of one figure.
row() {
  local title=$1 better=$2 key=$3 unit=${4:-} name values=()
  for name in "${names[@]}"; do
    local m
    m=$(median "$key" "$name")
    [[ $unit == mib ]] && m=$(kib_to_mib "$m")
    values+=("$m")
  done
  # shellcheck disable=SC2059
  printf "$columns" "$title" "$better" "${values[@]}" "$(ratio "${values[0]}" "${values[1]}")" \
    "$(ratio "${values[0]}" "${values[2]}")" "$(ratio "${values[0]}" "${values[3]}")"
}
spread_row() {
  local title=$1 key=$2 unit=${3:-} name values=()
  for name in "${names[@]}"; do
    local s
    s=$(spread "$key" "$name")
    if [[ $unit == mib && $s != - ]]; then
      s="$(kib_to_mib "${s%-*}")-$(kib_to_mib "${s#*-}")"
    fi
    values+=("$s")
  done
  # shellcheck disable=SC2059
  printf "$spread_columns" "$title" "${values[@]}"
}
# each_figure FUNCTION: calls it with title, better and key of every figure in order.
each_figure() {
  local proto set
  for proto in "${protocols[@]}"; do
    for set in "${sets[@]}"; do
      "$1" "$proto ${set_title[$set]}: qps" higher "$proto.$set.qps"
      "$1" "$proto ${set_title[$set]}: p50 ms" lower "$proto.$set.p50"
      "$1" "$proto ${set_title[$set]}: p99 ms" lower "$proto.$set.p99"
    done
  done
  "$1" "resident memory after loading, MiB" lower rss mib
  "$1" "resident memory after the runs, MiB" lower rssAfter mib
  "$1" "start to first answer, ms" lower start
}
spread_of() { spread_row "$1" "$3" "${4:-}"; }

if [[ $ours_kind == net ]]; then
  ours_title="marvane-net (the program, its built-in bundle: the list; no agent listening, so no asking app looked up)"
else
  ours_title="the bench server's listener and provider (not the whole program; asking app of each block looked up through the kernel)"
fi
commit=$(git rev-parse --short HEAD 2>/dev/null || echo '?')
dirty=""
[[ -z $(git status --porcelain 2>/dev/null) ]] || dirty=" (working tree with changes)"
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
rate_list() {
  local proto set out=""
  for proto in "${protocols[@]}"; do
    for set in "${sets[@]}"; do
      local r values=""
      for ((r = 1; r <= runs; r++)); do values+="${values:+/}${rates[$r.$proto.$set]}"; done
      out+="${out:+, }$proto $set $values"
    done
  done
  echo "$out"
}
table=$(
  echo "DNS servers side by side, $(date -u '+%Y-%m-%d %H:%M UTC'), $commit$dirty"
  echo "machine: $(nproc) CPUs (${cpu:-unknown}), $(uname -r);" \
    "load average $load_before before, $load_after after; $namespace"
  echo "list: $hosts names, each blocked with its subdomains (NXDOMAIN); allowed names forwarded" \
    "to one local stub (TTL 300), which alone answers $(median qps stub | sed 's/^-$/?/') qps" \
    "(median; dnsperf against the stub alone); a query over a TCP connection of its own to the" \
    "stub, one at a time, takes p50 $(median tcp.p50 tcpprobe) ms and p99 $(median tcp.p99 tcpprobe) ms" \
    "from connecting to the answer (what ours pays upstream for each forwarded TCP query)"
  echo "ours: $ours_title; no cache"
  echo "dnsmasq $(dnsmasq --version | awk 'NR == 1 { print $3 }'): address=/name/ per name," \
    "--cache-size=0, --dns-forward-max=1024, one thread"
  echo "unbound $(unbound -V | awk 'NR == 1 { print $2 }'): local-zone always_nxdomain per name," \
    "iterator only, cache-max-ttl 0 and cache-max-negative-ttl 0 (no answers from cache)," \
    "num-threads $listeners"
  echo "dnsdist $(dnsdist --version 2>/dev/null | awk 'NR == 1 { print $2 }'): one SuffixMatchNode of" \
    "the names with RCodeAction(NXDOMAIN), the stub as its one server, no packet cache," \
    "$listeners listeners with SO_REUSEPORT"
  echo "threads in each process (all of them, not only those serving DNS), run 1: ours" \
    "${fig[1.ours.threads]}, dnsmasq ${fig[1.dnsmasq.threads]}, unbound ${fig[1.unbound.threads]}," \
    "dnsdist ${fig[1.dnsdist.threads]}"
  echo "dnsperf over ${protocols[*]} on loopback: $duration s per pass, $clients clients, $threads" \
    "threads, $outstanding outstanding; qps at full speed; p50/p99 at one rate for all per set," \
    "protocol and run (queries per second: $(rate_list))"
  echo "start: from exec to the first answer (NXDOMAIN for a listed name), polled over UDP every" \
    "5 ms; memory: VmRSS at that moment"
  if ((busy > 0)); then
    echo "busy: $busy processes spinning beside every pass of every server (the same load for each)"
  fi
  echo "$runs runs, every server started afresh in each; the medians of the runs:"
  echo
  # shellcheck disable=SC2059
  printf "$columns" "figure" "better" "ours" "dnsmasq" "unbound" "dnsdist" "/dnsm" "/unb" "/dnsd"
  each_figure row
  echo
  echo "spread of the $runs runs (lowest-highest):"
  # shellcheck disable=SC2059
  printf "$spread_columns" "figure" "ours" "dnsmasq" "unbound" "dnsdist"
  each_figure spread_of
  echo
  echo "queries lost (full speed/latency pass, per run) and answers at full speed (run 1):"
  for proto in "${protocols[@]}"; do
    for set in "${sets[@]}"; do
      for name in "${names[@]}"; do
        losses=""
        for ((r = 1; r <= runs; r++)); do losses+="${losses:+ }${lost[$r.$name.$proto.$set]}"; done
        printf '  %-8s %-4s %-30s lost %-20s %s\n' "$name" "$proto" "${set_title[$set]}" \
          "$losses" "${codes[$name.$proto.$set]}"
      done
    done
  done
)

echo
echo "$table"
mkdir -p "$root/bench/results"
kind=""
((busy == 0)) || kind="-busy"
result="$root/bench/results/dns_compare$kind-$(date -u '+%Y-%m-%d-%H%M').txt"
echo "$table" >"$result"
echo
echo "written to ${result#"$root"/}"
