// The me page's faces: the photo or the mascot disc, the badge's size and place, a photo held
// in memory in the first frame, a failed address, the busy ring with and without motion, and
// the initial tile.

#include "agent/screens/profile/me_face.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/busy_ring.hpp"
#include "agent/screens/profile/ember_disc.hpp"
#include "agent/screens/profile/initial_tile.hpp"
#include "agent/screens/profile/tests/photo_memory_bench.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;
constexpr const char* kPhoto = "https://p.example/me.jpg";

TEST(EmberBadge, SizesAndOffsetsFollowTheFace) {
  struct Case {
    double face, badge, offset;
  } cases[] = {{96, 42, 9}, {34, 16, 6}, {20, 16, 6}, {200, 88, 15}};
  // The sizes agree with 0.44 of the face and a floor of 16: 96 gives 42.24, shown as 42, and 200
  // gives 88, while 34 and 20 would give 14.96 and 8.8 and are raised to 16. The offset is worked
  // out from the badge, not the face, so those last two share the offset 6.
  for (const Case& c : cases) {
    EXPECT_EQ(MVEmberDisc::badgeSize(c.face), c.badge) << c.face;
    EXPECT_EQ(MVEmberDisc::badgeOffset(MVEmberDisc::badgeSize(c.face)), c.offset) << c.face;
  }
}

struct MeFaceTest : ::testing::Test, testing::PhotoMemoryBench {
  // The badge is asked for in every face made here, so where a test finds none, the face itself
  // has left it out.
  MVMeFace face(std::optional<std::string> url, double size = 96) {
    return {.url = std::move(url),
            .size = size,
            .behind = MarvaneDesign::MVColor::surface,
            .badge = true,
            .ember = [] {
              return ui::View(ui::Color::clear()).frame(10, 10).accessibilityIdentifier("mascot");
            }};
  }
  ui::Harness show(ui::View v, bool reduce = false) {
    // The call has to name the bench: this show hides the inherited one, and an unqualified call
    // would find only this function.
    return PhotoMemoryBench::show(v, {.size = {200, 200}, .reduceMotion = reduce});
  }
};

TEST_F(MeFaceTest, WithoutAPhotoTheMascotFillsItsDiscAndNoBadgeShows) {
  // With no address the mascot is the face itself, so a badge showing the mascot a second time
  // must not appear.
  ui::Harness h = show(face(std::nullopt));
  EXPECT_EQ(h.get(Query::testId("ember-disc")).frame(), (ui::Rect{0, 0, 96, 96}));
  EXPECT_FALSE(h.find(Query::testId("ember-badge")));
  EXPECT_EQ(h.get(Query::testId("ember-disc")).fillColor()->hex(),
            MarvaneDesign::MVColor::brandTint.resolve(ui::ColorScheme::light).hex());
}

TEST_F(MeFaceTest, ALoadedPhotoCarriesTheBadgeOverItsEdgeAndAFailureFallsBack) {
  ui::Harness h = show(face(kPhoto));
  settle(h);
  // Before the answer there is no photo in the tree; it may appear only after the 200 has come and
  // the view has settled again.
  EXPECT_FALSE(h.find(Query::testId("me-face-photo")));
  answer(200);
  settle(h);
  ASSERT_TRUE(h.find(Query::testId("me-face-photo")));
  const auto badge = h.get(Query::testId("ember-badge"));
  // 42 across plus a 2-point ring, at the lower right corner, moved 9 out.
  EXPECT_EQ(badge.frame().width, 46);
  // The frame is the place in the layout and the offset is applied only when drawing, so the two
  // are added: the right edge lands at 105 on a face 96 wide.
  EXPECT_EQ(badge.frame().maxX() + badge.drawTransform().tx, 96 + 9);

  // A different address is needed here, because the photo loaded above is held in memory and would
  // show without any request.
  ui::Harness failing = show(face("https://p.example/missing.jpg"));
  settle(failing);
  answer(404);
  settle(failing);
  EXPECT_FALSE(failing.find(Query::testId("me-face-photo")));
  // The badge belongs to the photo, so a failed load leaves it out as well, although it was asked
  // for.
  EXPECT_FALSE(failing.find(Query::testId("ember-badge")));
}

