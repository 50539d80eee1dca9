// The desktop rules card and the invitation row.

#include "agent/screens/challenge_page/wide_rules_card.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_invited_row.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Counts solid fills in the soft line colour whose path is exactly 1 high. Both conditions matter,
// since a larger shape in the same colour is not a hairline. A gradient has no solid colour and so
// never matches. The height is taken before the item's transform.
std::size_t hairlines(ui::Harness& h, ui::ColorScheme scheme) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (ui::solidColor(fill->paint) == MVColor::lineSoft.resolve(scheme) &&
          fill->path.bounds().height == 1)
        ++n;
  return n;
}

// Lines stand between rules, so three rules give two and a single rule gives none; the empty card
// must give 0 too and not wrap round below zero. The repeated text checks that rows are told apart
// by position, not by content.
TEST(WideRulesCardTest, HairlinesStandBetweenRulesAndEqualRulesAreTwoLines) {
  struct Case {
    std::vector<MVWideRulesCard::Row> rows;
    std::size_t lines;
  };
  const Case cases[] = {{{}, 0},
                        {{{MVChallengeIcon::check, "Once a day"}}, 0},
                        {{{MVChallengeIcon::check, "Once a day"},
                          {MVChallengeIcon::check, "Once a day"},
                          {MVChallengeIcon::clock, "Before midnight"}},
                         2}};
  for (const Case& c : cases)
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h =
          f.show(ui::View(MVWideRulesCard{.rows = c.rows}).accessibilityIdentifier("card"),
                 {.size = {400, 400}, .appearance = scheme});
      EXPECT_EQ(hairlines(h, scheme), c.lines);
      // The text is expected 0, 1 or 2 times: the three-rule card holds it twice, and its third
      // rule is different. Rows merged for having equal text would give 1.
      EXPECT_EQ(h.count(Query::text("Once a day")),
                c.rows.empty() ? 0u : (c.rows.size() == 1 ? 1u : 2u));
      if (c.rows.empty()) {
        // Without rules the card shrinks to a height of 8 instead of vanishing.
        EXPECT_EQ(h.get(Query::testId("card")).frame().height, 8);
      } else {
        // Kept in the else branch because the empty card has no such text to look up.
        EXPECT_EQ(*h.get(Query::text("Once a day")).textColor(), MVColor::text2.resolve(scheme));
      }
    }
  // The two equal rules each stand in their own band, one under the other.
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVWideRulesCard{.rows = {{MVChallengeIcon::check, "Once a day"},
                                                  {MVChallengeIcon::check, "Once a day"}}},
                         {.size = {400, 400}});
  // More than 26 lies between the end of the first text and the start of the second, so the rows
  // are neither overlaid nor packed tight.
  EXPECT_GT(h.get(Query::text("Once a day", 1)).frame().y,
            h.get(Query::text("Once a day", 0)).frame().maxY() + 26);
}

TEST(WideRulesCardTest, AWrappingRuleKeepsItsGlyphBesideItsFirstLine) {
  ui::testkit::ViewFixture f;
  // The text starts at x 52, which leaves at most 248 of the 300, so eighty unbroken letters have
  // to wrap.
  const std::string rule(80, 'r');
  ui::Harness h =
      f.show(MVWideRulesCard{.rows = {{MVChallengeIcon::check, rule}}}, {.size = {300, 400}});
  const ui::Found text = h.get(Query::text(rule));
  EXPECT_GT(text.linesShown().size(), 1u);
  // The glyph is found by its ink-coloured stroke. Its path is moved through the item's transform
  // first, because the text frame it is compared with is in window coordinates. If several strokes
  // match, the last one counts.
  std::optional<ui::Rect> inked;
  for (const auto* item : probe::strokes(h)) {
    const auto& stroke = std::get<ui::StrokeItem>(item->content);
    if (ui::solidColor(stroke.paint) == MVColor::ink.resolve(ui::ColorScheme::light))
      inked = stroke.path.transformed(item->transform).bounds();
  }
  // Stops the test here when no ink stroke was drawn, since the optional is read on the next step.
  ASSERT_TRUE(inked.has_value());
  // One line box is 14.5 × 1.45 = 21.025 high, so with the slack of 4 the glyph must end within
  // about 25 of the text's top. A glyph centred on a block of several lines would end lower.
  const ui::Rect glyph = *inked;
  // Above the middle of the text block, by the first line.
  EXPECT_LT(glyph.maxY(), text.frame().y + 14.5 * 1.45 + 4);
  // An inset of 20, a glyph slot of 18 and a gap of 14 make 52, also when the text wraps.
  EXPECT_EQ(text.frame().x, 20 + 18 + 14);
}

TEST(WideInvitedRowTest, TheRowReadsItsTitleAsAHeaderThenItsLineAndTheFaceIsSilent) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVWideInvitedRow{.title = "Maya invited you",
                                                     .line = "Join her thirty days.",
                                                     .face = ui::Text("face")})
                               .accessibilityIdentifier("row"),
                           {.size = {500, 200}, .appearance = scheme});
    const auto& tree = h.accessibilityTree();
    // The row is one element. The count is asserted before the child is read by index.
    ASSERT_EQ(tree.children.size(), 1u);
    // The label joins title and line with a comma. The face is a real text here, so its word would
    // turn up in this label if the row didn't silence it.
    EXPECT_EQ(tree.children[0].label, "Maya invited you, Join her thirty days.");
    EXPECT_EQ(h.get(Query::testId("row")).frame().width, 500);
    EXPECT_EQ(*h.get(Query::testId("row")).fillColor(), MVColor::wash.resolve(scheme));
    // An inset of 20, a face slot of 52 and a gap of 16 put the title at x 88, however narrow the
    // face passed in is.
    EXPECT_EQ(h.get(Query::text("Maya invited you")).frame().x, 20 + 52 + 16);
    EXPECT_EQ(*h.get(Query::text("Join her thirty days.")).textColor(),
              MVColor::text2.resolve(scheme));
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
