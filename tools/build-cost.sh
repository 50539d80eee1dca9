#!/usr/bin/env bash
# Sums what the last build of each output cost, per top-level folder, from a build folder's
# .ninja_log: compile time of objects (and precompiled headers) and link time of programs and
# libraries, in minutes of job time (CPU time while no more jobs run than there are cores),
# heaviest folder first. Shows which room the build spends its time on.
#
# Usage: tools/build-cost.sh [build folder]     (default build/test)
set -euo pipefail
build=${1:-build/test}
log="$build/.ninja_log"
[[ -f $log ]] || { echo "build-cost: no $log (build first)" >&2; exit 1; }

# .ninja_log (v5): start ms, end ms, mtime, output, command hash; a later line for the same output
# replaces an earlier one.
awk -F'\t' '
  /^#/ || $4 == "" { next }
  { last[$4] = $2 - $1 }
  END {
    for (out in last) {
      ms = last[out]
      n = split(out, part, "/")
      room = (n > 1) ? part[1] : "(top)"
      if (out ~ /\.(o|gch)$/) { compile[room] += ms; allc += ms; units[room]++ }
      else { link[room] += ms; alll += ms }
      rooms[room] = 1
    }
    printf "%-12s %8s %6s %8s\n", "folder", "compile", "units", "link"
    for (r in rooms) printf "%-12s %8.1f %6d %8.1f\n", r, compile[r] / 60000, units[r], link[r] / 60000 | "sort -k2 -rn"
    close("sort -k2 -rn")
    printf "%-12s %8.1f %6s %8.1f   (minutes)\n", "all", allc / 60000, "", alll / 60000
  }
' "$log"
