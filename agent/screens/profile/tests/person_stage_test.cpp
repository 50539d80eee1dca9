// The person stage: the mascot alone, the portrait from a remembered picture in the first
// frame, holding the mascot alone, the cast's clamp, the measures of each preset, the stage
// rings, and the portrait with and without its ring.

#include "agent/screens/profile/person_stage.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/profile/portrait.hpp"
#include "agent/screens/profile/tests/photo_memory_bench.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;
// remember() and the later shows must use the same address, because the remembered picture is
// found again by it.
constexpr const char* kStagePhoto = "https://p.example/maya.jpg";

TEST(PersonStageMetrics, ThePortraitPillAndPaddingOfEachPreset) {
  struct Case {
    MVPersonStageMetrics m;
    double lift, pill, pad;
  } cases[] = {{MVPersonStageMetrics::phone(), 10.3, 23.7, 26.7},
               {MVPersonStageMetrics::wide(), 11, 23, 26}};
  for (const Case& c : cases) {
    // Compared with a tolerance because values such as 10.3 have no exact binary form.
    EXPECT_NEAR(c.m.portraitLift(), c.lift, 1e-9);
    EXPECT_NEAR(34 - c.m.portraitLift(), c.pill, 1e-9);
    EXPECT_NEAR(37 - c.m.portraitLift(), c.pad, 1e-9);
  }
  // The expected colours are written out as hex rather than read from a token, so a changed ring
  // colour shows up here.
  EXPECT_EQ(emberStageRing(MarvaneCore::EmberStage::spark).resolve(ui::ColorScheme::light).hex(),
            "#8A5CEB");
  EXPECT_EQ(emberStageRing(MarvaneCore::EmberStage::starfire).resolve(ui::ColorScheme::dark).hex(),
            "#FFE27A");
}

// Inside this namespace a bare testing:: means MarvaneProfile::testing, which is why GoogleTest's
// own is written with leading colons. GoogleTest builds a new instance for each test, so the photo
// memory starts empty every time and a test that needs a picture calls remember() first.
struct PersonStageTest : ::testing::Test, testing::PhotoMemoryBench {
  // Tests vary only the photo, the hold and the cast; everything else is fixed here. The ember is
  // a clear view 120 high with its width left open, so the stage decides how wide it is.
  MVPersonStage stage(std::optional<std::string> photo,
                      MVPersonStage::Alone alone = MVPersonStage::Alone::no, double cast = 1) {
    return {.photo = std::move(photo),
            .ring = emberStageRing(MarvaneCore::EmberStage::blaze),
            .photoLabel = "Maya's photo",
            .held = "Held 2 h",
            .cast = cast,
            .holdAlone = alone,
            .metrics = MVPersonStageMetrics::phone(),
            .ember = ui::View(ui::Color::clear()).frame(std::nullopt, 120)};
  }
  // Hides the bench's show() and calls it by its qualified name, since a plain call would find
  // this one again. The width of 390 puts the centre at 195.
  ui::Harness show(ui::View v) { return PhotoMemoryBench::show(v, {.size = {390, 400}}); }
  // Leaves the picture in the memory for a later stage. The first settle must come before the
  // answer, which replies only to requests already waiting; the second lets the 100-pixel picture
  // arrive. The harness ends here, but the memory belongs to the fixture and stays.
  void remember() {
    ui::Harness h = show(stage(kStagePhoto));
    settle(h);
    answer(200, 100);
    settle(h);
  }
};

TEST_F(PersonStageTest, WithoutAPhotoTheMascotStandsAloneAndCentred) {
  ui::Harness h = show(stage(std::nullopt));
  EXPECT_FALSE(h.find(Query::testId("stage-portrait")));
  EXPECT_FALSE(h.find(Query::testId("stage-glow")));
  EXPECT_FALSE(h.find(Query::testId("stage-pill")));
  const ui::Rect ember = h.get(Query::testId("stage-ember")).frame();
  EXPECT_EQ(ember.width, 156);
  // Half of the 390 that show() gives.
  EXPECT_EQ(ember.midX(), 195);
  EXPECT_EQ(h.get(Query::testId("person-stage")).frame().height, 176);
}

