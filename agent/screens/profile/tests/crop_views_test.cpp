// The cropper's views: the darkroom's drags and pinches written through the binding (clamped,
// each gesture applying only its own increments), the zoom row's steps, slider, spoken value
// and disabled state, and the previews' three faces.

#include <gtest/gtest.h>

#include <limits>

#include "agent/screens/profile/crop_darkroom.hpp"
#include "agent/screens/profile/crop_previews.hpp"
#include "agent/screens/profile/zoom_row.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneProfile {
namespace {

using ui::Query;

// Every byte is 128, as these tests use the picture's proportions and whether it is drawn, not its
// colours.
MarvaneMedia::SharedBitmap pictureOf(int w, int h) {
  auto b = std::make_shared<MarvaneMedia::Bitmap>();
  b->width = w;
  b->height = h;
  b->bytesPerRow = static_cast<std::size_t>(w) * 4;
  b->pixels.assign(b->bytesPerRow * static_cast<std::size_t>(h), 128);
  return b;
}

// The placement lives in the fixture and the view reaches it through the binding, so a test can
// set it directly and read back what a gesture wrote.
struct DarkroomTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  Placement placement{};
  ui::Binding<Placement> bound{[this] { return placement; },
                               [this](Placement p) { placement = p; }};

  // Offsets are counted in sides of the 300-point circle, so a drag of 30 points is 0.1.
  ui::Harness show(MarvaneMedia::SharedBitmap image) {
    return f.show(ui::View(MVCropDarkroom{.image = std::move(image),
                                          .circle = 300,
                                          .hint = "Drag to move",
                                          .placement = bound})
                      .frame(400, 400),
                  {.size = {400, 400}});
  }
  // The drag starts at the centre and gets there in two moves, so a view that added the whole
  // travel at each event would overshoot. Later drags pass a later `at` to keep the event times
  // rising.
  void dragBy(ui::Harness& h, double dx, double dy, double at = 1) {
    h.input().pointerDown({200, 200}, at);
    h.input().pointerMove({200 + dx / 2, 200 + dy / 2}, at + 0.05);
    h.input().pointerMove({200 + dx, 200 + dy}, at + 0.1);
    h.input().pointerUp({200 + dx, 200 + dy}, at + 0.15);
  }
};

// At zoom 3 a square picture may move (3 − 1) / 2 = 1 window side, so nothing is clamped here. The
// second drag adds 30 / 300 to 0.1; had it applied the first one's steps again, x would be 0.3.
TEST_F(DarkroomTest, ADragMovesByWindowSidesAndEachDragAppliesOnlyItsOwnSteps) {
  placement = {.zoom = 3, .x = 0, .y = 0, .turns = 0};
  ui::Harness h = show(pictureOf(100, 100));
  dragBy(h, 30, 0);
  EXPECT_NEAR(placement.x, 0.1, 1e-12);
  dragBy(h, 30, -15, 2);
  EXPECT_NEAR(placement.x, 0.2, 1e-12);
  EXPECT_NEAR(placement.y, -0.05, 1e-12);
  // Reset behind the view's back, without showing it again: the next drag has to start from the
  // binding's value and not from a remembered one.
  placement = {};
  dragBy(h, 60, 60, 3);
  EXPECT_EQ(placement, Placement{});  // a square picture at zoom 1 cannot move
}

// The scale in each event is relative to the start of the gesture, not to the event before. Going
// to 2 and back to 1 must therefore restore zoom 2; multiplying by each scale in turn would leave
// it at 4.
TEST_F(DarkroomTest, APinchZoomsAboutWhereItBeganAndBackWithinOneGesture) {
  placement = {.zoom = 2, .x = 0.2, .y = 0.1, .turns = 0};
  ui::Harness h = show(pictureOf(100, 100));
  h.input().magnify({200, 200}, 1, ui::GesturePhase::began);
  h.input().magnify({200, 200}, 2, ui::GesturePhase::changed);
  EXPECT_NEAR(placement.zoom, 4, 1e-12);
  EXPECT_NEAR(placement.x, 0.4, 1e-12);  // about the centre the offsets scale
  h.input().magnify({200, 200}, 1, ui::GesturePhase::changed);
  EXPECT_NEAR(placement.zoom, 2, 1e-12);
  EXPECT_NEAR(placement.x, 0.2, 1e-12);
  h.input().magnify({200, 200}, 1, ui::GesturePhase::ended);
  // A new gesture starts again from the current zoom: 2 × 9 = 18, which is held at the largest
  // zoom, 5.
  h.input().magnify({200, 200}, 1, ui::GesturePhase::began);
  h.input().magnify({200, 200}, 9, ui::GesturePhase::changed);
  EXPECT_EQ(placement.zoom, 5);
  h.input().magnify({200, 200}, 9, ui::GesturePhase::ended);
}

TEST_F(DarkroomTest, WithoutAPictureGesturesStillWriteClampedPlacements) {
  placement = {.zoom = 2, .x = 0.3, .y = 0, .turns = 0};
  ui::Harness h = show(nullptr);
  // A drag of one full window would take x from 0.3 to 1.3; the limit at zoom 2 is (2 − 1) / 2 =
  // 0.5.
  dragBy(h, 300, 0);
  EXPECT_NEAR(placement.x, 0.5, 1e-12);  // 1 × 1 at zoom 2 allows half a window
  EXPECT_TRUE(h.find(Query::label("Drag to move")));
  EXPECT_TRUE(h.get(Query::label("Drag to move")).element().children.empty());
}

