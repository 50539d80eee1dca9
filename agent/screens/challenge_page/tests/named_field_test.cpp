// The labelled field of the challenge sheets.

#include "agent/screens/challenge_page/named_field.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// Shows the labelled field over a bound string and checks its focus behaviour and its height. With
// focusOnAppear the field takes the keyboard without a tap, so typed letters go through the
// binding into the local string, and its outline changes from the line colour to the brand colour.
// The optional count adds a line below and makes the field taller.
TEST(NamedFieldTest, FocusOnAppearTakesTheKeyboardAndTurnsTheRingBrand) {
  for (const bool focus : {false, true})
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      std::string name;
      // Both closures hold name by reference, so name is declared before the harness and outlives
      // it.
      const ui::Binding<std::string> text([&] { return name; },
                                          [&](std::string v) { name = std::move(v); });
      ui::Harness h = f.show(
          MVNamedField{
              .label = "Name", .hint = "Thirty clean days", .text = text, .focusOnAppear = focus},
          {.size = {360, 200}, .appearance = scheme});
      // Focus comes with appearing, so one more update runs before the ring's colour is read.
      h.update();
      EXPECT_EQ(probe::lastStrokeColour(h),
                (focus ? MVColor::brand : MVColor::line).resolve(scheme));
      // The hint is there in both cases: focus alone does not remove it while the text is empty.
      EXPECT_EQ(h.count(Query::text("Thirty clean days")), 1u);
      if (focus) {
        h.type("Walks");
        EXPECT_EQ(name, "Walks");
      }
    }
}

TEST(NamedFieldTest, TheCounterLineShowsOnlyWhenGivenAtTheTrailingEdge) {
  for (const bool counted : {false, true}) {
    ui::testkit::ViewFixture f;
    MVNamedField field{
        .label = "Name", .hint = "Hint", .text = ui::Binding<std::string>::constant("")};
    // Without this line count keeps its default and no counter is drawn. The height checked below
    // is then 74.25; with the counter it is 95.25.
    if (counted) field.count = "12 / 40";
    ui::Harness h = f.show(ui::View(field).accessibilityIdentifier("field"), {.size = {360, 200}});
    EXPECT_EQ(h.count(Query::text("12 / 40")), counted ? 1u : 0u);
    // Label 13 × 1.25, 6, field 52, and with a count 6 and 12 × 1.25 more.
    EXPECT_NEAR(h.get(Query::testId("field")).frame().height,
                16.25 + 6 + 52 + (counted ? 6 + 15 : 0), 1e-9);
    if (counted) {
      // The counter ends at the full width of 360, with no inset of its own.
      EXPECT_EQ(h.get(Query::text("12 / 40")).frame().maxX(), 360);
    }
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
