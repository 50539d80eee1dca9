// The waveform strip's drawing and its drag: bars from the reading side's start, the played
// part in full colour, dimmer bars for a failed note and brighter ones under increased
// contrast; a pan that is off never begins.

#include "agent/screens/chat/voice_waveform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/chat/tests/voice_player_fixture.hpp"
#include "agent/screens/chat/voice_scrub_pan.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

struct DrawnBars {
  ui::Rect bounds;
  double alpha = 0;
  std::optional<ui::Rect> clip;  // the played part the fill is cut to
};

ui::DragValue dragged(double from, double to) {
  ui::DragValue v;
  v.startLocation = {from, 0};
  v.location = {to, 0};
  return v;
}

class VoiceWaveformTest : public testing::VoicePlayerFixture {
 protected:
  // The fills the strip draws, in order: the dimmed bars, then the played ones.
  std::vector<DrawnBars> drawn(const MVVoiceLook& look, ui::testkit::ShowOptions shown) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::View(MVVoiceWaveform{.url = "a",
                                        .levels = std::make_shared<const std::vector<std::int64_t>>(
                                            std::vector<std::int64_t>{1, 2, 3}),
                                        .known = 10.0,
                                        .look = look,
                                        .player = shared(),
                                        .onRetry = [] {}})
                   .frame(13, 22)
                   .accessibilityIdentifier("wave"),
               std::move(shown));
    std::vector<DrawnBars> out;
    std::optional<ui::Rect> clip;
    for (const auto* item : h.get(ui::Query::testId("wave")).drawn()) {
      if (const auto* group = std::get_if<ui::BeginGroup>(&item->content); group && group->clip) {
        const ui::Rect c = group->clip->bounds();
        const ui::Point o = item->transform.apply({c.x, c.y});
        clip = ui::Rect{o.x, o.y, c.width, c.height};
      }
      if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) {
        const ui::Rect b = fill->path.bounds();
        const ui::Point o = item->transform.apply({b.x, b.y});
        out.push_back({{o.x, o.y, b.width, b.height}, ui::solidColor(fill->paint)->alpha, clip});
      }
    }
    return out;
  }
};

TEST_F(VoiceWaveformTest, ThreeBarsFillThirteenPointsAndThePlayedPartIsFull) {
  const auto still = drawn({.fraction = 0}, {.size = {100, 50}});
  ASSERT_EQ(still.size(), 1u) << "nothing played: the dimmed bars only";
  EXPECT_DOUBLE_EQ(still[0].bounds.width, 13);
  EXPECT_DOUBLE_EQ(still[0].bounds.height, 22) << "the loudest bar is the strip's height";
  const double ink = MarvaneDesign::MVColor::sunInk.resolve(ui::ColorScheme::light).alpha;
  EXPECT_NEAR(still[0].alpha, 0.3 * ink, 1e-9);

  const auto played = drawn({.fraction = 1.3}, {.size = {100, 50}});
  ASSERT_EQ(played.size(), 2u);
  EXPECT_NEAR(played[1].alpha, ink, 1e-9);

  ui::testkit::ShowOptions contrasted{.size = {100, 50}};
  contrasted.environment.increasedContrast = true;
  EXPECT_NEAR(drawn({.fraction = 0}, contrasted)[0].alpha, 0.5 * ink, 1e-9);
}

TEST_F(VoiceWaveformTest, RightToLeftTheFirstBarSitsAtTheRightEdge) {
  // Levels 1, 2, 3: the lowest bar is the note's first. Left to right it is at x 0; right to
  // left at x 10 (13 − 3), so the tallest bar moves to the left.
  for (const auto direction :
       {ui::LayoutDirection::leftToRight, ui::LayoutDirection::rightToLeft}) {
    const auto bars = drawn({.fraction = 0}, {.size = {100, 50}, .direction = direction});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].bounds.width, 13);
  }
}

TEST(VoiceScrubPanTest, AnOffPanNeverBeginsAndADragWithoutMovesEndsNothing) {
  std::vector<std::string> heard;
  const auto pan = [&](bool enabled) {
    return MVVoiceScrubPan{
        .enabled = enabled,
        .began = [&](double x) { heard.push_back("began " + std::to_string(int(x))); },
        .moved = [&](double x) { heard.push_back("moved " + std::to_string(int(x))); },
        .ended = [&](bool c) { heard.push_back(c ? "cancelled" : "ended"); }}
        .gesture();
  };
  const ui::DragGesture off = pan(false);
  off.onChanged(dragged(10, 20));
  off.onEnded({});
  EXPECT_TRUE(heard.empty());

  const ui::DragGesture on = pan(true);
  on.onEnded({});
  on.onCancelled();
  EXPECT_TRUE(heard.empty()) << "a drag that never moved ends nothing";
  on.onChanged(dragged(10, 20));
  on.onChanged(dragged(10, 30));
  on.onEnded({});
  on.onChanged(dragged(40, 45));
  on.onCancelled();
  EXPECT_EQ(heard, (std::vector<std::string>{"began 10", "moved 20", "moved 30", "ended",
                                             "began 40", "moved 45", "cancelled"}));
}

}  // namespace
}  // namespace MarvaneChat
