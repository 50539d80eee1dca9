#include "agent/screens/ember/ember_view.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/ember/ember_environment.hpp"
#include "agent/screens/ember/ember_runtime.hpp"
#include "agent/screens/ember/flame_player.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneEmber {
namespace {

const std::filesystem::path kViewBundle = MARVANE_EMBER_BUNDLE;

ui::EnvironmentValues withRuntime(std::shared_ptr<EmberRuntime> runtime,
                                  EmberPictures pictures = {}) {
  ui::EnvironmentValues env;
  env.set<emberRuntime>(std::move(runtime));
  env.set<emberPictures>(std::move(pictures));
  return env;
}

// The images drawn, where they land.
struct Drawn {
  // Not owned: it points at the item in the harness's display list, so read it before the harness
  // updates or goes away.
  const ui::ImageItem* image;
  ui::Rect rect;
};
std::vector<Drawn> images(ui::Harness& h) {
  std::vector<Drawn> out;
  for (const auto& item : h.displayList())
    if (const auto* image = std::get_if<ui::ImageItem>(&item.content)) {
      // Only two opposite corners are mapped. That gives the right rectangle for moves and
      // positive scales; a rotation would need all four corners.
      const ui::Point a = item.transform.apply(image->rect.origin());
      const ui::Point b =
          item.transform.apply({image->rect.origin().x + image->rect.size().width,
                                image->rect.origin().y + image->rect.size().height});
      out.push_back({image, ui::Rect(a.x, a.y, b.x - a.x, b.y - a.y)});
    }
  return out;
}

TEST(EmberView, KeepsItsProportionsAndIsOneImageForAssistiveTechnologies) {
  ui::testkit::Fixture f;
  // The frame is taller than the view needs: at 200 wide it wants 200 × 27 ÷ 26 ≈ 207.7, so the
  // width decides the size and the rest of the 300 stays empty.
  ui::Harness h(ui::View(EmberView{}).frame(200, 300), f.options({200, 300}));
  const auto duvaz = h.get(ui::Query::label("Duvaz"));
  EXPECT_NEAR(duvaz.frame().size().width, 200, 1e-9);
  EXPECT_NEAR(duvaz.frame().size().height, 200 * 27.0 / 26.0, 1e-9);
  EXPECT_TRUE(duvaz.element().hasTrait(ui::AccessibilityTrait::image));
  EXPECT_TRUE(duvaz.element().children.empty());
}

TEST(EmberView, DrawsTheAnimationLaidOutLargerThanItself) {
  ui::testkit::Fixture f;
  auto runtime = std::make_shared<EmberRuntime>(EmberBundle{kViewBundle});
  ui::Harness h(ui::View(EmberView{.stage = EmberStage::glow}).frame(130, 135),
                f.options({130, 135}, withRuntime(runtime)));
  h.update();
  auto drawn = images(h);
  // An assertion, because the next lines index drawn[0].
  ASSERT_EQ(drawn.size(), 1u);
  const ui::ImageItem& image = *drawn[0].image;
  const ui::Rect rect = drawn[0].rect;
  ASSERT_TRUE(image.bitmap);
  // Drawn at twice its size on screen: 1.4 × 130 points at two pixels a point.
  EXPECT_EQ(image.bitmap->width, 364);
  // 1.4 × 135 points × 2 pixels = 378.
  EXPECT_EQ(image.bitmap->height, 378);
  // 40 % of its height above the view, 20 % of its width beyond each side.
  EXPECT_NEAR(rect.origin().x, -26, 1e-6);
  // 0.4 × 135 = 54 points above the top edge, and 0.2 × 130 = 26 to the left of it.
  EXPECT_NEAR(rect.origin().y, -54, 1e-6);
  EXPECT_NEAR(rect.size().width, 182, 1e-6);
}

TEST(EmberView, WithoutTheAnimationTheStandInOrNothingKeepsTheSpace) {
  ui::testkit::Fixture f;
  auto picture = std::make_shared<MarvaneMedia::Bitmap>();
  picture->width = 200;
  picture->height = 210;
  // Four bytes a pixel: 200 × 4 = 800 a row, with no padding.
  picture->bytesPerRow = 800;
  picture->pixels.assign(800 * 210, 255);
  std::vector<std::string> asked;
  // Captures locals by reference, so both harnesses must end before them; they do, being declared
  // later.
  EmberPictures pictures = [&](const std::string& name) -> MarvaneMedia::SharedBitmap {
    asked.push_back(name);
    return picture;
  };
  // A bundle without the animation: the load fails.
  auto broken = std::make_shared<EmberRuntime>(EmberBundle{"/nonexistent"});
  {
    ui::Harness h(ui::View(EmberView{.stage = EmberStage::beacon, .standIn = true}).frame(221, 230),
                  f.options({221, 230}, withRuntime(broken, pictures)));
    h.update();
    auto drawn = images(h);
    ASSERT_EQ(drawn.size(), 1u);
    // Compares pointers: the view must draw this very bitmap, not a copy.
    EXPECT_EQ(drawn[0].image->bitmap, picture);
    EXPECT_EQ(asked.back(), "EmberStage6");
    // The beacon's picture is 238.7 / 221 of 0.945 of the width tall, above a padding.
    EXPECT_NEAR(drawn[0].rect.size().height, 238.7 * 0.945, 1e-6);
  }
  ui::Harness h(ui::View(EmberView{.standIn = false}).frame(221, 230),
                f.options({221, 230}, withRuntime(broken, pictures)));
  h.update();
  // The pictures are still on offer here; standIn alone keeps them from being drawn.
  EXPECT_TRUE(images(h).empty());
  EXPECT_NEAR(h.get(ui::Query::label("Duvaz")).frame().size().width, 221, 1e-9);
}

TEST(EmberView, PausesForStillnessReducedMotionAndCoversOutsideTheRoom) {
  struct Case {
    bool reduceMotion, still, inFront, covered, inRoom, paused;
  } cases[] = {
      {false, false, true, false, false, false}, {true, false, true, false, false, true},
      {false, true, true, false, false, true},   {false, false, false, false, false, true},
      {false, false, true, true, false, true},   {false, false, true, true, true, false},
      {false, true, true, true, true, true},
  };
  // The rows fit one rule: reduced motion, stillness or not being in front pauses it, and a cover
  // pauses it only outside the room. The last row shows that the room lifts the cover's pause but
  // not the one for stillness.
  for (const auto& c : cases)
    EXPECT_EQ(emberPaused({.reduceMotion = c.reduceMotion,
                           .still = c.still,
                           .inFront = c.inFront,
                           .covered = c.covered,
                           .inRoom = c.inRoom}),
              c.paused);
}

TEST(EmberVocabulary, ShadesShowOnlySomeMoods) {
  EXPECT_EQ(animationMood(EmberMood::wink, EmberWear::shades), 7);
  EXPECT_EQ(animationMood(EmberMood::laugh, EmberWear::shades), 15);
  EXPECT_EQ(animationMood(EmberMood::wink, EmberWear::bow), 3);
  EXPECT_EQ(emberMood(21), EmberMood::cry);
  // Moods run from 0 to 21, so 22 is the first number refused, with an empty result.
  EXPECT_FALSE(emberMood(22));
  EXPECT_FALSE(emberPose(-1));
  EXPECT_EQ(emberWear(4), EmberWear::scarf);
}

TEST(FlamePlayer, IsFailedAndNeverReady) {
  FlamePlayer player;
  EXPECT_FALSE(player.ready());
  EXPECT_TRUE(player.failed());
  EXPECT_EQ(FlamePlayer::jpegDataURL({}), "data:image/jpeg;base64,");
  const std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
  // Three bytes make exactly four base64 characters, so there is no "=" at the end: FF D8 FF
  // splits into 63, 61, 35, 63.
  EXPECT_EQ(FlamePlayer::jpegDataURL(jpeg), "data:image/jpeg;base64,/9j/");
}

}  // namespace
}  // namespace MarvaneEmber
