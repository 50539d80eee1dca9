// The still picture of a voice-note bubble: its frame, the disc's symbol and the standing arc by
// look, the line's texts in en_US with the fixed chip, and no press reaching anything.

#include "agent/screens/chat/voice_still.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using Disc = MVVoiceLook::Disc;
using Meta = MVVoiceLook::Meta;
using ui::Query;

const std::vector<std::int64_t> kStillLevels = {2, 9, 14, 7, 3, 12, 18, 5};

TEST(VoiceStillTest, DrawsEachLookWithItsDiscAndLine) {
  struct Case {
    const char* name;
    MVVoiceLook look;
    const char* symbol;
    std::vector<std::string> texts;
    bool arc;
  };
  // Loading already shows the pause symbol, so the arc is what tells it from playing. The flag
  // beside a length changes nothing in the expected text, 0:47 both times, and the elapsed 18.4 is
  // cut down to 0:18.
  const Case cases[] = {
      {"unplayed",
       {.disc = Disc::play, .meta = Meta::Length{47.0, true}},
       "play.fill",
       {"0:47"},
       false},
      {"loading",
       {.disc = Disc::loading, .meta = Meta::Length{47.0, false}},
       "pause.fill",
       {"0:47"},
       true},
      {"playing",
       {.disc = Disc::pause, .fraction = 0.4, .meta = Meta::Elapsed{18.4}, .chip = true},
       "pause.fill",
       {"0:18", "1.5×"},
       false},
      {"failed",
       {.disc = Disc::retry, .meta = Meta::Failed{}, .failed = true},
       "arrow.clockwise",
       {"Couldn\u2019t play \u00B7 Tap to retry"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVVoiceStill{.look = c.look, .levels = kStillLevels})
                               .accessibilityIdentifier("still"),
                           {.size = {300, 100}});
    // Offered 300 by 100, the still takes the full width but only 44 in height, which puts the
    // middle of the disc at 44 / 2 = 22.
    EXPECT_EQ(h.get(Query::testId("still")).frame(), (ui::Rect{0, 0, 300, 44}));
    ASSERT_EQ(h.count(Query::kind("symbol")), 1u);
    EXPECT_EQ(h.get(Query::kind("symbol")).node().text(), c.symbol);
    const ui::Rect disc = h.get(Query::kind("symbol")).frame();
    EXPECT_NEAR(disc.midY(), 22, 0.5);
    for (const auto& text : c.texts) EXPECT_TRUE(h.find(Query::text(text)).has_value()) << text;
    // With each expected text found above, an equal count means there is no further text, such as
    // a chip on a look without one.
    EXPECT_EQ(h.count(Query::kind("text")), c.texts.size());
    // Only the arc is drawn as a stroke, so counting strokes in the whole display list tells
    // whether it is there.
    std::size_t strokes = 0;
    for (const auto& item : h.displayList()) {
      strokes += std::holds_alternative<ui::StrokeItem>(item.content) ? 1 : 0;
    }
    EXPECT_EQ(strokes, c.arc ? 1u : 0u) << "the loading arc stands on the disc";
    // Only a look with a chip has this text to press; the tap must report that nothing took it.
    if (c.look.chip) {
      EXPECT_FALSE(h.tap(Query::text("1.5×"))) << "a picture takes no presses";
    }
  }
}

}  // namespace
}  // namespace MarvaneChat
