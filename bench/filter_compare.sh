#!/usr/bin/env bash
# The content filter side by side with OpenSnitch (Debian's opensnitch, an application firewall
# on the same kernel packet queue). Each runs in a network namespace of its own (loopback only,
# and a mount namespace for OpenSnitch's configuration folder), one at a time, with the same
# local servers (bench/filter_compare_tool serve: a DNS server answering every name with an
# address of its own, and servers on ports 443 and 80 that answer the first bytes of a
# connection with one byte) and an equivalent rule set: the thousand names "blocked-<i>.example"
# blocked, every other name allowed. In the same namespace the connections are first measured
# with no filter at all, then with the filter. Figures: the time of a new TLS connection
# (connect, a ClientHello with the name, to the server's first byte; to the reset or refusal
# for a blocked name) for allowed and blocked names, p50 and p99, and what the filter adds to it
# against no filter, and against a baseline taken in the same moments (with the filter running,
# every other allowed connection is made with a group the filter lets pass untouched), which a
# busy host slows alike; new connections per second under load (16 clients); the filter
# process's resident memory after the runs; and what happens to connections once the filter process is
# killed (SIGKILL): both should fail open. The whole comparison runs RUNS times (3); the table
# gives medians with the ratio of ours to OpenSnitch, then the spread (lowest and highest).
# Written to bench/results/filter_compare-<date>.txt.
#
#   bash bench/filter_compare.sh
#
# It needs root (network namespaces, the packet queue). On a fresh Debian 12 machine it installs
# what it needs (the build's packages, opensnitch and iptables, without leaving OpenSnitch's
# service running or enabled), and builds Release in build/bench.
#
# Ours is the real program, marvane-net, on a local system root with a policy that blocks adult
# sites, its built-in rule bundle listing the thousand names (signed with the build's rule key);
# it judges a TLS connection by the name in its ClientHello. OpenSnitch (1.5) judges by the
# name it saw the DNS server answer for the address, with a "lists" rule of the thousand names
# (hosts format) whose action is reject, and allows the rest (its default action; no UI
# attached).
#
# The names are new to both filters when the probes start (WARM=1 visits every name once
# first, with filter_compare_tool warm). OpenSnitch does not reset a rejected TCP connection
# here (it drops its packets), so a blocked name's connection waits out the probe's limit
# (BLOCKED_WAIT_MS, 500); an allowed connection not answered within ALLOWED_WAIT_MS (1000)
# counts as a time-out and is left out of the percentiles (the table gives their number).
#
# Settings, from the environment: RUNS (3), COUNT (timed connections per kind, 2000), WARM (0),
# BLOCKED_COUNT (200), LOAD_SECONDS (5), CLIENTS (16), BUILD_DIR (build/bench), JOBS (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

runs=${RUNS:-3}
count=${COUNT:-2000}
blocked_count=${BLOCKED_COUNT:-200}
blocked_wait=${BLOCKED_WAIT_MS:-500}
allowed_wait=${ALLOWED_WAIT_MS:-1000}
warm=${WARM:-0}
read -r -a filters <<<"${FILTERS:-ours opensnitch}"
load_seconds=${LOAD_SECONDS:-5}
# The group the interleaved baseline's connections are made with: the one whose sockets our
# filter never queues (its own).
baseline_group=19798
clients=${CLIENTS:-16}
build=${BUILD_DIR:-build/bench}
jobs=${JOBS:-$(nproc)}
export PATH="$PATH:/usr/sbin:/sbin"
tool="$root/$build/bench/filter_compare_tool"
net="$root/$build/netext/marvane-net"

fail() {
  echo "filter_compare: $*" >&2
  exit 1
}

