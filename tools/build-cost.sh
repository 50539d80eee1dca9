#!/usr/bin/env bash
# Sums what the last build of each output cost, per top-level folder, from a build folder's
# .ninja_log: compile time of objects (and precompiled headers) and link time of programs and
# libraries, in minutes of job time (CPU time while no more jobs run than there are cores),
# heaviest folder first. Shows which room the build spends its time on.
#
# Then the same per room of the agent (agent/core, agent/media, agent/ui, agent/kit/<room>,
# agent/screens/<room>, agent/services/<room>; the agent program and its end-to-end tests are
# "agent"), beside the room's lines of C++ (its sources and its tests), and the rooms of the kit,
# the screens and the services whose job time per 1,000 lines is over the budget of
# docs/build-cost.md. Rooms under 1,000 lines are not held to it: their cost is mostly what every
# target pays (a precompiled header read, a link).
#
# Usage: tools/build-cost.sh [build folder]     (default build/test)
set -euo pipefail
# A folder given is taken from where the command runs; the default and the lines are the repo's.
build=$(realpath -m "${1:-$(dirname "$0")/../build/test}")
cd "$(dirname "$0")/.."
log="$build/.ninja_log"
[[ -f $log ]] || { echo "build-cost: no $log (build first)" >&2; exit 1; }
# Job-minutes per 1,000 lines of a screen room, kit room or service room (docs/build-cost.md).
budget=${MARVANE_ROOM_BUDGET:-0.15}

# The last cost of each output: .ninja_log (v5) holds start ms, end ms, mtime, output, command
# hash, and a later line for the same output replaces an earlier one.
costs() {
  awk -F'\t' '/^#/ || $4 == "" { next } { last[$4] = $2 - $1 } END { for (o in last) print last[o] "\t" o }' "$log"
}

costs | awk -F'\t' '
  {
    ms = $1; out = $2
    n = split(out, part, "/")
    room = (n > 1) ? part[1] : "(top)"
    if (out ~ /\.(o|gch)$/) { compile[room] += ms; allc += ms; units[room]++ }
    else { link[room] += ms; alll += ms }
    rooms[room] = 1
  }
  END {
    printf "%-12s %8s %6s %8s\n", "folder", "compile", "units", "link"
    for (r in rooms) printf "%-12s %8.1f %6d %8.1f\n", r, compile[r] / 60000, units[r], link[r] / 60000 | "sort -k2 -rn"
    close("sort -k2 -rn")
    printf "%-12s %8.1f %6s %8.1f   (minutes)\n", "all", allc / 60000, "", alll / 60000
  }
'

# The agent's room of an output or a source: its folder under agent/, cut after the wing for
# the core, the media and the interface layer, after the room for the kit, screens and services.
room_awk='
  function room(path,   part, n) {
    sub(/\/CMakeFiles\/.*$/, "", path)
    n = split(path, part, "/")
    if (part[1] != "agent") return ""
    if (n < 3 && path !~ /\/(core|media|ui|kit|screens|services)$/) return "agent"
    if (part[2] ~ /^(kit|screens|services)$/) return (n >= 3) ? part[2] "/" part[3] : ""
    return part[2]
  }'

lines=$(find agent -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0 | xargs -0 wc -l |
  awk "$room_awk"' $2 != "total" { r = room($2); if (r != "") n[r] += $1 } END { for (r in n) print r "\t" n[r] }')

echo
costs | awk -F'\t' -v budget="$budget" -v lines="$lines" "$room_awk"'
  BEGIN {
    n = split(lines, row, "\n")
    for (i = 1; i <= n; i++) { split(row[i], f, "\t"); count[f[1]] = f[2] }
  }
  $2 ~ /^agent\// {
    r = room($2)
    if (r != "") { ms[r] += $1; seen[r] = 1 }
  }
  END {
    printf "%-22s %8s %8s %10s\n", "agent room", "minutes", "lines", "per 1,000"
    for (r in seen) {
      per = count[r] > 0 ? ms[r] / 60000 / count[r] * 1000 : 0
      mark = (per > budget && count[r] >= 1000 && r ~ /^(kit|screens|services)\//) ? "  over budget" : ""
      if (mark != "") over++
      printf "%-22s %8.2f %8d %10.2f%s\n", r, ms[r] / 60000, count[r], per, mark | "sort -k2 -rn"
    }
    close("sort -k2 -rn")
    printf "budget: %.2f job-minutes per 1,000 lines of a kit, screen or service room", budget
    printf " of 1,000 lines or more; %d over\n", over
  }
'
