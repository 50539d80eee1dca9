// The rule row: its frame at two widths and at a larger text size, its colours by token in
// both appearances, the switch and the bin by their labels, what assistive technologies
// read, and its order right to left.

#include "agent/screens/settings/rule_row.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/settings/tests/settings_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneSettings {
namespace {

using MarvaneDesign::MVColor::sunInk;
using MarvaneDesign::MVColor::text;
using MarvaneDesign::MVColor::text2;
using ui::Query;

// Too wide for the row at either text size. Its first and last three letters are what the test of
// the cut looks for on both sides of the ellipsis.
constexpr const char* kLongTitle = "very-long-host-name.with.many.parts.example.com";

// The row holds no state of its own: its binding reads and writes `on`, and its bin counts into
// `removed`. Both closures capture the fixture, which therefore has to outlive each harness.
struct RuleRowTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  bool on = true;
  int removed = 0;

  MVRuleRow row(MVRuleRow::Tone tone = MVRuleRow::Tone::on, std::string title = "example.com") {
    return MVRuleRow{.title = std::move(title),
                     .line = "Blocked all day",
                     .tone = tone,
                     .glyph = "globe",
                     .isOn = ui::Binding<bool>([this] { return on; }, [this](bool v) { on = v; }),
                     .switchLabel = "Block it",
                     .removeLabel = "Remove it",
                     .onRemove = [this] { ++removed; }};
  }

  // The identifier goes on outside the row, so the frame found under "row" is that of the whole
  // row and not of one of its parts.
  ui::Harness show(const MVRuleRow& r, ui::testkit::ShowOptions shown = {.size = {400, 300}}) {
    return f.show(ui::View(r).accessibilityIdentifier("row"), std::move(shown));
  }
};

TEST_F(RuleRowTest, TheRowKeepsItsHeightAndHandsTheSpareWidthToItsTexts) {
  // The same distances are expected at both widths. With the tile fixed on one side and the bin
  // and switch on the other, the 120 points between 400 and 280 can only come out of the texts.
  for (const double width : {400.0, 280.0}) {
    SCOPED_TRACE(width);
    ui::Harness h = show(row(), {.size = {width, 300}});
    EXPECT_EQ(h.get(Query::testId("row")).frame(), (ui::Rect{0, 0, width, 72}));
    // Tile, texts, bin and switch, 12 apart: the tile 40 wide, the bin a 44-point target.
    EXPECT_EQ(h.get(Query::text("example.com")).frame().x, 40 + 12);
    const ui::Rect bin = h.get(Query::label("Remove it")).frame();
    EXPECT_EQ(bin.size(), (ui::Size{44, 44}));
    // Measured back from the switch, since its own width is not stated here: a gap of 12, then the
    // bin's 44.
    EXPECT_EQ(bin.x, h.get(Query::label("Block it")).frame().x - 12 - 44);
    EXPECT_EQ(h.get(Query::label("Block it")).frame().maxX(), width);
  }
}

TEST_F(RuleRowTest, LargerTextGrowsTheRowAndCutsALongTitleInTheMiddle) {
  ui::Harness plain = show(row(MVRuleRow::Tone::on, kLongTitle));
  ui::Harness big =
      show(row(MVRuleRow::Tone::on, kLongTitle), {.size = {400, 300}, .textScale = 1.5});
  // Only growth is asked of the height, because the row also has parts that need not scale; the
  // font size has to follow the text scale exactly.
  EXPECT_GT(big.get(Query::testId("row")).frame().height,
            plain.get(Query::testId("row")).frame().height);
  EXPECT_DOUBLE_EQ(big.get(Query::text(kLongTitle)).font()->size,
                   1.5 * plain.get(Query::text(kLongTitle)).font()->size);
  for (ui::Harness* h : {&plain, &big}) {
    const auto lines = h->get(Query::text(kLongTitle)).linesShown();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("…"), std::string::npos);
    // Both ends survive, so the ellipsis must lie between them. The comparisons work on bytes,
    // which suits the plain ASCII letters at each end.
    EXPECT_EQ(lines[0].rfind("ver", 0), 0u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "com");
  }
}

// Expected colours are resolved from the tokens, so a change of palette does not break this test,
// but a row that used another token would. Only the status line depends on the tone: waiting takes
// sunInk, the other two share text2.
TEST_F(RuleRowTest, ItsColoursComeFromTheTokensInBothAppearances) {
  struct Case {
    MVRuleRow::Tone tone;
    const ui::Color& status;
  } cases[] = {{MVRuleRow::Tone::on, text2},
               {MVRuleRow::Tone::paused, text2},
               {MVRuleRow::Tone::waiting, sunInk}};
  // A colour token holds a value per appearance, so each of the three tones is shown in both
  // schemes, six rows in all.
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<int>(c.tone));
      ui::Harness h = show(row(c.tone), {.size = {400, 300}, .appearance = scheme});
      EXPECT_EQ(h.get(Query::text("example.com")).textColor()->hex(), text.resolve(scheme).hex());
      EXPECT_EQ(h.get(Query::text("Blocked all day")).textColor()->hex(),
                c.status.resolve(scheme).hex());
      EXPECT_EQ(settings_testing::symbolInk(h.get(Query::label("Remove it"))),
                text2.resolve(scheme).hex());
    }
}

TEST_F(RuleRowTest, TheSwitchWritesTheBindingAndTheBinOnlyReports) {
  ui::Harness h = show(row());
  h.tap(Query::label("Block it"));
  EXPECT_FALSE(on);
  EXPECT_EQ(removed, 0);
  // The first tap left `on` false. It must still be false after this one, which shows that the bin
  // leaves the switch's value alone and that taking the rule away is up to the owner of onRemove.
  h.tap(Query::label("Remove it"));
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(on);
}

TEST_F(RuleRowTest, AssistiveTechnologiesReadTheTextsAsOneThenTheBinThenTheSwitch) {
  ui::Harness h = show(row());
  const auto& tree = h.accessibilityTree();
  // Asserted, not just expected, because the three lookups below would run past the end of a
  // shorter tree. Title and status line are merged into one label, joined by a comma.
  ASSERT_EQ(tree.children.size(), 3u);  // the tile is silent
  EXPECT_EQ(tree.children[0].label, "example.com, Blocked all day");
  EXPECT_EQ(tree.children[1].label, "Remove it");
  EXPECT_EQ(tree.children[2].label, "Block it");
}

TEST_F(RuleRowTest, RightToLeftTheTileLeadsFromTheRightEdge) {
  ui::Harness h = show(row(), {.size = {400, 300}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(h.get(Query::label("Block it")).frame().x, 0);
  // The mirror of the left-to-right layout: the texts end at 400 - 40 - 12 = 348, beside the tile
  // at the right edge, and the switch moves to x = 0.
  EXPECT_EQ(h.get(Query::text("example.com")).frame().maxX(), 400 - 40 - 12);
  EXPECT_GT(h.get(Query::label("Remove it")).frame().x, h.get(Query::label("Block it")).frame().x);
}

}  // namespace
}  // namespace MarvaneSettings
