# shellcheck shell=bash disable=SC2034,SC2154
# Shell functions shared by the DNS benchmarks (dns_proxy_bench.sh, dns_compare.sh): Debian
# packages, dnsperf passes and the figures read from its output. Source it; it sets no options
# of its own.
#
# dnsperf settings, read from these variables when a pass runs:
#   duration (seconds per pass), clients, threads, outstanding (queries in flight), work (a
#   scratch folder for dnsperf's output). The figures of a pass come back in m_ variables.

# ---- Debian packages ----------------------------------------------------------------------------

bench_sudo=()
if [[ $(id -u) -ne 0 ]]; then
  bench_sudo=(sudo)
fi

# bench_install PACKAGE...: installs the packages that are missing, without starting any
# service they bring: while apt runs, a policy-rc.d that refuses every start is put in place
# (unless the machine already has one). Adds the packages it installed to bench_installed, so
# that the caller can stop and disable the services of those, and only those, with
# bench_disable_services (a resolver the machine already ran is left alone).
bench_installed=()
bench_install() {
  local missing=() package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  echo "installing: ${missing[*]}" >&2
  local policy=/usr/sbin/policy-rc.d placed=0
  if [[ ! -e "$policy" ]]; then
    printf '#!/bin/sh\n# Placed by a DNS benchmark while it installs packages.\nexit 101\n' |
      "${bench_sudo[@]}" tee "$policy" >/dev/null
    "${bench_sudo[@]}" chmod 755 "$policy"
    placed=1
  fi
  local status_code=0
  export DEBIAN_FRONTEND=noninteractive
  if ! "${bench_sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    "${bench_sudo[@]}" apt-get update -q &&
      "${bench_sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" ||
      status_code=$?
  fi
  if ((placed)); then
    "${bench_sudo[@]}" rm -f "$policy"
  fi
  if ((status_code != 0)); then
    echo "could not install: ${missing[*]}" >&2
    return "$status_code"
  fi
  bench_installed+=("${missing[@]}")
}

# bench_newly_installed PACKAGE: whether bench_install installed it in this run.
bench_newly_installed() {
  local package
  for package in "${bench_installed[@]}"; do
    [[ $package == "$1" ]] && return 0
  done
  return 1
}

# bench_disable_services UNIT...: on a machine run by systemd, stops the units and keeps them
# from starting at boot, so that no packaged resolver holds port 53 or runs beside the
# benchmark. Elsewhere there is nothing to do (policy-rc.d kept them from starting).
bench_disable_services() {
  [[ -d /run/systemd/system ]] || return 0
  local unit
  for unit in "$@"; do
    if systemctl is-enabled --quiet "$unit" 2>/dev/null ||
      systemctl is-active --quiet "$unit" 2>/dev/null; then
      echo "stopping and disabling the packaged service $unit" >&2
      "${bench_sudo[@]}" systemctl disable --now "$unit" >/dev/null 2>&1 || true
    fi
  done
}

# ---- dnsperf --------------------------------------------------------------------------------------

# dnsperf_run PORT FILE OUT [more options]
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

# bench_full_pass NAME PORT FILE [more dnsperf options]: one pass over the query file at full
# speed, for the queries per second and dnsperf's average latency under saturation. Sets m_qps,
# m_avg_ms, m_lost and m_codes ("-" for a figure dnsperf did not print). NAME names the output
# files in $work, so it must be usable in a file name.
bench_full_pass() {
  local name=$1 target=$2 file=$3 fast="$work/$1.fast"
  shift 3
  echo "== $name: full speed" >&2
  dnsperf_run "$target" "$file" "$fast" "$@"
  m_qps=$(qps_of "$fast")
  m_avg_ms=$(avg_ms_of "$fast")
  m_lost=$(lost_of "$fast")
  m_codes=$(codes_of "$fast")
  : "${m_qps:=-}" "${m_avg_ms:=-}" "${m_lost:=-}"
}

# bench_latency_pass NAME PORT FILE RATE [more dnsperf options]: one pass at RATE queries per
# second with every answer's latency recorded (-v), for the 50th and 99th percentiles (dnsperf
# prints none itself). Sets m_p50, m_p99 (ms) and m_rate_lost.
bench_latency_pass() {
  local name=$1 target=$2 file=$3 rate=$4
  local slow="$work/$1.slow" sorted="$work/$1.latencies"
  shift 4
  echo "== $name: $rate queries per second, every latency recorded" >&2
  dnsperf_run "$target" "$file" "$slow" "$@" -Q "$rate" -v
  # Answered queries: "> RCODE NAME TYPE SECONDS"; timeouts carry no time.
  awk '$1 == ">" && $2 != "T" && $NF ~ /^[0-9.]+$/ { print $NF }' "$slow" | sort -g >"$sorted"
  m_p50=$(percentile "$sorted" 50)
  m_p99=$(percentile "$sorted" 99)
  m_rate_lost=$(lost_of "$slow")
  : "${m_rate_lost:=-}"
}

# half_rate QPS: half a full-speed rate, at least 100 queries per second.
half_rate() {
  local rate=0
  [[ $1 =~ ^[0-9]+$ ]] && rate=$(($1 / 2))
  ((rate >= 100)) || rate=100
  echo "$rate"
}

# bench_measure NAME PORT FILE [more dnsperf options]: a full-speed pass, then a latency pass
# at half its rate (m_rate). Sets every m_ figure of both.
bench_measure() {
  local name=$1 target=$2 file=$3
  shift 3
  bench_full_pass "$name" "$target" "$file" "$@"
  m_rate=$(half_rate "$m_qps")
  bench_latency_pass "$name" "$target" "$file" "$m_rate" "$@"
}

# ---- small helpers ------------------------------------------------------------------------------

# mib KIB: "12.3 MiB"
mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }

# vm_kib PID FIELD: a field of /proc/PID/status in KiB ("VmRSS", "VmHWM"), or "-".
vm_kib() {
  local status
  status=$(cat "/proc/$1/status" 2>/dev/null) || { echo "-"; return; }
  awk -v key="$2:" '$1 == key { print $2; found = 1 } END { if (!found) print "-" }' <<<"$status"
}

# The settings both benchmarks share, from the environment: BUILD_DIR, DURATION, CLIENTS,
# THREADS, OUTSTANDING, HOSTS and JOBS (see each script's header for their meaning).
bench_read_settings() {
  build=${BUILD_DIR:-build/bench}
  duration=${DURATION:-10}
  clients=${CLIENTS:-8}
  threads=${THREADS:-2}
  outstanding=${OUTSTANDING:-100}
  hosts=${HOSTS:-1000000}
  jobs=${JOBS:-$(nproc)}
}
