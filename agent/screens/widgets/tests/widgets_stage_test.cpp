// The widgets stage: where the widget, the menu and the sixteen icons go on a home screen and
// on the lock screen (the numbers of a 390 by 600 stage), a stage too narrow for the lock-screen
// widget, the app icon's measures, the menu shown only while open, and the lock clock's date
// and time ticking on the wall minute over both of Berlin's clock changes.

#include "agent/screens/widgets/widgets_stage.hpp"

#include <gtest/gtest.h>

#include "agent/screens/widgets/home_app_cell.hpp"
#include "agent/screens/widgets/lock_clock.hpp"
#include "agent/screens/widgets/widgets_wallpaper.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using namespace MarvaneCore;
using Gap = MVWidgetsStage::Gap;
using ui::Query;

// Checks the stage's layout as plain numbers first, by calling the static layout() for a kind, a
// gap and a size, and only then as a drawn view. The layout gives sixteen icons, the widget and
// the menu their places, and the rows of numbers below follow from this 390 by 600 size. The view
// tests cover what the layout cannot: opacity, picks from the menu and motion. The lock clock runs
// on the fixture's clock, which a test sets and advances by hand before it calls update().
constexpr ui::Size kStage{390, 600};

TEST(StageLayout, WithTheGapOpenTheIconsFillTheGridAroundTheWidget) {
  const auto at = MVWidgetsStage::layout(WidgetKind::ember, Gap::open, kStage);
  // Margins of 24 leave 390 - 48 = 342, which four columns share at 85.5 each.
  EXPECT_EQ(at.grid.cellW, 85.5);
  EXPECT_EQ(at.grid.rowH, 100);
  ASSERT_EQ(at.grid.slots.size(), 16u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(at.icons[i].offset, at.grid.slots[i]) << i;
    // Here an icon has a cell, equal to its offset; an icon that finds no room has an empty one.
    EXPECT_EQ(at.icons[i].cell, std::optional(at.grid.slots[i]));
    EXPECT_EQ(at.icons[i].opacity, 1);
  }
  EXPECT_EQ(at.widget, at.grid.widget);
  EXPECT_EQ(at.menuTop, 213);
  EXPECT_DOUBLE_EQ(at.menuX, 109.5);
  EXPECT_DOUBLE_EQ(at.scale, at.grid.scale);
}

TEST(StageLayout, WithTheGapClosedTheIconsSitOnAFullPage) {
  const auto at = MVWidgetsStage::layout(WidgetKind::ember, Gap::closed, kStage);
  for (std::size_t i = 0; i < 16; ++i) {
    // Whole-number division gives the row and the remainder the column, so it has to happen before
    // the cast. Icon 6 is in row 1, column 2, at x 24 + 171 = 195 and y 104.
    EXPECT_EQ(at.icons[i].offset.y, 4 + 100.0 * static_cast<double>(i / 4)) << i;
    EXPECT_EQ(at.icons[i].offset.x, 24 + 85.5 * static_cast<double>(i % 4)) << i;
  }
}

TEST(StageLayout, IconsWithoutACellSinkShrinkAndFadeUnderTheirPageColumn) {
  const auto today = MVWidgetsStage::layout(WidgetKind::today, Gap::open, kStage);
  const double xs[] = {24, 109.5, 195, 280.5};
  // Only twelve icons keep a cell beside the today widget, so the last four are the ones to sink.
  for (std::size_t i = 12; i < 16; ++i) {
    // Icon 13 takes the second column, 109.5, so it drops straight down from its place on the full
    // page. The resting line is 34 above the bottom, 600 - 34 = 566.
    EXPECT_EQ(today.icons[i].offset, (ui::Point{xs[i - 12], 566})) << i;
    EXPECT_EQ(today.icons[i].opacity, 0);
    EXPECT_EQ(today.icons[i].scale, 0.6);
    EXPECT_FALSE(today.icons[i].cell);
  }
  EXPECT_EQ(today.icons[11].opacity, 1);
}

TEST(StageLayout, TheLockScreenHidesEveryIconAndHangsTheMenu12UnderTheWidget) {
  const auto at = MVWidgetsStage::layout(WidgetKind::timer, Gap::open, kStage);
  // The widget is 172 by 76 scaled by 1.3, so 223.6 by 98.8, and centred: (390 - 223.6) / 2 =
  // 83.2. The menu then starts at 170 + 98.8 + 12 = 280.8.
  EXPECT_NEAR(at.widget.x, 83.2, 1e-9);
  EXPECT_EQ(at.widget.y, 170);
  EXPECT_NEAR(at.widget.width, 223.6, 1e-9);
  EXPECT_NEAR(at.widget.height, 98.8, 1e-9);
  EXPECT_NEAR(at.menuTop, 280.8, 1e-9);
  EXPECT_NEAR(at.scale, 1.3, 1e-12);
  for (const auto& icon : at.icons) {
    EXPECT_EQ(icon.offset.y, 566);
    EXPECT_EQ(icon.opacity, 0);
  }
}

