// The cropper's keys: each key's step, the zoom's logarithmic scale at its ends, the quarter
// turn, the clamp at the edge, keys that are not the cropper's, a stored zoom of 0, and the
// wrapper writing the binding only while enabled.

#include "agent/screens/chat_feed/crop_keys.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChatFeed {
namespace {

using MarvaneDesign::Placement;
namespace S = MVCropKeyStep;

const ui::Size kCropWide{2000, 1000};  // at zoom 1, x may go ±0.5 and y not at all
const ui::Size kCropSquare{1000, 1000};
const double kFifthRoot = std::pow(5.0, 0.1);

void expectPlacement(const std::optional<Placement>& got, const Placement& want) {
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(got->zoom, want.zoom, 1e-9);
  EXPECT_NEAR(got->x, want.x, 1e-9);
  EXPECT_NEAR(got->y, want.y, 1e-9);
  EXPECT_EQ(got->turns, want.turns);
}

TEST(CropKeyStep, EachKeyStepsThePlacement) {
  struct Case {
    const char* name;
    ui::KeyPress press;
    Placement from;
    Placement to;
  };
  const Placement zoomed{.zoom = 2, .x = 0.1, .y = 0.1, .turns = 0};
  const Case cases[] = {
      {"left", {.key = "ArrowLeft"}, zoomed, {2, 0.05, 0.1, 0}},
      {"right", {.key = "ArrowRight"}, zoomed, {2, 0.15, 0.1, 0}},
      {"up", {.key = "ArrowUp"}, zoomed, {2, 0.1, 0.05, 0}},
      {"down", {.key = "ArrowDown"}, zoomed, {2, 0.1, 0.15, 0}},
      // "+" arrives as "=" with Shift, "_" as "-", "R" as "r".
      {"plus", {.key = "=", .shift = true}, {1, 0.2, 0, 0}, {kFifthRoot, 0.2 * kFifthRoot, 0, 0}},
      {"equals", {.key = "="}, {1, 0.2, 0, 0}, {kFifthRoot, 0.2 * kFifthRoot, 0, 0}},
      {"keypad plus", {.key = "KP_Add"}, {1, 0, 0, 0}, {kFifthRoot, 0, 0, 0}},
      {"minus at 1 stays", {.key = "-"}, {1, 0.2, 0, 0}, {1, 0.2, 0, 0}},
      {"plus at 5 stays", {.key = "="}, {5, 0.3, 0, 0}, {5, 0.3, 0, 0}},
      {"minus from 5",
       {.key = "-", .shift = true},
       {5, 0.5, 0, 0},
       {std::pow(5.0, 0.9), 0.5 * std::pow(5.0, 0.9) / 5, 0, 0}},
      {"turn", {.key = "r"}, {2, 0.2, 0.1, 1}, {2, -0.1, 0.2, 2}},
      {"turn with shift", {.key = "r", .shift = true}, {2, 0.2, 0.1, 3}, {2, -0.1, 0.2, 0}},
      // At the right-hand limit the press is still handled and x stays at it.
      {"right at the limit", {.key = "ArrowRight"}, {1, 0.5, 0, 0}, {1, 0.5, 0, 0}},
      // A stored zoom of 0 is clamped to 1 before anything is divided by it.
      {"zoom of 0", {.key = "="}, {0, 0.2, 0, 0}, {kFifthRoot, 0.2 * kFifthRoot, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectPlacement(S::apply(c.press, c.from, kCropWide), c.to);
  }
}

TEST(CropKeyStep, TenPressesZoomFromOneToFive) {
  Placement p{};
  for (int i = 0; i < 10; ++i) p = *S::apply({.key = "="}, p, kCropSquare);
  EXPECT_NEAR(p.zoom, 5, 1e-9);
  p = *S::apply({.key = "="}, p, kCropSquare);
  EXPECT_EQ(p.zoom, 5);
}

TEST(CropKeyStep, FourTurnsComeBackWhereTheyStarted) {
  const Placement start{.zoom = 3, .x = 0.2, .y = -0.3, .turns = 1};
  Placement p = start;
  for (int i = 0; i < 4; ++i) p = *S::apply({.key = "r"}, p, kCropSquare);
  expectPlacement(p, start);
}

TEST(CropKeyStep, OtherKeysAreNotTheCroppers) {
  for (const ui::KeyPress& press :
       {ui::KeyPress{.key = "a", .text = "a"}, ui::KeyPress{.key = "5", .text = "5"},
        ui::KeyPress{.key = "Return"}, ui::KeyPress{.key = "r", .command = true},
        ui::KeyPress{.key = "ArrowLeft", .option = true}}) {
    SCOPED_TRACE(press.key);
    EXPECT_FALSE(S::apply(press, {}, kCropWide).has_value());
  }
}

TEST(CropKeyStep, NumbersThatAreNoneComeBackFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto p = S::apply({.key = "="}, {.zoom = nan, .x = nan, .y = nan, .turns = 0}, kCropWide);
  ASSERT_TRUE(p);
  EXPECT_TRUE(std::isfinite(p->zoom) && std::isfinite(p->x) && std::isfinite(p->y));
}

struct CropKeysFixture : ::testing::Test {
  ui::testkit::ViewFixture f;
  Placement placement{.zoom = 2, .x = 0, .y = 0, .turns = 0};
  int writes = 0;
  ui::Binding<Placement> bound{[this] { return placement; },
                               [this](Placement p) {
                                 placement = p;
                                 ++writes;
                               }};
  ui::View cropper(bool enabled) {
    return mvCropKeys(
        ui::fill(ui::Rectangle(), ui::Color::black()).frame(200, 200).accessibilityLabel("Photo"),
        bound, kCropSquare, enabled);
  }
};

TEST_F(CropKeysFixture, AnEnabledCropperTakesTheFocusAndItsKeys) {
  ui::Harness h = f.show(cropper(true), {.size = {300, 300}});
  h.update();
  EXPECT_TRUE(h.key({.key = "ArrowRight"}));
  EXPECT_EQ(writes, 1);
  EXPECT_NEAR(placement.x, 0.05, 1e-12);
  // A letter not its own goes on.
  EXPECT_FALSE(h.key({.key = "q", .text = "q"}));
  EXPECT_EQ(writes, 1);
}

TEST_F(CropKeysFixture, ADisabledCropperTakesNoKey) {
  ui::Harness h = f.show(cropper(false), {.size = {300, 300}});
  h.update();
  EXPECT_FALSE(h.key({.key = "ArrowRight"}));
  EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace MarvaneChatFeed
