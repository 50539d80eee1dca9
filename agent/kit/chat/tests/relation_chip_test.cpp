// The relation chip's tones and size, and the section head's title and link.

#include "agent/kit/chat/relation_chip.hpp"

#include <gtest/gtest.h>

#include "agent/kit/chat/section_head.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Runs both tones in both colour schemes, with a fresh fixture and harness for each pair, then
// checks separately that a long text does not wrap.
TEST(RelationChipTest, ToneColoursWordsOnTheirTintAtLeast26High) {
  struct Case {
    MVRelationChip::Tone tone;
    // Pointers to the tokens, not resolved colours, so that one row serves both schemes and is
    // resolved inside the loop.
    const ui::Color* ink;
    const ui::Color* tint;
  };
  const Case cases[] = {{MVRelationChip::Tone::brand, &MVColor::ink, &MVColor::brandTint},
                        {MVRelationChip::Tone::leaf, &MVColor::leafInk, &MVColor::leafTint}};
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const auto& c : cases) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(
          ui::View(MVRelationChip{.text = "Friend", .systemImage = "person.2", .tone = c.tone})
              .accessibilityIdentifier("chip"),
          {.appearance = scheme});
      EXPECT_EQ(*h.get(Query::text("Friend")).textColor(), c.ink->resolve(scheme));
      EXPECT_EQ(*h.get(Query::testId("chip")).fillColor(), c.tint->resolve(scheme));
      const ui::Rect chip = h.get(Query::testId("chip")).frame();
      // This short label needs no more than the minimum height, so the chip is exactly 26.
      EXPECT_EQ(chip.height, 26);
      // The chip speaks its text alone; the symbol's name must not get into the label.
      EXPECT_EQ(h.get(Query::testId("chip")).element().label, "Friend");
    }
  }
  // A long text stays on one line.
  ui::testkit::ViewFixture f;
  // Eighty letters without a space cannot fit in 200 points, so a chip that allowed wrapping would
  // show more than one line.
  const std::string longText(80, 'x');
  ui::Harness h = f.show(ui::View(MVRelationChip{.text = longText, .systemImage = "person.2"}),
                         {.size = {200, 100}});
  EXPECT_EQ(h.get(Query::text(longText)).linesShown().size(), 1u);
}

// The link needs both its words and its action; with either missing the head still shows its
// title, as a header, and keeps its height of at least 24.
TEST(SectionHeadTest, TheLinkShowsOnlyWithItsWordsAndItsAction) {
  int opened = 0;
  struct Case {
    bool words;
    bool action;
  };
  for (const auto& c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
    MVSectionHead head{.title = "TEAM MEDIA"};
    if (c.words) head.link = "See all";
    // The action holds the counter by reference, so one total gathers the taps of all three cases.
    if (c.action) head.onLink = [&] { ++opened; };
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(head).accessibilityIdentifier("head"), {.size = {300, 100}});
    EXPECT_TRUE(
        h.get(Query::label("TEAM MEDIA")).element().hasTrait(ui::AccessibilityTrait::header));
    EXPECT_GE(h.get(Query::testId("head")).frame().height, 24);
    const bool shown = c.words && c.action;
    EXPECT_EQ(h.find(Query::label("See all")).has_value(), shown);
    if (shown) h.tap(Query::label("See all"));
  }
  // Only the first case has a link to tap, which makes the total 1.
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace MarvaneDesign