TEST(StageLayout, TheLockScreenWidgetFollowsShortAndNarrowStages) {
  struct Row {
    ui::Size stage;
    ui::Rect widget;
  };
  // The top is the smaller of 170 and 0.36 of the height, so 144 at 400. The width left after 40
  // on each side limits the scale: 252 - 80 = 172 gives 1, and 390 stops at 1.3. At 80 nothing is
  // left, and at 30 the empty widget sits in the middle, at 15.
  for (const Row& row : {
           Row{{390, 400}, {83.2, 144, 223.6, 98.8}},  // 0.36 H below 170
           Row{{252, 600}, {40, 170, 172, 76}},        // the width binds: s = 1
           Row{{80, 600}, {40, 170, 0, 0}},            // no room: no size, never a negative one
           Row{{30, 600}, {15, 170, 0, 0}},
       }) {
    const auto at = MVWidgetsStage::layout(WidgetKind::timer, Gap::open, row.stage);
    EXPECT_NEAR(at.widget.x, row.widget.x, 1e-9) << row.stage.width;
    EXPECT_NEAR(at.widget.y, row.widget.y, 1e-9);
    EXPECT_NEAR(at.widget.width, row.widget.width, 1e-9);
    EXPECT_NEAR(at.widget.height, row.widget.height, 1e-9);
    EXPECT_GE(at.scale, 0);
  }
}

TEST(StageLayout, TheRippleStopsGrowingAfterTheFifteenthIcon) {
  EXPECT_EQ(MVWidgetsStage::rippleDelay(0), 0);
  EXPECT_NEAR(MVWidgetsStage::rippleDelay(1), 0.012, 1e-12);
  // Each icon waits 0.012 longer than the one before: 14 * 0.012 = 0.168. Index 15 would be 0.18
  // but is held at the same value.
  EXPECT_NEAR(MVWidgetsStage::rippleDelay(14), 0.168, 1e-12);
  EXPECT_NEAR(MVWidgetsStage::rippleDelay(15), 0.168, 1e-12);
}

TEST(HomeAppCell, TheIconTakesItsSideFromTheCell) {
  // 0.7 of the cell's width, 85.5 * 0.7 = 59.85. The next two lines show the limits: no more than
  // 62 and no less than 0.
  EXPECT_NEAR(MVHomeAppCell::side(85.5, 100), 59.85, 1e-12);
  EXPECT_EQ(MVHomeAppCell::side(200, 200), 62);
  EXPECT_EQ(MVHomeAppCell::side(-10, 100), 0);
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVHomeAppCell{.glyph = "camera", .cellW = 85.5, .rowH = 100})
                             .accessibilityIdentifier("cell"));
  EXPECT_EQ(h.get(Query::testId("cell")).frame().size(), (ui::Size{85.5, 100}));
  const ui::Rect icon = h.get(Query::testId("app.icon")).frame();
  EXPECT_NEAR(icon.width, 59.85, 1e-9);
  EXPECT_NEAR(icon.x, (85.5 - 59.85) / 2, 1e-9);
  const ui::SymbolItem* symbol = nullptr;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* s = std::get_if<ui::SymbolItem>(&item.content)) symbol = s;
  // Stops here if no symbol was drawn, because the pointer is read right after.
  ASSERT_TRUE(symbol);
  EXPECT_EQ(symbol->name, "camera");
  // The glyph is 0.4 of the icon's side: 59.85 * 0.4 = 23.94.
  EXPECT_NEAR(symbol->font.size, 23.94, 1e-9);
  EXPECT_EQ(symbol->color.hex(), "#19171F4D");
}

struct StageViewTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<WidgetLook> picked;
  MVWidgetsStage stage(WidgetKind kind, bool opened) {
    return {.kind = kind,
            .looks = {{WidgetLook::scene, "Scene"}, {WidgetLook::discreet, "Private"}},
            .skyLine = "His sky follows your clock",
            .opened = opened,
            .onLook = [this](WidgetLook l) { picked.push_back(l); },
            .words = MVWidgetWords{{}}};
  }
  // Passing true for still turns reduced motion on; left empty, it sets no preference.
  ui::Harness show(const MVWidgetsStage& s, std::optional<bool> still = {}) {
    return f.show(ui::View(s).frame(kStage.width, kStage.height),
                  {.size = kStage, .reduceMotion = still});
  }
};

