#!/usr/bin/env bash
# Lays a small tree of sources for each rule of tools/check-layers.sh and sees the checker refuse
# each violation at its file and line, and accept the sound form beside it. At its end it prints
# one refused case per rule, as the checker words it.
#
# Usage: tools/tests/check_layers_test.sh [path to check-layers.sh]
set -euo pipefail
checker=${1:-$(cd "$(dirname "$0")/.." && pwd)/check-layers.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
cases=0
declare -A shown  # rule -> the first refusal printed for it

# A fresh, empty tree for the next case.
tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/agent"
}
# lay PATH: writes standard input to PATH inside the tree.
lay() {
  mkdir -p "$(dirname "$work/tree/$1")"
  cat >"$work/tree/$1"
}
run_checker() {
  set +e
  output=$(bash "$checker" "$work/tree" 2>&1)
  status=$?
  set -e
}
fail() {
  echo "FAIL: $1"
  echo "$output" | sed 's/^/    /'
  failures=$((failures + 1))
}
# refused RULE WHAT FILE:LINE MESSAGE: the checker exits 1 with a finding at FILE:LINE saying
# MESSAGE.
refused() {
  local rule=$1 what=$2 where=$3 message=$4
  cases=$((cases + 1))
  run_checker
  local line
  line=$(grep -F -- "$where: " <<<"$output" | grep -F -- "$message" | head -n 1 || true)
  if ((status != 1)) || [[ -z $line ]]; then
    fail "$rule: $what should be refused at $where ($message); exit $status"
  elif [[ -z ${shown[$rule]:-} ]]; then
    shown[$rule]=$line
  fi
}
# accepted RULE WHAT: the checker exits 0.
accepted() {
  cases=$((cases + 1))
  run_checker
  ((status == 0)) || fail "$1: $2 should be accepted; exit $status"
}

# ---- One public component per header in agent/screens ----------------------------------------
rule="one component per screen header"
tree
lay agent/screens/demo/pair.hpp <<'EOF'
#pragma once
#include "agent/ui/view.hpp"
struct DemoTitle {
  ui::View body(ui::Context& ctx) const;
};
struct DemoLine {
  ui::View body(ui::Context& ctx) const { return ui::Text("x"); }
};
EOF
refused "$rule" "a header with two body(" agent/screens/demo/pair.hpp:7 "a second public component"

tree
lay agent/screens/demo/single.hpp <<'EOF'
#pragma once
// The title's body() draws one line; a second body( in a comment is not a component.
#include "agent/ui/view.hpp"
struct DemoTitle {
  std::string text = "body(";
  ui::View body(ui::Context& ctx) const;  /* body( */
  std::string bodyText() const;
  ui::View framed(ui::Context& ctx) const { return inner.body(ctx).padding(4); }
};
inline ui::View DemoTitle::body(ui::Context& ctx) const { return ui::Text(text); }
EOF
lay agent/screens/demo/single.cpp <<'EOF'
#include "agent/screens/demo/single.hpp"
ui::View Other::body(ui::Context&) const { return ui::Text(text); }
ui::View helperBody(ui::Context&) { return ui::Text("b"); }
EOF
accepted "$rule" "a header with one body( (comments, strings and sources apart)"

# ---- No font size written as a number ---------------------------------------------------------
rule="font sizes from the tokens"
tree
lay agent/kit/demo/label.cpp <<'EOF'
#include "agent/kit/design/tokens/fonts.hpp"
ui::View label() { return ui::Text("a").font(ui::Font::system(12)); }
EOF
refused "$rule" "ui::Font::system(12)" agent/kit/demo/label.cpp:2 "a font size is written as a number"

tree
lay agent/screens/demo/title.cpp <<'EOF'
#include "agent/kit/design/tokens/fonts.hpp"
ui::View title(const std::string& face) {
  return ui::Text("a")
      .font(ui::Font::custom(MVFonts::display(language(face, 2)),
                             30, ui::TextStyle::title));
}
EOF
refused "$rule" "a Font::custom( whose size is on the next line" agent/screens/demo/title.cpp:4 \
  "a font size is written as a number"

tree
lay agent/kit/demo/mark.cpp <<'EOF'
ui::Font mark(bool compact, double size) {
  if (compact) return Font::system(compact ? 10 : 11, ui::FontWeight::bold);
  return ui::Font::system(0.45 * size);
}
EOF
refused "$rule" "a size chosen between numbers" agent/kit/demo/mark.cpp:2 "a font size is written as a number"
refused "$rule" "a size in proportion to a variable" agent/kit/demo/mark.cpp:3 "a font size is written as a number"

