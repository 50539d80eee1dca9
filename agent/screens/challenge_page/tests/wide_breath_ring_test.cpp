// The urge room's breathing ring and timer chip.

#include "agent/screens/challenge_page/wide_breath_ring.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/screens/challenge_page/wide_timer_chip.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

constexpr double kRingNaN = std::numeric_limits<double>::quiet_NaN();

// Counts by colour to tell the arc from the track, which is also a stroke. The colour is resolved
// for light, so the count means something for views shown in light and would miss the brand colour
// of a dark one.
std::size_t brandStrokes(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto* item : probe::strokes(h))
    if (ui::solidColor(std::get<ui::StrokeItem>(item->content).paint) ==
        MVColor::brand.resolve(ui::ColorScheme::light))
      ++n;
  return n;
}

TEST(WideBreathRingTest, TheRingIsTheSmallerSideCentredAndItsArcFollowsTheFraction) {
  struct Case {
    double fraction;
    std::size_t arcs;
  };
  // A fraction below zero or NaN draws no arc at all, not even a dot, and 1.7 still draws a single
  // arc. The count tells whether an arc is there, not how long it is. The content stays at the
  // centre of the 500 × 300 frame, (250, 150), in each case.
  for (const Case& c : {Case{-0.5, 0}, Case{kRingNaN, 0}, Case{0.3, 1}, Case{1.7, 1}}) {
    ui::testkit::ViewFixture f;
    // Offered 500 × 300 by a frame that centres it.
    ui::Harness h =
        f.show(ui::View(MVWideBreathRing{
                            .fraction = c.fraction, .scale = 1, .content = ui::Text("Breathe")})
                   .frame(500, 300),
               {.size = {500, 300}});
    EXPECT_EQ(brandStrokes(h), c.arcs) << c.fraction;
    EXPECT_NEAR(h.get(Query::text("Breathe")).frame().midX(), 250, 1e-9);
    EXPECT_NEAR(h.get(Query::text("Breathe")).frame().midY(), 150, 1e-9);
  }
  // The track touches the 300-point square; the glow is 0.79 of it across at scale 1.
  ui::testkit::ViewFixture f;
  // The content is empty here so that it adds no fills of its own; each fill found below is then
  // held to the glow's measure.
  ui::Harness h =
      f.show(ui::View(MVWideBreathRing{.fraction = 0.5, .scale = 1, .content = ui::EmptyView()})
                 .frame(500, 300),
             {.size = {500, 300}});
  for (const auto& item : h.displayList()) {
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
      const ui::Rect glow = fill->path.transformed(item.transform).bounds();
      // The smaller side is 300, and 0.79 × 300 = 237. Taking the wider side would give 395.
      EXPECT_NEAR(glow.width, 237, 1e-6);
      EXPECT_NEAR(glow.midX(), 250, 1e-6);
    }
  }
  // The track is stroked before the arc, so it is the first stroke. The bounds are those of the
  // path, which runs along the middle of the line: 294 of path with half of a 6-point line on
  // either side reaches the full 300.
  const ui::Rect track = std::get<ui::StrokeItem>(probe::strokes(h)[0]->content)
                             .path.transformed(probe::strokes(h)[0]->transform)
                             .bounds();
  EXPECT_NEAR(track.width, 300 - 6, 1e-6);
}

TEST(WideTimerChipTest, ARunningChipReadsItsWordsAndAReleasedOneIsAButtonWithACheck) {
  for (const bool released : {false, true}) {
    ui::testkit::ViewFixture f;
    int done = 0;
    // Both wordings are handed over each time and the released flag picks one. The fraction of -3
    // is out of range and must leave the running chip without a brand stroke; a released chip has
    // one whatever the fraction.
    ui::Harness h = f.show(MVWideTimerChip{.text = "4:12 left",
                                           .fraction = -3,
                                           .released = released,
                                           .doneText = "You made it",
                                           .onDone = [&] { ++done; }},
                           {.size = {300, 100}});
    EXPECT_EQ(h.count(Query::text(released ? "You made it" : "4:12 left")), 1u);
    EXPECT_EQ(probe::symbols(h),
              released ? std::vector<std::string>{"checkmark"} : std::vector<std::string>{});
    EXPECT_EQ(brandStrokes(h), released ? 1u : 0u);
    // The press is sent to a point, not through a label, so the running chip receives the very
    // same touch as the released one. It must ignore it, with the count staying at 0, even though
    // a handler was given. The update comes before the result is read.
    h.input().pointerDown({20, 14}, 0);
    h.input().pointerUp({20, 14}, 0);
    h.update();
    EXPECT_EQ(done, released ? 1 : 0);
    const auto& element = h.accessibilityTree().children.at(0);
    EXPECT_EQ(element.hasTrait(ui::AccessibilityTrait::button), released);
    // The words keep a height of at least 13, so the chip does not squash them.
    EXPECT_GE(h.get(Query::text(released ? "You made it" : "4:12 left")).frame().height, 13);
  }
}

}  // namespace
}  // namespace MarvaneChallengePage
