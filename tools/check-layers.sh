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
# Inside a program and inside the agent's kit, screens and services, rooms have an order too, kept in a
# table beside them: netext/rooms.txt, guardian/rooms.txt, agent/kit/rooms.txt,
# agent/screens/rooms.txt and agent/services/rooms.txt (their opening comments say how to read them). A room includes its own
# headers and those of the rooms on lines above its own only, so no arrow runs back up between
# them. A module's tests/ and testing/ folders are held to the module's own rules.
#
# Usage: tools/check-layers.sh [repository root]    (exit status 1 and one line per bad edge)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

dirs=()
for d in platform lib netext guardian nmh safari agent; do [[ -d $d ]] && dirs+=("$d"); done

room_tables=(netext guardian agent/kit agent/screens agent/services)
{ grep -rHn --include='*.cpp' --include='*.hpp' --include='*.h' -E \
  '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${dirs[@]}" || true; } |
awk -v tables="${room_tables[*]}" '
# Rank of a room inside its group; groups are compared by name.
BEGIN {
  split("policy ipc health browsers", libs, " ")
  for (i in libs) LIB_RANK[libs[i]] = i
  split("core media ui kit screens services", agent, " ")
  for (i in agent) AGENT_RANK[agent[i]] = i
  PROGRAMS["netext"] = 1; PROGRAMS["guardian"] = 1; PROGRAMS["nmh"] = 1; PROGRAMS["safari"] = 1
  # The room tables: ROOM_RANK[base, room] is the line of the room in base/rooms.txt.
  n = split(tables, bases, " ")
  for (i = 1; i <= n; i++) {
    file = bases[i] "/rooms.txt"; rank = 0
    while ((getline line < file) > 0) {
      sub(/#.*/, "", line)
      if (split(line, rooms, " ") == 0) continue
      rank++; TABLE[bases[i]] = file
      for (k in rooms) ROOM_RANK[bases[i], rooms[k]] = rank
    }
    close(file)
  }
  bad = 0
}
function room_rank(group, room) {
  if (group == "lib") return (room in LIB_RANK) ? LIB_RANK[room] : 99
  if (group == "agent") return (room in AGENT_RANK) ? AGENT_RANK[room] : 99
  return 99
}
# The room of a path below base: the longest folder path the table names ("" when none does).
function table_room(base, path,    n, parts, k, candidate, found) {
  n = split(substr(path, length(base) + 2), parts, "/")
  candidate = ""; found = ""
  for (k = 1; k < n; k++) {
    candidate = candidate (k > 1 ? "/" : "") parts[k]
    if ((base SUBSEP candidate) in ROOM_RANK) found = candidate
  }
  return found
}
# Within a table: a room includes itself and the rooms of lower lines; a folder the table does
# not name ranks above them all.
function table_allowed(base, file, inc,    from, to) {
  from = table_room(base, file); to = table_room(base, inc)
  FROM_ROOM = from; TO_ROOM = to
  if (from == "" || from == to) return 1
  if (to == "") return 0
  return ROOM_RANK[base, to] < ROOM_RANK[base, from]
}
function allowed(fg, fr, ig, ir, file, inc) {
  TABLE_BASE = ""
  if (ig == "platform") return 1
  if (fg == "platform") return 0
  if (ig == "lib") {
    if (fg != "lib") return 1
    return room_rank("lib", ir) <= room_rank("lib", fr)
  }
  if (ig == "bench" || ig == "fuzz" || ig == "tools") return 0
  if (ig != fg) return 0
  if (fg == "agent" && room_rank(fg, ir) > room_rank(fg, fr)) return 0
  if (fg == "agent" && fr == ir && (("agent/" fr) in TABLE)) TABLE_BASE = "agent/" fr
  else if (fg != "agent" && (fg in TABLE)) TABLE_BASE = fg
  if (TABLE_BASE != "") return table_allowed(TABLE_BASE, file, inc)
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
  if (!allowed(fg, fr, ig, ir, file, inc)) {
    if (TABLE_BASE != "")
      printf "%s:%s: the room %s may not include %s, of %s: a room includes only itself and the rooms on lines above it in %s (move what it needs down)\n",
        file, line, FROM_ROOM, inc, (TO_ROOM == "" ? "a room not named there" : TO_ROOM), TABLE[TABLE_BASE]
    else
      printf "%s:%s: %s/%s may not include %s\n", file, line, fg, fr, inc
    bad = 1
  }
}
END { exit bad }
' && echo "layers: every include is allowed" || status=1

# ---- The kit and the screens: what their components draw with and how they are written --------
# In agent/kit/** and agent/screens/** (their tests/ folders apart):
#   - no include of ICU (<unicode/...>), Pango, GTK, GDK, Cairo or X11 headers: platform/text and
#     the interface layer's back ends wrap them;
#   - outside the token room (agent/kit/design/tokens), no font face and no colour written out:
#     no string naming a face of the kit ("Nunito-Black", "Fredoka", "DM Sans"), no font made from
#     a string literal (Font::custom("...")), and no colour made from literal numbers
#     (Color(0.2, 0.3, 0.4), Color::rgb(...), Color::hex(...), adaptiveColor(0x...), a hex literal
#     of six or more digits, "#RRGGBB"). Components take the tokens.
# Outside the sample folders as well (samples/, and tools/ and look/, which hold samples too):
#   - no font size written as a number: a Font::system( whose first argument or a Font::custom(
#     whose second has a number in it (ui::Font::system(15), Font::custom(face, 0.4 * size)), the
#     call spread over lines or not; the tokens make fonts (mvFont, mvNumber, the text styles,
#     mvSystemFont), and a size computed from a variable alone stays allowed;
#   - no parameter list with two or more bool parameters (of functions, constructors and function
#     types, in headers and sources): an option struct with designated initialisers or a
#     two-valued enum (enum class X : bool) names each choice at the call. A lambda is let be:
#     its callee sets its parameters, as the interface layer's change callbacks, which hand a
#     bool value over as (old, new);
#   - in agent/screens, one public component per header: a header with a second body( is refused.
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
  report_at(FNR, what)
}
function report_at(line, what) {
  printf "%s:%d: %s\n", FILENAME, line, what
  bad = 1
}
# A parenthesised list may run on over lines: a stack of open lists (DEPTH), each with the line
# it opened on, the argument being read, how many arguments ended and how many of them were a
# bool parameter, which of its arguments is a font size (0: none) and whether a lambda owns it.
function open_list(before) {
  DEPTH++
  L_LINE[DEPTH] = FNR; L_ARG[DEPTH] = ""; L_ARGS[DEPTH] = 0; L_BOOLS[DEPTH] = 0
  L_SIZE[DEPTH] = 0; L_LAMBDA[DEPTH] = before ~ /\][ \t]*$/
  if (check_fonts && before ~ /(^|[^A-Za-z0-9_])Font::system[ \t]*$/) L_SIZE[DEPTH] = 1
  if (check_fonts && before ~ /(^|[^A-Za-z0-9_])Font::custom[ \t]*$/) L_SIZE[DEPTH] = 2
}
function end_argument(    a, digits) {
  a = L_ARG[DEPTH]; L_ARG[DEPTH] = ""; L_ARGS[DEPTH]++
  if (L_ARGS[DEPTH] == L_SIZE[DEPTH]) {
    digits = a; gsub(/[A-Za-z_][A-Za-z0-9_]*/, "", digits)
    if (digits ~ /[0-9]/)
      report_at(L_LINE[DEPTH], "a font size is written as a number: take the font from the tokens (mvFont, mvNumber, the text styles, mvSystemFont)")
  }
  if (is_bool_parameter(a)) L_BOOLS[DEPTH]++
}
function is_bool_parameter(a) {
  sub(/=.*/, "", a)
  gsub(/\[\[[^]]*\]\]/, "", a)
  gsub(/[ \t]+/, " ", a); sub(/^ /, "", a); sub(/ $/, "", a)
  return a ~ /^(const )?bool( ?&&?)?$/ || a ~ /^(const )?bool( | ?&&? ?)[A-Za-z_][A-Za-z0-9_]*$/
}
function close_list() {
  end_argument()
  if (check_bools && !L_LAMBDA[DEPTH] && L_BOOLS[DEPTH] >= 2)
    report_at(L_LINE[DEPTH], "a signature takes " L_BOOLS[DEPTH] " bool parameters: take an option struct with designated initialisers or two-valued enums (enum class X : bool)")
  DEPTH--
}
# Walks the brackets of CODE; a body( outside any list counts towards the components of a header.
function read_lists(    i, n, c) {
  n = length(CODE)
  for (i = 1; i <= n; i++) {
    c = substr(CODE, i, 1)
    if (c == "(") {
      # A call (x.body(, p->body() or a definition out of the class (X::body() is no new one.
      if (count_bodies && DEPTH == 0 && substr(CODE, 1, i - 1) ~ /(^|[^A-Za-z0-9_.>:])body[ \t]*$/) {
        if (++BODIES == 2)
          report("a second public component in one header (a second body( here): give it a header of its own")
      }
      if (DEPTH > 0) L_ARG[DEPTH] = L_ARG[DEPTH] "()"
      open_list(substr(CODE, 1, i - 1))
    } else if (DEPTH == 0) {
      continue
    } else if (c == ")") {
      close_list()
    } else if (c == ",") {
      end_argument()
    } else {
      L_ARG[DEPTH] = L_ARG[DEPTH] c
    }
  }
}
FNR == 1 {
  IN_BLOCK = 0; OPEN_COLOR = 0; in_tokens = index(FILENAME, tokens) == 1
  DEPTH = 0; BODIES = 0
  in_samples = FILENAME ~ /\/(samples|tools|look)\//
  check_fonts = !in_tokens && !in_samples
  check_bools = !in_samples
  count_bodies = FILENAME ~ /^agent\/screens\/.*\.(hpp|h)$/ && !in_samples
}
{
  if ($0 ~ /^[ \t]*#[ \t]*include[ \t]*</) {
    header = $0; sub(/^[^<]*</, "", header); sub(/>.*/, "", header)
    if (header ~ /^(unicode\/|X11\/|pango|gtk|gdk|cairo)/)
      report("the kit and the screens may not include <" header ">: platform/text and the interface layer wrap it")
  }
  scan($0)
  read_lists()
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
' "${kit_files[@]}" &&
    echo "kit: no drawing library included, faces, colours and font sizes from the tokens, no two-bool signature, one component per screen header" ||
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
