// The challenge page's notes and lines.

#include "agent/kit/challenge/parts/challenge_notes.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Reads an icon's colour from the stroke that draws it. A view without a stroke gives nullopt,
// which fails the caller's comparison instead of dereferencing an empty optional.
std::optional<ui::RGBA> strokeColour(ui::Harness& h, const Query& q) {
  const auto stroke = h.get(q).stroke();
  if (!stroke) return std::nullopt;
  return ui::solidColor(stroke->paint);
}

// The first two rules match in both icon and words, so a list that told its rows apart by content
// would show one of them or mix them up.
TEST(ChallengeRulesTest, EqualRulesAreTwoRowsAndTheIconStaysOnTheFirstLine) {
  ui::testkit::ViewFixture f;
  const std::string longRule(60, 'r');
  ui::Harness h = f.show(ui::View(MVChallengeRules{.rules = {{MVChallengeIcon::check, "Once a day"},
                                                             {MVChallengeIcon::check, "Once a day"},
                                                             {MVChallengeIcon::clock, longRule}}})
                             .accessibilityIdentifier("rules"),
                         {.size = {200, 400}});
  EXPECT_EQ(h.count(Query::text("Once a day")), 2u);
  const ui::Rect first = h.get(Query::text("Once a day", 0)).frame();
  const ui::Rect second = h.get(Query::text("Once a day", 1)).frame();
  // The second row must start below the end of the first, which rules out two equal rows drawn on
  // top of each other.
  EXPECT_GT(second.y, first.maxY());
  // 200 − 18 − 10 leaves 172: 24 characters a line at 14, three lines.
  const ui::Found rule = h.get(Query::text(longRule));
  EXPECT_EQ(rule.linesShown().size(), 3u);
  // The text starts after a glyph of 18 and a gap of 10.
  EXPECT_EQ(rule.frame().x, 28);
  // Three rules give three elements, so the icons add none of their own.
  EXPECT_EQ(h.accessibilityTree().children.size(), 3u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "Once a day");

  // With no spacing in the stack, a text still at 0 shows that an empty list takes up no height.
  ui::Harness none =
      f.show(ui::VStack({.spacing = 0}, {ui::View(MVChallengeRules{}), ui::Text("after")}));
  EXPECT_EQ(none.get(Query::text("after")).frame().y, 0);
}

// The colour is read twice, from the text and from the icon's stroke, and both must match the same
// resolved token in each appearance. The face is checked alongside, so a warning differs by weight
// as well as by colour.
TEST(ChallengeFootLineTest, AWarningTurnsIconAndTextCoralAndExtraBold) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
    for (const bool warning : {false, true}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(ui::View(MVChallengeFootLine{.icon = MVChallengeIcon::warning,
                                                          .text = "Ends tonight",
                                                          .warning = warning})
                                 .accessibilityIdentifier("foot"),
                             {.size = {300, 100}, .appearance = scheme});
      const ui::RGBA ink = (warning ? MVColor::coralInk : MVColor::text3).resolve(scheme);
      EXPECT_EQ(*h.get(Query::text("Ends tonight")).textColor(), ink);
      EXPECT_EQ(strokeColour(h, Query::testId("foot")), ink);
      EXPECT_EQ(h.get(Query::text("Ends tonight")).font()->face,
                warning ? "Nunito-ExtraBold" : "Nunito-Bold");
      // Glyph 16, 6, 12 characters at 13: 100 wide, centred in 300.
      EXPECT_NEAR(h.get(Query::text("Ends tonight")).frame().x, (300 - 100) / 2.0 + 22, 1e-9);
    }
}

// The leading edge follows the layout direction: from left to right the text starts at 0, from
// right to left at 254.5 so that it ends at 300. Centred, it starts at 127.25.
TEST(ChallengeFailedLineTest, StartsAtTheLeadingEdgeUnlessCentredInEitherDirection) {
  struct Case {
    bool centered;
    ui::LayoutDirection direction;
    double x;
  };
  // "No luck" is 7 × 6.5 = 45.5 wide.
  for (const Case& c : {Case{false, ui::LayoutDirection::leftToRight, 0},
                        Case{false, ui::LayoutDirection::rightToLeft, 300 - 45.5},
                        Case{true, ui::LayoutDirection::leftToRight, (300 - 45.5) / 2}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVChallengeFailedLine{.text = "No luck", .centered = c.centered},
                           {.size = {300, 100}, .direction = c.direction});
    EXPECT_NEAR(h.get(Query::text("No luck")).frame().x, c.x, 1e-9);
    EXPECT_EQ(*h.get(Query::text("No luck")).textColor(),
              MVColor::coralInk.resolve(ui::ColorScheme::light));
  }
}

// The glyph, gap and line all differ from the defaults of 16, 8 and 1.35, so a note that ignored
// the caller's glyph or gap would put its text at the wrong x.
TEST(ChallengeNoteTest, TextAndIconShareTheQuietColourAndReadAsOne) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVChallengeNote{.icon = MVChallengeIcon::gift,
                                                  .text = "A gift waits",
                                                  .glyph = 20,
                                                  .gap = 10,
                                                  .line = 1.5})
                             .accessibilityIdentifier("note"),
                         {.size = {300, 100}, .appearance = ui::ColorScheme::dark});
  const ui::RGBA quiet = MVColor::text3.resolve(ui::ColorScheme::dark);
  EXPECT_EQ(*h.get(Query::text("A gift waits")).textColor(), quiet);
  EXPECT_EQ(strokeColour(h, Query::testId("note")), quiet);
  // A glyph of 20 and a gap of 10 come before the text; the defaults would give 24.
  EXPECT_EQ(h.get(Query::text("A gift waits")).frame().x, 30);
  // The assertion guards the index below, and a count of one shows that the icon is not announced
  // beside the text.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  EXPECT_EQ(h.accessibilityTree().children[0].label, "A gift waits");

  ui::Harness found = f.show(MVChallengeFound{.text = "Found it"});
  EXPECT_EQ(*found.get(Query::text("Found it")).textColor(),
            MVColor::leafInk.resolve(ui::ColorScheme::light));
  // The confirmation has no glyph or gap fields, so these 22 points before its text are the view's
  // own choice.
  EXPECT_EQ(found.get(Query::text("Found it")).frame().x, 22);
}

}  // namespace
}  // namespace MarvaneDesign
