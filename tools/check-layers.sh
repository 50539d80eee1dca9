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
# A header in a testing/ folder (a module's test doubles) may be included only from tests/ and
# testing/ folders, bench, fuzz and tools (a block of its own below).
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
' && echo "layers: every include is allowed" || status=1

# ---- The kit and the screens: what their components draw with -----------------------------------
# In agent/kit/** and agent/screens/** (their tests/ folders apart):
#   - no include of ICU (<unicode/...>), Pango, GTK, GDK, Cairo or X11 headers: platform/text and
#     the interface layer's back ends wrap them;
#   - outside the token room (agent/kit/design/tokens), no font face and no colour written out:
#     no string naming a face of the kit ("Nunito-Black", "Fredoka", "DM Sans"), no font made from
#     a string literal (Font::custom("...")), and no colour made from literal numbers
#     (Color(0.2, 0.3, 0.4), Color::rgb(...), Color::hex(...), adaptiveColor(0x...), a hex literal
#     of six or more digits, "#RRGGBB"). Components take the tokens.
# Comments are not read. One line per finding; exit status 1 when there is any.
kit_tokens=agent/kit/design/tokens/
kit_files=()
for d in agent/kit agent/screens; do
  [[ -d $d ]] || continue
  while IFS= read -r f; do kit_files+=("$f"); done < <(
    find "$d" -name tests -prune -o -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print |
      sort)
done
if ((${#kit_files[@]})); then
  awk -v tokens="$kit_tokens" '
# The line without its comments (CODE, string and character literals left as empty quotes) and
# its string literals (LIT[1..NLIT]). A block comment may run on over lines (IN_BLOCK).
function scan(line,    i, n, c, next_c, prev, q, lit, out) {
  out = ""; NLIT = 0; n = length(line); i = 1; prev = ""
  while (i <= n) {
    c = substr(line, i, 1); next_c = substr(line, i + 1, 1)
    if (IN_BLOCK) {
      if (c == "*" && next_c == "/") { IN_BLOCK = 0; i += 2 } else i++
      continue
    }
    if (c == "/" && next_c == "/") break
    if (c == "/" && next_c == "*") { IN_BLOCK = 1; i += 2; continue }
    # A quote after a digit separates digits (1'\''000), it opens no literal.
    if (c == "\"" || (c == "'\''" && prev !~ /[0-9A-Fa-f]/)) {
      q = c; lit = ""; i++
      while (i <= n) {
        c = substr(line, i, 1)
        if (c == "\\") { lit = lit c substr(line, i + 1, 1); i += 2; continue }
        if (c == q) break
        lit = lit c; i++
      }
      i++; out = out q q; prev = q
      if (q == "\"") LIT[++NLIT] = lit
      continue
    }
    out = out c; prev = c; i++
  }
  CODE = out
}
function report(what) {
  printf "%s:%d: %s\n", FILENAME, FNR, what
  bad = 1
}
FNR == 1 { IN_BLOCK = 0; OPEN_COLOR = 0; in_tokens = index(FILENAME, tokens) == 1 }
{
  if ($0 ~ /^[ \t]*#[ \t]*include[ \t]*</) {
    header = $0; sub(/^[^<]*</, "", header); sub(/>.*/, "", header)
    if (header ~ /^(unicode\/|X11\/|pango|gtk|gdk|cairo)/)
      report("the kit and the screens may not include <" header ">: platform/text and the interface layer wrap it")
  }
  scan($0)
  if (in_tokens) next
  named_face = 0
  for (k = 1; k <= NLIT; k++) {
    if (LIT[k] ~ /^(Nunito|Fredoka|DM ?Sans)([- ]|$)/) {
      report("the font face \"" LIT[k] "\" is written out: take it from the tokens (MVFace)")
      named_face = 1
    }
    if (LIT[k] ~ /^#[0-9A-Fa-f]+$/ && (length(LIT[k]) == 4 || length(LIT[k]) == 7 || length(LIT[k]) == 9))
      report("the colour \"" LIT[k] "\" is written out: take it from the tokens")
  }
  if (!named_face && CODE ~ /Font::custom[ \t]*\([ \t]*""/)
    report("a font is made from a face name written out: take it from the tokens (mvFont)")
  literal_number = "^[ \t]*[-+]?[.0-9]"
  color_call = "Color(::(hex|rgb|rgba))?[ \t]*[({]"
  if (CODE ~ (color_call "[ \t]*[-+]?[.0-9]") || (OPEN_COLOR && CODE ~ literal_number))
    report("a colour is made from literal numbers: take it from the tokens")
  else if (CODE ~ /0[xX][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]/)
    report("a hex literal of a colour is written out: take it from the tokens")
  # A call whose numbers start on the next line.
  OPEN_COLOR = CODE ~ (color_call "[ \t]*$")
}
END { exit bad }
' "${kit_files[@]}" && echo "kit: no drawing library included, faces and colours taken from the tokens" ||
    status=1
fi

# ---- Test doubles --------------------------------------------------------------------------------
# A module's fakes, manual clocks, recorders and in-memory sinks live in its testing/ folder (the
# <module>_testing library). Only tests (tests/ and testing/ folders), benchmarks, fuzz targets and
# the developers' tools under the top-level tools/ may include them: product code never does.
{ grep -rHn --include='*.cpp' --include='*.hpp' --include='*.h' -E \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?testing/' "${dirs[@]}" || true; } |
awk '
{
  file = $0; sub(/:.*/, "", file)
  rest = $0; sub(/^[^:]*:/, "", rest); line = rest; sub(/:.*/, "", line)
  inc = rest; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
  if (file ~ /(^|\/)(tests|testing)\//) next
  printf "%s:%s: only tests, benchmarks, fuzz targets and tools may include %s\n", file, line, inc
  bad = 1
}
END { exit bad }
' && echo "testing/: test doubles included by tests, benchmarks, fuzz targets and tools only" ||
  status=1

exit "${status:-0}"