// Reports are collected but not fed back into `at`, so a shown row stays at the value it was given
// however often it is adjusted.
struct ZoomRowTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<double> reported;

  ui::Harness show(double at, bool enabled = true, double width = 300) {
    // The locale is set here so that the spoken percent does not depend on the machine running the
    // test.
    ui::EnvironmentValues env;
    env.set<ui::UserLocaleKey>("en_US");
    return f.show(ui::View(MVZoomRow{.at = at,
                                     .enabled = enabled,
                                     .label = "Zoom",
                                     .outLabel = "Zoom out",
                                     .inLabel = "Zoom in",
                                     .onAt = [this](double v) { reported.push_back(v); }})
                      .frame(width, std::nullopt),
                  {.size = {width, 100}, .environment = env});
  }
};

// A step of 0.2 would lead to −0.1 and 1.1, so both ends clamp. The two rows write to the same
// list, hence 0 and then 1.
TEST_F(ZoomRowTest, TheButtonsStepByAFifthWithinTheEnds) {
  ui::Harness low = show(0.1);
  EXPECT_TRUE(low.tap(Query::label("Zoom out")));
  ui::Harness high = show(0.9);
  EXPECT_TRUE(high.tap(Query::label("Zoom in")));
  EXPECT_EQ(reported, (std::vector<double>{0, 1}));
}

TEST_F(ZoomRowTest, TheSliderIsReadAsARoundedPercentAndAdjustsBySteps) {
  // 12.5 % is a tie and has to round up to 13. NaN reads as 0 and 7 as 100, so a bad value never
  // reaches the spoken text.
  struct Case {
    double at;
    const char* value;
  } cases[] = {{0.125, "13 %"},
               {0, "0 %"},
               {1, "100 %"},
               {std::numeric_limits<double>::quiet_NaN(), "0 %"},
               {7, "100 %"}};
  for (const Case& c : cases) {
    ui::Harness h = show(c.at);
    EXPECT_EQ(h.get(Query::label("Zoom")).element().value, c.value) << c.at;
  }
  // Both steps start from 0.5, because the row is not shown again in between: the second report is
  // 0.3 and not back at 0.5.
  ui::Harness h = show(0.5);
  h.activate(Query::label("Zoom"), ui::kIncrementAction);
  h.activate(Query::label("Zoom"), ui::kDecrementAction);
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(reported[0], 0.7, 1e-12);
  EXPECT_NEAR(reported[1], 0.3, 1e-12);
}

TEST_F(ZoomRowTest, ADragOnTheTrackReportsWhereItIs) {
  // 300 − 28 of padding − 88 of buttons leaves a reader of 184 and a track of 160.
  ui::Harness h = show(0);
  const ui::Rect rail = h.get(Query::testId("zoom-rail")).frame();
  // The track starts 12 in from the reader's edge.
  h.input().pointerDown({rail.x + 12 + 40, rail.midY()}, 1);
  h.input().pointerUp({rail.x + 12 + 40, rail.midY()}, 1.05);
  // A press and release with no move between them is enough to report a value.
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), 40.0 / 160.0, 1e-12);
  // Half of the 24-point knob is the 12 points of room before the track, so at 0 the knob still
  // lies within the reader.
  EXPECT_EQ(h.get(Query::testId("zoom-knob")).frame().width, 24);
}

// Every route is tried, buttons, adjust action and track, and they share one list that must stay
// empty. The results of the taps are ignored, since what counts is that nothing is reported.
TEST_F(ZoomRowTest, ADisabledRowReportsNothingAndANarrowOneKeepsATrack) {
  ui::Harness h = show(0.5, false);
  h.tap(Query::label("Zoom in"));
  h.tap(Query::label("Zoom out"));
  h.activate(Query::label("Zoom"), ui::kIncrementAction);
  const ui::Rect rail = h.get(Query::testId("zoom-rail")).frame();
  h.input().pointerDown({rail.midX(), rail.midY()}, 1);
  h.input().pointerUp({rail.midX(), rail.midY()}, 1.05);
  EXPECT_TRUE(reported.empty());
  // 20 points are left for the reader, and taking off 24 for the ends would make the track −4
  // long. It is held at 1, so a full row fills 12 + 1.
  ui::Harness narrow = show(1, true, 28 + 88 + 20);
  // A track of 1, after its 12 points of leading room.
  EXPECT_EQ(narrow.get(Query::testId("zoom-fill")).frame().width, 12 + 1);
}

// The ember is a clear view, so its badges are counted by identifier and not by anything visible.
TEST(CropPreviewsTest, ThreeFacesOnlyTheTwoLargerCarryTheBadge) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVCropPreviews{.title = "Preview",
                                        .image = pictureOf(40, 30),
                                        .placement = {},
                                        .names = {"Profile", "Lists", "Groups"},
                                        .ember = ui::View(ui::Color::clear())},
                         {.size = {390, 300}});
  EXPECT_EQ(h.count(Query::testId("placed-face")), 3u);
  EXPECT_EQ(h.get(Query::testId("placed-face", 0)).frame().width, 84);
  EXPECT_EQ(h.get(Query::testId("placed-face", 2)).frame().width, 26);
  EXPECT_EQ(h.count(Query::testId("ember-badge")), 2u);
  EXPECT_TRUE(h.find(Query::text("Groups")));
  // A face may draw several items, such as a ground, so it is enough that one of them is an image.
  bool drewPicture = false;
  for (const auto* item : h.get(Query::testId("placed-face", 0)).drawn())
    drewPicture = drewPicture || std::holds_alternative<ui::ImageItem>(item->content);
  EXPECT_TRUE(drewPicture);
}

}  // namespace
}  // namespace MarvaneProfile