tree
lay agent/kit/demo/label.cpp <<'EOF'
#include "agent/kit/design/tokens/fonts.hpp"
// Was ui::Font::system(12) before the tokens; Font::custom(face, 15) too.
/* ui::Font::system(12,
   ui::FontWeight::bold) */
const char* note = "ui::Font::system(12)";
ui::View label(double size, const std::string& face2) {
  return ui::Text("a").font(mvSystemFont(12)).font(ui::Font::system(size))
      .font(ui::Font::custom(face2, size)).font(mvFont(MVFace::nunitoBlack, 15));
}
EOF
lay agent/kit/design/tokens/fonts.cpp <<'EOF'
ui::Font mvSystemFont(double size) { return ui::Font::system(size); }
ui::Font kBody = ui::Font::system(13);
EOF
lay agent/kit/demo/tests/label_test.cpp <<'EOF'
TEST(Label, Font) { EXPECT_EQ(label(12).font, ui::Font::system(12)); }
EOF
lay agent/screens/demo/samples/demo_samples.cpp <<'EOF'
ui::View sample() { return ui::Text("a").font(ui::Font::system(28)); }
EOF
accepted "$rule" "comments, strings, variable sizes, the tokens, tests and samples"

# ---- No signature with two or more bool parameters -------------------------------------------
rule="no two-bool signature"
tree
lay agent/kit/demo/row.hpp <<'EOF'
#pragma once
ui::Color fill(bool picked, bool hovering);
EOF
refused "$rule" "a declaration with two bools" agent/kit/demo/row.hpp:2 "a signature takes 2 bool parameters"

tree
lay agent/screens/demo/row.cpp <<'EOF'
#include "agent/screens/demo/row.hpp"
DemoRow::DemoRow(std::string title,
                 const bool& open = false, bool
                 hover = true, [[maybe_unused]] bool&& pressed = {})
    : title(title) {}
EOF
refused "$rule" "a constructor over three lines" agent/screens/demo/row.cpp:2 \
  "a signature takes 3 bool parameters"

tree
lay agent/kit/demo/pick.hpp <<'EOF'
#pragma once
struct Pick {
  std::function<void(bool, bool)> onPick;
};
void mark(bool, bool);
EOF
refused "$rule" "a function type with two bools" agent/kit/demo/pick.hpp:3 "a signature takes 2 bool parameters"
refused "$rule" "unnamed bool parameters" agent/kit/demo/pick.hpp:5 "a signature takes 2 bool parameters"

tree
lay agent/kit/demo/row.hpp <<'EOF'
#pragma once
// fill(bool picked, bool hovering) was the old form.
struct Look {
  bool picked = false;
  bool hovering = false;
};
ui::Color fill(Look look);
ui::View badge(bool alone);
std::pair<bool, bool> both(std::vector<bool> a, std::function<void(bool)> f);
EOF
lay agent/kit/demo/row.cpp <<'EOF'
ui::View row(bool alone) {
  fill({.picked = true, .hovering = false});
  pair(true, false);
  return view.onChange(alone, [](const bool& was, const bool& now) { return !was && now; });
}
EOF
lay agent/kit/demo/tests/row_test.cpp <<'EOF'
ui::Color fillOf(bool picked, bool hovering) { return fill({picked, hovering}); }
EOF
lay agent/screens/demo/samples/demo_samples.cpp <<'EOF'
ui::View sample(bool dark, bool wide) { return row(dark && wide); }
EOF
accepted "$rule" "a bool alone, fields, calls, a lambda of the change callback, tests and samples"

# ---- The order of the rooms -------------------------------------------------------------------
rule="room order"
# includes FILE HEADER...: FILE includes each HEADER, and each HEADER not laid yet is laid empty.
includes() {
  local file=$1 header
  shift
  for header; do
    [[ -e $work/tree/$header ]] || lay "$header" <<<'#pragma once'
  done
  printf '#include "%s"\n' "$@" | lay "$file"
}
# lay_kit_rooms: a kit with three lines, two rooms sharing the middle one.
lay_kit_rooms() {
  lay agent/kit/rooms.txt <<'EOF'
# lowest first
design/tokens
design/controls design/sheet  # peers
wide
EOF
}
tree
lay_kit_rooms
includes agent/kit/design/controls/bottom.cpp agent/kit/design/tokens/colors.hpp \
  agent/kit/wide/wide_row.hpp
