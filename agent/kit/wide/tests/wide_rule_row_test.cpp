// The rule row: its spoken label and action, its remove key that shows on hover or focus
// and takes no click while invisible, and the selection mode.

#include "agent/kit/wide/wide_rule_row.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

bool xmarkDrawn(ui::Harness& h) { return probe::symbolShown(h, "xmark"); }

MVWideRuleRow rule(int& removed, int& toggled) {
  return {.title = "example.com",
          .lead = MVWideRuleLead::letter("ex"),
          .pill = "Blocked",
          .divider = true,
          .removeLabel = "Remove example.com",
          .onRemove = [&removed] { ++removed; },
          .onToggle = [&toggled] { ++toggled; }};
}

TEST(WideRuleRow, TheTitleAndPillSpeakAsOneWithTheRemoveAction) {
  int removed = 0, toggled = 0;
  MVWideRuleRow row = rule(removed, toggled);
  EXPECT_EQ(row.spokenLabel(), "example.com, Blocked");
  row.spoken = "example dot com";
  EXPECT_EQ(row.spokenLabel(), "example dot com, Blocked");

  ui::testkit::Fixture f;
  ui::Harness h(ui::View(row), f.options({480, 54}));
  h.update();
  const auto& words = h.get(Query::label("example dot com, Blocked")).element();
  ASSERT_EQ(words.actions.size(), 1u);
  EXPECT_EQ(words.actions[0].name, "Remove example.com");
  h.activate(Query::label("example dot com, Blocked"), "Remove example.com");
  EXPECT_EQ(removed, 1);
  // The letter lead is shown as passed; the key is not read.
  EXPECT_EQ(h.count(Query::text("ex")), 1u);
  EXPECT_EQ(h.count(Query::label("Remove example.com")), 0u);
}

TEST(WideRuleRow, AnInvisibleRemoveKeyTakesNoClickAndShowsOnHoverOrFocus) {
  int removed = 0, toggled = 0;
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(rule(removed, toggled)), f.options({480, 54}));
  h.update();
  // The key's square at the trailing edge: 480 − 10 − 30 … 480 − 10.
  const ui::Point key{455, 27};
  EXPECT_FALSE(xmarkDrawn(h));
  ui::InputRouter& input = h.input();
  input.pointerDown(key, 0);
  input.pointerUp(key, 0);
  h.update();
  // The first press also brought the pointer over the row; only a second, now visible
  // key can be clicked. Start over with the pointer away.
  input.pointerExit();
  h.update();
  const int beforeVisible = removed;
  EXPECT_EQ(beforeVisible, 0);

  input.pointerMove({200, 27}, 1);
  h.update();
  input.pointerDown(key, 2);
  input.pointerUp(key, 2);
  EXPECT_EQ(removed, 1);

  // Keyboard focus (the click gave it) keeps the key shown without hover; Return removes.
  input.pointerExit();
  h.update();
  EXPECT_TRUE(h.key({.key = "Tab"}));
  h.update();
  EXPECT_TRUE(xmarkDrawn(h));
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(removed, 2);
}

TEST(WideRuleRow, SelectionModeTogglesFromAnywhereAndDropsTheRemoveKey) {
  int removed = 0, toggled = 0;
  MVWideRuleRow row = rule(removed, toggled);
  row.selecting = true;
  row.selected = true;
  row.trail = ui::Text("trail");
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(row), f.options({480, 54}));
  h.update();
  EXPECT_EQ(h.count(Query::text("trail")), 0u);
  const auto& button = h.get(Query::label("example.com, Blocked")).element();
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(button.hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_TRUE(button.actions.empty());
  h.input().pointerDown({470, 27}, 0);
  h.input().pointerUp({470, 27}, 0);
  EXPECT_EQ(toggled, 1);
  EXPECT_EQ(removed, 0);
  // The divider starts where the title does in selection mode.
  bool divider86 = false;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const ui::Rect r = fill->path.bounds();
      divider86 = divider86 || (r.height == 1 && r.x == 86 && r.width == 480 - 86 - 10);
    }
  EXPECT_TRUE(divider86);
}

}  // namespace
}  // namespace MarvaneDesign
