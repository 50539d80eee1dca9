// The member's face and the team's: the name colour by hue number, initials only without a
// photo address, the faint disc while a photo is missing, the streak ring, photos from the
// photo memory (answered, refused, never asked for while measuring or for a file address), and
// what assistive technologies read; and the product mark fitted in its canvas.

#include "agent/screens/chat/chat_avatar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/pictures/media_link.hpp"
#include "agent/kit/pictures/testing/photo_memory_fixture.hpp"
#include "agent/media/photo_memory.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "agent/screens/chat/chat_team_avatar.hpp"
#include "agent/screens/chat/marvane_mark.hpp"
#include "agent/screens/chat/marvane_mark_tile.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVChatColor::hue;
using ui::Query;

// Draws avatars and the product mark in a test harness and reads back the display list, the frames
// and the accessibility elements. The photo tests share one path: show puts the photo memory and
// the measuring flag in the environment, settle lets a request reach the fake HTTP client, answer
// responds to it, and a second settle brings the result to the screen. The order matters, because
// answer reaches only requests that are already pending.
constexpr const char* kAvatarPhoto = "https://p.example/ada.jpg";

class ChatAvatarTest : public ::testing::Test,
                       protected MarvaneDesign::testing::PhotoMemoryFixture {
 protected:
  // Tags the view as "face" so that tests can query it whatever it is. It reads the memory member
  // at the time of the call, so a test that replaces the memory must do so before calling show.
  ui::Harness show(ui::View view, bool measuring = false) {
    ui::testkit::ShowOptions shown{.size = {200, 100}};
    shown.environment.set<MarvaneDesign::mvPhotoMemory>(memory);
    shown.environment.set<MarvaneDesign::mvChatMeasuring>(measuring);
    return f.show(view.accessibilityIdentifier("face"), std::move(shown));
  }
  // Gives every pending request the same status and the same valid JPEG. As the body can be
  // decoded even under a 404, a missing picture can only come from the status.
  void answer(int status) {
    for (const auto& waiting : http.pending())
      http.respond(waiting.id,
                   platform::http::Response{
                       .status = status, .headers = {}, .body = jpeg, .url = kAvatarPhoto});
  }
  static std::size_t pictures(ui::Harness& h) {
    std::size_t n = 0;
    for (const auto& item : h.displayList())
      n += std::holds_alternative<ui::ImageItem>(item.content);
    return n;
  }
  // Takes the first solid fill in display list order as the disc, so anything solid painted before
  // the disc would be picked up instead. The result is empty when nothing solid is filled, while
  // callers read it directly.
  static std::optional<ui::RGBA> disc(ui::Harness& h) {
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* c = std::get_if<ui::RGBA>(&fill->paint)) return *c;
    return std::nullopt;
  }

  const platform::Bytes jpeg = MarvaneMedia::testing::jpegOf(96, 96);
};

TEST_F(ChatAvatarTest, TheDiscTakesTheNameColourOrText2PastThePalette) {
  const std::optional<int> hues[] = {std::nullopt, -1, 0, 3, 7, 8, 1000};
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    for (const auto& h : hues) {
      // The trace shows -99 for a missing hue, a value that no row of the table uses.
      SCOPED_TRACE(h ? *h : -99);
      ui::testkit::ShowOptions shown{.size = {100, 100}, .appearance = scheme};
      ui::Harness harness = f.show(
          ui::View(MVChatAvatar{.name = "Ada", .initials = "AL", .hue = h}), std::move(shown));
      // Hues 0 to 7 have a palette colour. A missing hue, -1, 8 and 1000 all fall back to text2,
      // so an out-of-range number still gives a usable disc.
      const bool inPalette = h && *h >= 0 && *h <= 7;
      EXPECT_EQ(*disc(harness),
                (inPalette ? hue(h) : MarvaneDesign::MVChatColor::text2).resolve(scheme));
      EXPECT_EQ(*harness.get(Query::text("AL")).textColor(),
                MarvaneDesign::MVChatColor::initials.resolve(scheme));
    }
  }
}

TEST_F(ChatAvatarTest, InitialsAt0Point4OfTheSizeReadAsTheName) {
  for (const double size : {32.0, 50.0}) {
    ui::Harness h =
        show(ui::View(MVChatAvatar{.name = "Ada Lovelace", .initials = "AL", .size = size}));
    EXPECT_EQ(h.get(Query::testId("face")).frame(), ui::Rect(0, 0, size, size));
    // The font follows the avatar's size: 12.8 points at 32 and 20 points at 50.
    EXPECT_DOUBLE_EQ(h.get(Query::text("AL")).font()->size, 0.4 * size);
    const auto& element = h.get(Query::testId("face")).element();
    EXPECT_EQ(element.label, "Ada Lovelace");
    // The initials are drawn but are not a child element, so a screen reader hears the name once
    // and not the letters after it.
    EXPECT_TRUE(element.children.empty());
  }
}