refused "$rule" "a kit room including one a line up" agent/kit/design/controls/bottom.cpp:2 \
  "the room design/controls may not include agent/kit/wide/wide_row.hpp, of wide"

tree
lay_kit_rooms
includes agent/kit/design/controls/tests/bottom_test.cpp agent/kit/wide/wide_row.hpp
refused "$rule" "a room's tests including a room a line up" \
  agent/kit/design/controls/tests/bottom_test.cpp:1 "the room design/controls may not include"

tree
lay_kit_rooms
includes agent/kit/design/controls/bottom.cpp agent/kit/design/sheet/sheet.hpp
refused "$rule" "two rooms of one line" agent/kit/design/controls/bottom.cpp:1 \
  "the room design/controls may not include agent/kit/design/sheet/sheet.hpp"

tree
lay_kit_rooms
includes agent/kit/wide/wide_dock.cpp agent/kit/newroom/thing.hpp
refused "$rule" "a named room including a room the table does not name" agent/kit/wide/wide_dock.cpp:1 \
  "of a room not named there"

tree
lay_kit_rooms
includes agent/kit/design/controls/bottom.cpp agent/kit/design/controls/bottom.hpp \
  agent/kit/design/tokens/colors.hpp
includes agent/kit/wide/wide_dock.cpp agent/kit/design/controls/bottom.hpp \
  agent/kit/design/sheet/sheet.hpp agent/kit/wide/wide_row.hpp
includes agent/kit/newroom/thing.cpp agent/kit/wide/wide_row.hpp
includes agent/kit/wide/tools/wide_samples.cpp agent/kit/design/sheet/sheet.hpp
accepted "$rule" "kit rooms including their own and lower lines; an unnamed room including any"

tree
printf 'rest\nblockpage\n' | lay agent/services/rooms.txt
includes agent/services/rest/notice.cpp agent/services/blockpage/page.hpp
refused "$rule" "a service room including one a line up" agent/services/rest/notice.cpp:1 \
  "the room rest may not include agent/services/blockpage/page.hpp, of blockpage"

tree
printf 'rest\nguides/pages\nguides/panel\n' | lay agent/services/rooms.txt
includes agent/services/guides/panel/panel.cpp agent/services/guides/pages/words.hpp \
  agent/services/rest/notice.hpp
includes agent/services/rest/cover.cpp agent/kit/design/tokens/colors.hpp
accepted "$rule" "service rooms, nested ones too, including lower lines and the kit"

tree
printf 'key update\ndaemon\n' | lay guardian/rooms.txt
includes guardian/key/directory.cpp guardian/update/feed.hpp
refused "$rule" "a guardian room including its peer" guardian/key/directory.cpp:1 \
  "the room key may not include guardian/update/feed.hpp, of update"

tree
printf 'key update\ndaemon\n' | lay guardian/rooms.txt
includes guardian/daemon/keeper.cpp guardian/daemon/keeper.hpp guardian/key/directory.hpp \
  guardian/update/feed.hpp
includes guardian/daemon/testing/fake_world.cpp guardian/key/directory.hpp
includes guardian/main.cpp guardian/daemon/keeper.hpp
includes guardian/tests/program_test.cpp guardian/update/feed.hpp
accepted "$rule" "the daemon over key and update, the entry and tests over all"

tree
printf 'ember\nsettings\ncalendar\n' | lay agent/screens/rooms.txt
includes agent/screens/settings/sleep_dial.cpp agent/screens/calendar/month.hpp
refused "$rule" "a screen room including a later room" agent/screens/settings/sleep_dial.cpp:1 \
  "the room settings may not include agent/screens/calendar/month.hpp, of calendar"

tree
printf 'ember\nsettings\ncalendar\n' | lay agent/screens/rooms.txt
includes agent/screens/calendar/month.cpp agent/screens/settings/rule_row.hpp \
  agent/screens/ember/ember_view.hpp agent/kit/wide/wide_row.hpp
accepted "$rule" "a screen room including the rooms before it and the kit"

echo
echo "One refused case per rule, as the checker says it:"
for rule in "one component per screen header" "font sizes from the tokens" "no two-bool signature" \
  "room order"; do
  echo "  $rule: ${shown[$rule]:-(none)}"
done
echo
if ((failures)); then
  echo "$failures of $cases cases failed"
  exit 1
fi
echo "all $cases cases passed"