# ---- inside a namespace: one filter's figures ---------------------------------------------------
# filter_compare.sh --inside FILTER OUT: measures with no filter, then with FILTER (ours or
# opensnitch), writing "key value" lines to OUT.
if [[ ${1:-} == --inside ]]; then
  filter=$2 out=$3 work=$4
  ip link set lo up
  pids=()
  cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
  }
  trap cleanup EXIT
  "$tool" serve >"$work/serve.out" 2>&1 &
  servers=$!
  pids+=("$servers")
  for _ in $(seq 50); do grep -q ready "$work/serve.out" && break; sleep 0.1; done
  # percentiles FILE PREFIX: p50 and p99 (µs) of a probe's output, and its outcome counts.
  percentiles() {
    read -r _ a _ r _ t _ u <"$1"
    awk -v p="$2" -v a="$a" -v r="$r" -v t="$t" -v u="$u" 'NR > 1 { v[++n] = $1 } END {
      if (n == 0) { print p "_p50 -"; print p "_p99 -" }
      else { i50 = int((n - 1) * 0.50) + 1; i99 = int((n - 1) * 0.99) + 1
             print p "_p50 " v[i50]; print p "_p99 " v[i99] }
      print p "_answered " a; print p "_refused " r; print p "_timeouts " t
      print p "_unresolved " u }' "$1"
  }
  measure() { # PREFIX [BASELINE_GROUP]
    local base=()
    [[ -n ${2:-} ]] && base=(--baseline-group "$2" --baseline-out "$work/allowed-base.txt")
    "$tool" probe --kind allowed --count "$count" --wait-ms "$allowed_wait" "${base[@]}" \
      --servers "$servers" \
      >"$work/allowed.txt"
    percentiles "$work/allowed.txt" "$1_allowed" >>"$out"
    if [[ -n ${2:-} ]]; then percentiles "$work/allowed-base.txt" "$1_allowed_base" >>"$out"; fi
    "$tool" probe --kind blocked --count "$blocked_count" --wait-ms "$blocked_wait" \
      --servers "$servers" >"$work/blocked.txt"
    percentiles "$work/blocked.txt" "$1_blocked" >>"$out"
    "$tool" load --seconds "$load_seconds" --clients "$clients" |
      awk -v p="$1" '{ print p "_load " $4 }' >>"$out"
  }
  : >"$out"
  measure none
  case $filter in
    ours)
      sysroot="$work/root"
      folder="$sysroot/root/Library/Application Support/Marvane"
      mkdir -p "$folder" "$sysroot/etc"
      chmod 700 "$folder"
      (umask 077 && echo '{"schema":"policy/v1","version":1,"blocker":{"adult":true}}' \
        >"$folder/policy.json")
      "$net" --root "$sysroot" --dns-port 0 --upstream 127.0.0.1:53 \
        --baseline "$work/data/bundle.mvrb" --log-level notice >"$work/ours.out" 2>"$work/ours.err" &
      fpid=$!
      ;;
    opensnitch)
      mount --bind "$work/opensnitch/etc" /etc/opensnitchd
      /usr/bin/opensnitchd -rules-path "$work/opensnitch/rules" -log-file "$work/opensnitch.log" \
        -process-monitor-method proc >"$work/opensnitch.out" 2>&1 &
      fpid=$!
      ;;
  esac
  pids+=("$fpid")
  # Ready once a blocked name is refused (or, for a filter that drops, not answered).
  ready=0
  for _ in $(seq 100); do
    sleep 0.2
    kill -0 "$fpid" 2>/dev/null || break
    [[ $("$tool" once --kind blocked) != answered ]] && { ready=1; break; }
  done
  ((ready)) || { echo "$filter did not start" >&2; tail -5 "$work"/*.err "$work"/*.log 2>/dev/null >&2; exit 1; }
  ((warm)) && "$tool" warm >/dev/null
  # The interleaved baseline's connections pass each filter untouched: ours lets its own group
  # return before the queue; OpenSnitch is passed by a rule put ahead of its own.
  if [[ $filter == opensnitch ]]; then
    iptables -t mangle -I OUTPUT 1 -m owner --gid-owner "$baseline_group" -j ACCEPT
  fi
  measure with "$baseline_group"
  # Ours also answers lookups through its DNS proxy, which refuses a blocked name there as
  # OpenSnitch does: the blocked names once more, asked of the proxy.
  if [[ $filter == ours ]]; then
    proxy_port=$(sed -n 's/^dns proxy on 127\.0\.0\.1://p' "$work/ours.out" | head -1)
    if [[ -n $proxy_port ]]; then
      "$tool" probe --kind blocked --count "$blocked_count" --wait-ms "$blocked_wait" \
        --dns-port "$proxy_port" --servers "$servers" >"$work/blocked-proxy.txt"
      percentiles "$work/blocked-proxy.txt" "with_blocked_proxy" >>"$out"
    fi
  fi
  echo "rss_kb $(awk '/^VmRSS/ { print $2 }' "/proc/$fpid/status")" >>"$out"
  # Killed: do connections still go through, and are blocked names let through?
  kill -KILL "$fpid"
  wait "$fpid" 2>/dev/null || true
  sleep 0.5
  echo "killed_allowed $("$tool" once --kind allowed)" >>"$out"
  echo "killed_blocked $("$tool" once --kind blocked)" >>"$out"
  exit 0
fi

# ---- packages, the build, the data --------------------------------------------------------------
[[ $(id -u) -eq 0 ]] || fail "needs root: network namespaces and the kernel packet queue"
unshare -n true 2>/dev/null || fail "this machine makes no network namespaces"
tools/install-deps.sh
# shellcheck source=bench/dns_bench_lib.sh
source bench/dns_bench_lib.sh
bench_install opensnitch iptables
if bench_newly_installed opensnitch; then
  bench_disable_services opensnitch
fi
[[ -x /usr/bin/opensnitchd ]] || fail "opensnitchd is not installed"
command -v iptables >/dev/null || fail "iptables is not installed"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVANE_SANITIZE=OFF \
  -DMARVANE_TESTS=OFF -DMARVANE_BENCH=ON >/dev/null
cmake --build "$build" --target filter_compare_tool marvane-net dns_proxy_bench_server \
  --parallel "$jobs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rules_key=$(sed -n 's/^MARVANE_RULES_KEY:[A-Z]*=//p' "$build/CMakeCache.txt")
[[ -n "$rules_key" ]] || rules_key="$root/$build/netext/rules/dev-rules.key"
[[ -r "$rules_key" ]] || fail "no rule key at $rules_key"
"$root/$build/bench/dns_proxy_bench_server" names "$work/data" --hosts 1000 --key "$rules_key" \
  >/dev/null

# OpenSnitch's configuration, bound over /etc/opensnitchd inside its mount namespace only.
os="$work/opensnitch"
mkdir -p "$os/etc" "$os/rules" "$os/lists"
cp /etc/opensnitchd/system-fw.json "$os/etc/"
cat >"$os/etc/default-config.json" <<CONF
{
    "Server": { "Address": "unix://$os/ui.sock", "LogFile": "$work/opensnitch.log" },
    "DefaultAction": "allow",
    "DefaultDuration": "once",
    "InterceptUnknown": false,
    "ProcMonitorMethod": "proc",
    "LogLevel": 2,
    "Firewall": "iptables",
    "Stats": { "MaxEvents": 150, "MaxStats": 25 }
}
CONF
awk '{ print "0.0.0.0 " $1 }' "$work/data/blocked-hosts.txt" >"$os/lists/blocked.hosts"
cat >"$os/rules/000-blocked.json" <<RULE
{
  "created": "2026-01-01T00:00:00Z",
  "updated": "2026-01-01T00:00:00Z",
  "name": "000-blocked",
  "enabled": true,
  "precedence": true,
  "action": "reject",
  "duration": "always",
  "operator": {
    "type": "lists",
    "operand": "lists.domains",
    "sensitive": false,
    "data": "$os/lists",
    "list": []
  }
}
RULE

# ---- the runs -----------------------------------------------------------------------------------
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for r in $(seq "$runs"); do
  for filter in "${filters[@]}"; do
    echo "filter_compare: run $r of $runs, $filter" >&2
    mkdir -p "$work/$filter-$r"
    ln -sfn "$work/data" "$work/$filter-$r/data"
    ln -sfn "$os" "$work/$filter-$r/opensnitch"
    unshare -n -m -- "$BASH" ${TRACE:+-x} "$0" --inside "$filter" "$work/$filter-$r.txt" "$work/$filter-$r" ||
      fail "the $filter run failed"
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# ---- the table ----------------------------------------------------------------------------------
# value FILTER KEY: the runs' values of KEY, one a line.
values() { for r in $(seq "$runs"); do awk -v k="$2" '$1 == k { print $2 }' "$work/$1-$r.txt"; done; }
# added FILTER KIND P: what the filter added to the no-filter figure of the same run, per run.
added() {
  for r in $(seq "$runs"); do
    awk -v w="with_$2_$3" -v n="none_$2_$3" '$1 == w { a = $2 } $1 == n { b = $2 }
      END { if (a + 0 == a && b + 0 == b) printf "%.1f\n", a - b; else print "-" }' "$work/$1-$r.txt"
  done
}
# interleaved FILTER P: what the filter added to the baseline taken in the same moments, per run.
interleaved() {
  for r in $(seq "$runs"); do
    awk -v w="with_allowed_$2" -v n="with_allowed_base_$2" '$1 == w { a = $2 } $1 == n { b = $2 }
      END { if (a + 0 == a && b + 0 == b) printf "%.1f\n", a - b; else print "-" }' "$work/$1-$r.txt"
  done
}
med() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0 || v[1] == "-") { print "- - -"; exit }
  m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a + 0 == a && b + 0 == b && b != 0) printf "%.2f", a / b; else print "-" }'; }

mkdir -p bench/results
out="bench/results/filter_compare-$(date -u +%Y-%m-%d-%H%M).txt"
{
  echo "The content filter beside OpenSnitch, each in a network namespace of its own"
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD), $(nproc) cores;"
  echo "load average before $load_before, after $load_after; Release build; $runs runs, medians (spread lowest-highest)."
  echo "ours: marvane-net (the program: DNS proxy and content filter), its bundle of the 1,000 names; $(/usr/bin/opensnitchd -version 2>&1 | head -1 | sed 's/^/opensnitch: /'), a lists rule of the 1,000 names (reject), default allow."
  echo "A TLS connection: connect, a ClientHello with the name, to the server's first byte (or the reset)."
  echo "A blocked name is timed from its lookup (one try): OpenSnitch refuses a listed name's DNS answer, ours the connection;"
  echo "asked of our DNS proxy (\"through our DNS proxy\"), ours refuses it at the lookup too (set beside OpenSnitch's lookup refusal)."
  echo "Interleaved baseline: with the filter running, every other allowed connection is made with a group the filter lets pass untouched"
  echo "(ours: its own group; OpenSnitch: a rule ahead of its queue rule), so the baseline is taken in the same moments as the filtered ones."
  echo "Allowed: $count connections; blocked: $blocked_count (a connection not refused within $blocked_wait ms counts as dropped); load: $clients clients for $load_seconds s."
  echo
  printf '%-44s %14s %14s %8s\n' "figure" "ours" "opensnitch" "x ours/os"
  spread=""
  row() { # LABEL UNIT then the two "median low high" triples
    local label=$1 unit=$2
    read -r om olo ohi <<<"$3"
    read -r sm slo shi <<<"$4"
    printf '%-44s %14s %14s %8s\n' "$label ($unit)" "$om" "$sm" "$(ratio "$om" "$sm")"
    spread+=$(printf '%-44s ours %s-%s, opensnitch %s-%s' "$label ($unit)" "$olo" "$ohi" "$slo" "$shi")$'\n'
  }
  for p in p50 p99; do
    row "no filter: allowed, $p" "µs" "$(values ours "none_allowed_$p" | med)" "$(values opensnitch "none_allowed_$p" | med)"
  done
  for p in p50 p99; do
    row "allowed, $p" "µs" "$(values ours "with_allowed_$p" | med)" "$(values opensnitch "with_allowed_$p" | med)"
    row "allowed, $p, added to no filter" "µs" "$(added ours allowed "$p" | med)" "$(added opensnitch allowed "$p" | med)"
  done
  for p in p50 p99; do
    row "interleaved baseline: allowed, $p" "µs" "$(values ours "with_allowed_base_$p" | med)" "$(values opensnitch "with_allowed_base_$p" | med)"
    row "allowed, $p, added to the interleaved baseline" "µs" "$(interleaved ours "$p" | med)" "$(interleaved opensnitch "$p" | med)"
  done
  for p in p50 p99; do
    row "no filter: blocked name, lookup + connection, $p" "µs" "$(values ours "none_blocked_$p" | med)" "$(values opensnitch "none_blocked_$p" | med)"
  done
  for p in p50 p99; do
    row "blocked, $p, lookup to the refusal" "µs" "$(values ours "with_blocked_$p" | med)" "$(values opensnitch "with_blocked_$p" | med)"
    row "blocked, $p, added to no filter" "µs" "$(added ours blocked "$p" | med)" "$(added opensnitch blocked "$p" | med)"
  done
  for p in p50 p99; do
    row "blocked, $p, through our DNS proxy" "µs" "$(values ours "with_blocked_proxy_$p" | med)" "$(values opensnitch "with_blocked_$p" | med)"
  done
  row "blocked names refused (reset)" "of $blocked_count" "$(values ours with_blocked_refused | med)" "$(values opensnitch with_blocked_refused | med)"
  row "blocked names not resolved (lookup dropped)" "of $blocked_count" "$(values ours with_blocked_unresolved | med)" "$(values opensnitch with_blocked_unresolved | med)"
  row "blocked names dropped (no answer)" "of $blocked_count" "$(values ours with_blocked_timeouts | med)" "$(values opensnitch with_blocked_timeouts | med)"
  row "blocked names not resolved by our DNS proxy" "of $blocked_count" "$(values ours with_blocked_proxy_unresolved | med)" "-"
  row "blocked names answered through our DNS proxy" "of $blocked_count" "$(values ours with_blocked_proxy_answered | med)" "-"
  row "allowed connections timed out" "of $count" "$(values ours with_allowed_timeouts | med)" "$(values opensnitch with_allowed_timeouts | med)"
  row "allowed names whose lookup went unanswered" "of $count" "$(values ours with_allowed_unresolved | med)" "$(values opensnitch with_allowed_unresolved | med)"
  row "blocked names answered (let through)" "of $blocked_count" "$(values ours with_blocked_answered | med)" "$(values opensnitch with_blocked_answered | med)"
  row "no filter: new connections per second" "/s" "$(values ours none_load | med)" "$(values opensnitch none_load | med)"
  row "new connections per second under load" "/s" "$(values ours with_load | med)" "$(values opensnitch with_load | med)"
  row "resident memory of the filter process" "MB" "$(values ours rss_kb | awk '{ printf "%.1f\n", $1 / 1024 }' | med)" \
    "$(values opensnitch rss_kb | awk '{ printf "%.1f\n", $1 / 1024 }' | med)"
  echo
  echo "Killed with SIGKILL (each run): a new connection to an allowed and to a blocked name afterwards."
  for f in ours opensnitch; do
    echo "  $f: allowed $(values "$f" killed_allowed | sort | uniq -c | awk '{ printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1 }'); blocked $(values "$f" killed_blocked | sort | uniq -c | awk '{ printf "%s%s x%s", (NR > 1 ? ", " : ""), $2, $1 }')"
  done
  echo "  (answered: the filter failed open, its queue rule letting packets pass while no one listens;"
  echo "  timeout: new connections were held or lost once the filter was gone.)"
  echo
  echo "Spread of the runs (lowest-highest):"
  printf '%s' "$spread"
} >"$out"
cat "$out"
echo "filter_compare: written to $out" >&2