TEST_F(ChatAvatarTest, APhotoShowsOverTheFaintDiscOnceItComes) {
  struct Case {
    const char* name;
    int status;
    bool shown;
  };
  // 399 and 400 sit on either side of the limit: a status below 400 with a picture in its body is
  // shown, and 400 or above is refused.
  const Case cases[] = {
      {"ok", 200, true}, {"399", 399, true}, {"400", 400, false}, {"404", 404, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh memory, since all of them use the same address and an earlier answer
    // could otherwise decide a later case.
    memory = std::make_shared<MarvaneMedia::PhotoMemory>(MarvaneMedia::PhotoMemoryParts{
        .http = http, .decodeBudget = budget, .main = main, .background = background});
    ui::Harness h = show(ui::View(MVChatAvatar{
        .name = "Ada", .initials = "AL", .hue = 2, .photo = kAvatarPhoto, .size = 32}));
    settle(h);
    // A photo address alone is enough to drop the initials, even before any answer has come.
    EXPECT_FALSE(h.find(Query::text("AL")).has_value());
    EXPECT_NEAR(disc(h)->alpha, 0.25, 1e-9);
    EXPECT_EQ(pictures(h), 0u);
    answer(c.status);
    settle(h);
    EXPECT_EQ(pictures(h), c.shown ? 1u : 0u);
    // The initials stay away after a refusal too, which leaves the faint disc by itself.
    EXPECT_FALSE(h.find(Query::text("AL")).has_value());
  }
}

TEST_F(ChatAvatarTest, NothingIsAskedForWhileMeasuringOrForAFileAddress) {
  {
    ui::Harness h =
        show(ui::View(MVChatAvatar{.name = "Ada", .initials = "AL", .photo = kAvatarPhoto}),
             /*measuring=*/true);
    settle(h);
    EXPECT_TRUE(http.pending().empty());
  }
  {
    // Measuring is off here, so the file address alone has to keep the request from being made.
    ui::Harness h = show(
        ui::View(MVChatAvatar{.name = "Ada", .initials = "AL", .photo = "file:///etc/passwd"}));
    settle(h);
    EXPECT_TRUE(http.pending().empty());
    EXPECT_EQ(pictures(h), 0u);
  }
  {
    ui::Harness h =
        show(ui::View(MVChatTeamAvatar{.photo = kAvatarPhoto, .size = 36, .label = "Marvane team"}),
             /*measuring=*/true);
    settle(h);
    EXPECT_TRUE(http.pending().empty());
    // The label must be present even while measuring, when the photo is left out.
    EXPECT_EQ(h.get(Query::testId("face")).element().label, "Marvane team");
  }
}

TEST_F(ChatAvatarTest, TheStreakRingLiesInsideTheEdge) {
  ui::Harness h =
      show(ui::View(MVChatAvatar{.name = "Ada", .initials = "AL", .streak = true, .size = 40}));
  // Without this flag the test would pass when no ring is drawn, because the checks in the loop
  // would not run.
  bool ringed = false;
  for (const auto& item : h.displayList())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content)) {
      ringed = true;
      EXPECT_EQ(stroke->style.lineWidth, 1.5);
      // The path is in the item's own coordinates, so its transform is applied before measuring. A
      // 1.5-point stroke centred on a path 38.5 points wide reaches exactly 40, the avatar's edge.
      const ui::Rect ring = stroke->path.transformed(item.transform).bounds();
      EXPECT_NEAR(ring.width, 40 - 1.5, 1e-6);
    }
  EXPECT_TRUE(ringed);
}

TEST(MarvaneMarkTest, TheArtworkTileIs300PointsWithTheMarkInItsMiddle60Percent) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVMarvaneMarkTile{.side = 300}).accessibilityIdentifier("tile"),
                         {.size = {400, 400}});
  EXPECT_EQ(h.get(Query::testId("tile")).frame(), ui::Rect(0, 0, 300, 300));
  const ui::Rect mark = h.get(Query::kind("canvas")).frame();
  // 60 percent of 300 is 180, which leaves 120 to split into 60 on each side.
  EXPECT_EQ(mark, ui::Rect(60, 60, 180, 180));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

TEST(MarvaneMarkTest, TheMarkFitsItsCanvasCentred) {
  struct Case {
    ui::Size size;
    double scale;
  };
  // The smaller of the two ratios wins. For 176.4 by 200 the width allows 176.4 / 88.2 = 2 and the
  // height about 2.3, so the scale is 2; the centre (60, 57.6) then needs a shift of 88.2 - 120 =
  // -31.8 across and 100 - 115.2 = -15.2 down.
  const Case cases[] = {{{88.2, 86.8}, 1}, {{300, 86.8}, 1}, {{88.2, 300}, 1}, {{176.4, 200}, 2}};
  for (const auto& c : cases) {
    const ui::Transform t = marvaneMarkPlacement(c.size);
    EXPECT_NEAR(t.a, c.scale, 1e-12);
    EXPECT_NEAR(t.d, c.scale, 1e-12);
    // The box's centre lands on the canvas's centre.
    EXPECT_NEAR(60 * t.a + t.tx, c.size.width / 2, 1e-9);
    EXPECT_NEAR(57.6 * t.d + t.ty, c.size.height / 2, 1e-9);
  }
  // An empty canvas gives a scale of zero.
  EXPECT_EQ(marvaneMarkPlacement({0, 0}).a, 0);
}

}  // namespace
}  // namespace MarvaneChat
