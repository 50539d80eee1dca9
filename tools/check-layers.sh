#!/usr/bin/env bash
# Reads every source file's includes of our own headers and fails on an edge the layout does not
# allow. The layers, lowest first:
#
#   platform/*                     includes platform only
#   lib/policy < ipc < health < browsers
#                                  includes platform and the lib modules at or below it
#   netext, guardian, nmh, safari  each includes platform, lib and its own rooms; programs never
#                                  include each other
#   agent/core < media < ui < kit < screens < services
#                                  includes platform, lib and the agent modules at or below it
#   bench, fuzz, tools             may include anything
#
# Inside a program, rooms have an order too (ROOM_ORDER below): a room includes rooms of a lower or
# equal rank only, so no arrow runs back up between them. A module's tests/ folder is held to the
# module's own rules.
#
# Usage: tools/check-layers.sh [repository root]    (exit status 1 and one line per bad edge)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

dirs=()
for d in platform lib netext guardian nmh safari agent; do [[ -d $d ]] && dirs+=("$d"); done

grep -rHn --include='*.cpp' --include='*.hpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
  "${dirs[@]}" |
awk '
# Rank of a room inside its group; groups are compared by name.
BEGIN {
  split("policy ipc health browsers", libs, " ")
  for (i in libs) LIB_RANK[libs[i]] = i
  split("core media ui kit screens services", agent, " ")
  for (i in agent) AGENT_RANK[agent[i]] = i
  # Rooms of the network extension, lowest first. Rooms not listed rank with the program entry.
  split("wire rules family verdict provider dns filter service", net, " ")
  for (i in net) NETEXT_RANK[net[i]] = i
  PROGRAMS["netext"] = 1; PROGRAMS["guardian"] = 1; PROGRAMS["nmh"] = 1; PROGRAMS["safari"] = 1
  bad = 0
}
function room_rank(group, room) {
  if (group == "lib") return (room in LIB_RANK) ? LIB_RANK[room] : 99
  if (group == "agent") return (room in AGENT_RANK) ? AGENT_RANK[room] : 99
  if (group == "netext") return (room in NETEXT_RANK) ? NETEXT_RANK[room] : 99
  return 99
}
function allowed(fg, fr, ig, ir) {
  if (ig == "platform") return 1
  if (fg == "platform") return 0
  if (ig == "lib") {
    if (fg != "lib") return 1
    return room_rank("lib", ir) <= room_rank("lib", fr)
  }
  if (ig == "bench" || ig == "fuzz" || ig == "tools") return 0
  if (ig != fg) return 0
  if (fg == "agent" || fg == "netext") return room_rank(fg, ir) <= room_rank(fg, fr)
  return 1
}
{
  # file:line:#include "path"
  file = $0; sub(/:.*/, "", file)
  rest = $0; sub(/^[^:]*:/, "", rest); line = rest; sub(/:.*/, "", line)
  inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
  n = split(inc, ip, "/")
  if (n < 2) next
  ig = ip[1]
  if (!(ig == "platform" || ig == "lib" || ig == "agent" || ig == "bench" || ig == "fuzz" || ig == "tools" || (ig in PROGRAMS))) next
  split(file, fp, "/")
  fg = fp[1]; fr = fp[2]
  ir = ip[2]
  if (!allowed(fg, fr, ig, ir)) {
    printf "%s:%s: %s/%s may not include %s\n", file, line, fg, fr, inc
    bad = 1
  }
}
END { exit bad }
' && echo "layers: every include is allowed"