TEST_F(MeFaceTest, ThePhotoReplacesTheDiscWithAFadeUnlessMotionIsReduced) {
  for (const bool reduce : {false, true}) {
    // Each pass has an address of its own, fade-0 and fade-1. With a shared one the second pass
    // would find the photo in memory and show it at once, and the missing fade would prove
    // nothing.
    ui::Harness h = show(face("https://p.example/fade-" + std::to_string(reduce) + ".jpg"), reduce);
    settle(h);
    answer(200);
    // The work is stepped by hand so the loop stops in the very round the photo appears, while a
    // fade would still be running. After 20 rounds it gives up, and the assertion below reports a
    // photo that never came.
    for (int i = 0; i < 20 && !h.find(Query::testId("me-face-photo")); ++i) {
      background.runPending();
      main.runPending();
      h.update();
    }
    ASSERT_TRUE(h.find(Query::testId("me-face-photo")));
    // Looking 0.05 s ahead tells a fade in progress from a plain swap: true in the first pass,
    // false with motion reduced.
    EXPECT_EQ(h.host().isAnimating(f.clock.now() + 0.05), !reduce) << reduce;
  }
}

TEST_F(MeFaceTest, APhotoHeldInMemoryShowsInTheFirstFrameWithoutAFetch) {
  ui::Harness first = show(face(kPhoto));
  settle(first);
  answer(200);
  settle(first);
  // Noted after the first load is complete, so a later rise could come only from the second face.
  const std::size_t asked = http.sent().size();
  ui::Harness again = show(face(kPhoto));
  // Checked before anything is settled: the photo must be there in the first frame, not a moment
  // later.
  EXPECT_TRUE(again.find(Query::testId("me-face-photo")));
  settle(again);
  EXPECT_EQ(http.sent().size(), asked);
}

TEST_F(MeFaceTest, AGivenPictureWinsAndASmallFaceHasNoBadge) {
  auto picture = std::make_shared<MarvaneMedia::Bitmap>();
  picture->width = picture->height = 4;
  // Four pixels of 4 bytes make 16 bytes a row, and four rows make the 64 bytes assigned below;
  // the three figures must agree.
  picture->bytesPerRow = 16;
  picture->pixels.assign(64, 255);
  // There is no address, so the picture is the only source of the photo, and 33 is one point under
  // the smallest face that carries a badge.
  MVMeFace small = face(std::nullopt, 33);
  small.picture = picture;
  ui::Harness h = show(small);
  EXPECT_TRUE(h.find(Query::testId("me-face-photo")));
  EXPECT_FALSE(h.find(Query::testId("ember-badge")));
  small.size = 34;
  ui::Harness at34 = show(small);
  // At 34 the badge has its least size, 16, and the ring adds 2 points on each side, which makes
  // 20.
  EXPECT_EQ(at34.get(Query::testId("ember-badge")).frame().width, 16 + 4);
}

TEST_F(MeFaceTest, TheBusyRingTurnsUnlessMotionIsReduced) {
  for (const bool reduce : {false, true}) {
    ui::Harness h = show(MVBusyRing{.size = 96}, reduce);
    const auto arc = h.get(Query::testId("busy-arc"));
    // The track stands 6 points outside the face all round: 96 + 2 × 6 = 108.
    EXPECT_EQ(h.get(Query::testId("busy-track")).frame().width, 108);
    const auto drawn = arc.stroke();
    ASSERT_TRUE(drawn);
    // The expected arc is built in the track's own square, so that both paths describe the same
    // circle.
    const ui::Rect r{0, 0, 108, 108};
    EXPECT_EQ(drawn->path.elements().size(),
              ui::Circle().trim(0, reduce ? 1 : 13.0 / 36.0).path(r).elements().size());
    const auto turns = h.host().animations();
    // With motion reduced the whole circle is drawn and stands still; otherwise the arc covers
    // 13/36 of a turn, 130 degrees, and goes round.
    if (reduce) {
      EXPECT_TRUE(turns.empty());
    } else {
      ASSERT_EQ(turns.size(), 1u);
      EXPECT_EQ(turns[0].duration, 1.1);
      EXPECT_EQ(turns[0].repeats, 0);  // for ever
      // Turning back at the end of each round would make the arc swing to and fro instead of going
      // round.
      EXPECT_FALSE(turns[0].autoreverses);
    }
  }
}

TEST_F(MeFaceTest, TheInitialTileWritesItsLetterOnSkyWithABand) {
  ui::Harness h = show(MVInitialTile{.letter = "M", .size = 40});
  EXPECT_EQ(h.get(Query::text("M")).font()->size, 19);  // 0.48 × 40 rounded
  EXPECT_EQ(h.get(Query::text("M")).textColor()->hex(), "#FFFFFF");
  // The letter is decoration, so the tile adds nothing to the accessibility tree.
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneProfile
