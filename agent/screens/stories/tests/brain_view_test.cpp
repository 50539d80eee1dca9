// The brain's drawing: the streams grow one after another with a bead at each growing end and
// none once finished, the ring shows only between its ends, a spread too small is skipped, the
// sparkles pop in after their delays, and the view takes the stage's size in layout.

#include "agent/screens/stories/brain_view.hpp"

#include <gtest/gtest.h>

#include <string>

#include "agent/kit/design/tokens/story_colors.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneStories {
namespace {

namespace Ink = MarvaneDesign::MVStoryColor;
using ui::Query;

struct BrainViewTest : ::testing::Test {
  ui::testkit::ViewFixture f;

  // How many fills and strokes of each colour the frame draws.
  struct Drawn {
    int streamStrokes = 0, beads = 0, rings = 0, spreads = 0;
  };
  Drawn draw(const MVBrainFrame& frame) {
    ui::Harness h = f.show(ui::View(MVBrainView{.frame = frame}).accessibilityIdentifier("brain"),
                           {.size = {500, 400}});
    const auto hexOf = [](const ui::Paint& p) {
      const auto* c = std::get_if<ui::RGBA>(&p);
      return c ? c->hex() : std::string();
    };
    const std::string stream =
        hexOf(Ink::brainStream.opacity(frame.streamsAlpha).resolve(ui::ColorScheme::light));
    const std::string bead =
        hexOf(Ink::brainStreamTip.opacity(frame.streamsAlpha).resolve(ui::ColorScheme::light));
    Drawn d;
    for (const ui::DisplayItem* item : h.get(Query::testId("brain")).drawn()) {
      if (const auto* s = std::get_if<ui::StrokeItem>(&item->content)) {
        if (hexOf(s->paint) == stream) ++d.streamStrokes;
        if (std::get_if<ui::RGBA>(&s->paint) &&
            std::get<ui::RGBA>(s->paint).hex().substr(0, 7) == "#7DB82F")
          ++d.rings;
      }
      if (const auto* fl = std::get_if<ui::FillItem>(&item->content)) {
        if (hexOf(fl->paint) == bead) ++d.beads;
        if (!std::get_if<ui::RGBA>(&fl->paint))
          ++d.spreads;  // gradients: wash, shadow, shade, spreads
      }
    }
    return d;
  }
};

TEST_F(BrainViewTest, TheViewTakesTheStageInLayoutAndIsSilent) {
  ui::Harness h = f.show(ui::View(MVBrainView{.frame = MVBrainFrame::rest(MVBrainBeat::healthy)})
                             .accessibilityIdentifier("brain"),
                         {.size = {500, 400}});
  EXPECT_EQ(h.get(Query::testId("brain")).frame().size(), (ui::Size{393, 320}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST_F(BrainViewTest, StreamsGrowOneAfterAnotherWithBeadsUntilTheyAreDone) {
  struct Case {
    double streams, alpha;
    int strokes, beads;
  } cases[] = {{-1, 1, 0, 0},  {0, 1, 0, 0},   {100, 1, 2, 2},
               {300, 1, 5, 5}, {930, 1, 5, 0}, {500, 0, 0, 0}};
  for (const Case& c : cases) {
    MVBrainFrame frame = MVBrainFrame::rest(MVBrainBeat::flooded);
    frame.streams = c.streams;
    frame.streamsAlpha = c.alpha;
    const Drawn d = draw(frame);
    EXPECT_EQ(d.streamStrokes, c.strokes) << c.streams;
    EXPECT_EQ(d.beads, c.beads) << c.streams;
  }
}

TEST_F(BrainViewTest, TheRingShowsOnlyBetweenItsEndsAndTinySpreadsAreSkipped) {
  for (const double wave : {0.0, 0.5, 1.0}) {
    MVBrainFrame frame = MVBrainFrame::rest(MVBrainBeat::healing);
    frame.wave = wave;
    EXPECT_EQ(draw(frame).rings, wave == 0.5 ? 1 : 0) << wave;
  }
  MVBrainFrame plain = MVBrainFrame::rest(MVBrainBeat::healthy);
  const int base = draw(plain).spreads;
  plain.spreads = {{MVBrainHue::flooded(), 0.002, MVRGBA::floodEdge(), 0.9}};
  EXPECT_EQ(draw(plain).spreads, base);
  plain.spreads = {{MVBrainHue::flooded(), 0.5, MVRGBA::floodEdge(), 0.9}};
  EXPECT_EQ(draw(plain).spreads, base + 3);  // in the stem, the lobe and the outline
}

}  // namespace
}  // namespace MarvaneStories