TEST_F(StageViewTest, TheMenuShowsOnlyWhileTheGapIsOpenAndReportsAPick) {
  ui::Harness closed = show(stage(WidgetKind::timer, false));
  EXPECT_DOUBLE_EQ(closed.get(Query::testId("stage.menu")).opacity(), 0);
  ui::Harness open = show(stage(WidgetKind::timer, true));
  EXPECT_DOUBLE_EQ(open.get(Query::testId("stage.menu")).opacity(), 1);
  open.tap(Query::label("Private"));
  EXPECT_EQ(picked, (std::vector<WidgetLook>{WidgetLook::discreet}));
  // The icons are decoration: they say nothing.
  for (const auto& element : open.accessibilityTree().children)
    for (const char* glyph : MVWidgetsStage::appGlyphs()) EXPECT_NE(element.label, glyph);
  // Shows that the silence of the icons was not bought by silencing the menu too.
  EXPECT_TRUE(open.find(Query::label("Scene")));
}

TEST_F(StageViewTest, ReduceMotionPutsIconsInPlaceAtOnce) {
  ui::Harness h = show(stage(WidgetKind::ember, false), true);
  // Moves the running stage from a closed ember page to an open today page, where icon 15 loses
  // its cell and icon 11 keeps one. The clock is not advanced, so an animated change would not
  // have reached its end values yet.
  h.host().setRoot(f.placed(ui::View(stage(WidgetKind::today, true)).frame(390, 600)));
  h.update();
  EXPECT_DOUBLE_EQ(h.get(Query::testId("stage.icon", 15)).opacity(), 0);
  EXPECT_DOUBLE_EQ(h.get(Query::testId("stage.icon", 11)).opacity(), 1);
}

struct LockClockTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(double wall) {
    // jumpWall() takes a difference, so the current wall time is subtracted. This lets the second
    // row jump correctly from wherever the first one left the clock.
    f.clock.jumpWall(wall - f.clock.wallDate().secondsSince1970());
    ui::EnvironmentValues env;
    env.set<ui::UserLocaleKey>("en_US");
    env.set<ui::TimeZoneKey>("Europe/Berlin");
    return f.show(ui::View(MVLockClock{.width = 390, .top = 170}).accessibilityIdentifier("clock"),
                  {.size = {390, 600}, .environment = env});
  }
};

TEST_F(LockClockTest, TheDateAndTimeTickOnTheWallMinuteOverBothClockChanges) {
  struct Row {
    double wall;  // 30 seconds before a change of Berlin's clocks
    const char* date;
    const char* before;
    const char* after;
  };
  for (const Row& row : {Row{1774745970, "Sunday, March 29", "1:59\u202fAM", "3:00\u202fAM"},
                         Row{1792889970, "Sunday, October 25", "2:59\u202fAM", "2:00\u202fAM"}}) {
    ui::Harness h = show(row.wall);
    EXPECT_TRUE(h.find(Query::text(row.date))) << row.date;
    EXPECT_TRUE(h.find(Query::text(row.before))) << row.before;
    // One second short of the minute: the old time must still be there, so the clock may not
    // change early.
    f.clock.advance(29);
    h.update();
    EXPECT_TRUE(h.find(Query::text(row.before))) << row.before;
    f.clock.advance(1);
    h.update();
    EXPECT_TRUE(h.find(Query::text(row.after))) << row.after;
  }
}

TEST_F(LockClockTest, ItEnds8AboveTheWidgetAndStaysSilent) {
  ui::Harness h = show(1774745970);
  // The clock takes the full width and ends 8 above the widget's top: 170 - 8 = 162.
  EXPECT_EQ(h.get(Query::testId("clock")).frame(), (ui::Rect{0, 0, 390, 162}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
  EXPECT_EQ(h.get(Query::text("1:59\u202fAM")).font()->size, MVLockClock::kTimeSize);
  EXPECT_EQ(h.get(Query::text("1:59\u202fAM")).font()->design, ui::FontDesign::rounded);
}

TEST(WidgetsWallpaper, TheLockScreenShowsTheNightLayer) {
  ui::testkit::ViewFixture f;
  for (bool lock : {false, true}) {
    ui::Harness h = f.show(MVWidgetsWallpaper{.lockScreen = lock});
    // Both layers stay in the tree and trade opacity, so exactly one of them shows in either
    // state.
    EXPECT_DOUBLE_EQ(h.get(Query::testId("wallpaper.lock")).opacity(), lock ? 1 : 0);
    EXPECT_DOUBLE_EQ(h.get(Query::testId("wallpaper.home")).opacity(), lock ? 0 : 1);
    EXPECT_TRUE(h.accessibilityTree().children.empty());
  }
}

}  // namespace
}  // namespace MarvaneWidgets