TEST_F(PersonStageTest, ARememberedPictureStandsInTheFirstFrameWithTheMascotInItsCorner) {
  remember();
  // Taken after remember(), so its own request is not counted against the second show.
  const std::size_t asked = http.sent().size();
  ui::Harness h = show(stage(kStagePhoto));
  // Nothing is settled between the show and this check, which is what proves that the picture is
  // there in the first frame.
  ASSERT_TRUE(h.find(Query::testId("stage-portrait")));
  EXPECT_TRUE(h.find(Query::testId("stage-pill")));
  // The mascot is made smaller by its draw transform: 156 wide when alone, 86 beside the portrait,
  // a scale of about 0.55.
  EXPECT_NEAR(h.get(Query::testId("stage-ember")).drawTransform().a, 86.0 / 156.0, 1e-9);
  // The portrait adds the phone preset's padding to the height of the mascot alone: 176 + 26.7 =
  // 202.7.
  EXPECT_EQ(h.get(Query::testId("person-stage")).frame().height, 176 + 26.7);
  EXPECT_TRUE(
      ui::has(h.get(Query::label("Maya's photo")).element().traits, ui::AccessibilityTrait::image));
  // Gives a late request the chance to go out before the count is compared.
  settle(h);
  EXPECT_EQ(http.sent().size(), asked);
}

// The picture is remembered first, so the missing portrait can only come from the hold and not
// from a photo that hasn't arrived.
TEST_F(PersonStageTest, HoldingTheMascotAloneSendsThePortraitAway) {
  remember();
  ui::Harness h = show(stage(kStagePhoto, MVPersonStage::Alone::held));
  EXPECT_FALSE(h.find(Query::testId("stage-portrait")));
  EXPECT_FALSE(h.find(Query::testId("stage-pill")));
  EXPECT_EQ(h.get(Query::testId("stage-ember")).frame().width, 156);
  EXPECT_EQ(h.get(Query::testId("person-stage")).frame().height, 176);
}

// A cast of 1.7 is drawn at opacity 1, -0.2 at 0, and 0.5 passes unchanged.
TEST_F(PersonStageTest, TheCastIsHeldToAFraction) {
  for (const auto& [cast, drawn] : {std::pair{1.7, 1.0}, {-0.2, 0.0}, {0.5, 0.5}}) {
    ui::Harness h = show(stage(std::nullopt, MVPersonStage::Alone::no, cast));
    EXPECT_NEAR(h.get(Query::testId("stage-ember")).opacity(), drawn, 1e-9) << cast;
  }
}

TEST(PortraitTest, ARingAddsItsGapsAndShadowAndWithoutOneNeither) {
  ui::testkit::ViewFixture f;
  auto picture = std::make_shared<MarvaneMedia::Bitmap>();
  picture->width = picture->height = 4;
  // Four pixels of four bytes make 16 bytes a row, and four such rows make the 64 bytes filled
  // below.
  picture->bytesPerRow = 16;
  picture->pixels.assign(64, 200);
  ui::Harness ringed = f.show(ui::View(MVPortrait{.image = picture,
                                                  .size = 100,
                                                  .ring = MarvaneDesign::MVColor::brand,
                                                  .behind = MarvaneDesign::MVColor::page,
                                                  .shadow = true})
                                  .accessibilityIdentifier("portrait"));
  // The ring takes 7 on each side of the picture: 7 + 100 + 7 = 114, which also puts the picture
  // at (7, 7).
  EXPECT_EQ(ringed.get(Query::testId("portrait-ring")).frame().width, 114);
  EXPECT_EQ(ringed.get(Query::testId("portrait-picture")).frame(), (ui::Rect{7, 7, 100, 100}));
  EXPECT_TRUE(ringed.find(Query::testId("portrait-shadow")));
  ui::Harness bare =
      f.show(ui::View(MVPortrait{.image = picture, .size = 100, .busy = true, .shadow = true})
                 .accessibilityIdentifier("portrait"));
  // The shadow was asked for here too, but without a ring it isn't drawn, and the picture starts
  // at the origin.
  EXPECT_FALSE(bare.find(Query::testId("portrait-shadow")));
  EXPECT_EQ(bare.get(Query::testId("portrait-picture")).frame(), (ui::Rect{0, 0, 100, 100}));
  EXPECT_EQ(bare.get(Query::testId("busy-track")).frame().width, 100);
}

}  // namespace
}  // namespace MarvaneProfile
