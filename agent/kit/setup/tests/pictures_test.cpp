// The drawings of system prompts, settings lists, the settings window and the notification
// banner: their scaled sizes, which button or row is marked, their palettes and rules.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/setup/notification_sample.hpp"
#include "agent/kit/setup/settings_window.hpp"
#include "agent/kit/setup/system_pictures.hpp"
#include "agent/kit/setup/tests/setup_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using testing::hasFill;
using testing::hasStroke;
using ui::Query;

// Checks the drawings by what they leave on the page: frames, fonts, fills and strokes, several of
// them at more than one scale or in both appearances. The helpers question and window fill in the
// words that stay the same and leave the buttons, rows and selection to the test. The result goes
// through show, which tags it "picture", passes the scale down in the environment as mvWideScale,
// lays it out in a 900 by 700 window and updates it once. Colour checks then search what was drawn
// under that tag.
struct PicturesTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::unique_ptr<ui::Harness> show(ui::View v, double scale = 1,
                                    ui::ColorScheme scheme = ui::ColorScheme::light) {
    auto h = std::make_unique<ui::Harness>(
        f.show(v.accessibilityIdentifier("picture").environment<mvWideScale>(scale),
               {.size = {900, 700}, .appearance = scheme}));
    h->update();
    return h;
  }
};

// press counts from 0 into buttons and is passed on as it is, so a test can also give an index
// that no button has.
MVWideMacQuestion question(std::vector<std::string> buttons, int press) {
  return MVWideMacQuestion{.title = "Allow filtering?",
                           .message = "It watches traffic.",
                           .buttons = std::move(buttons),
                           .press = press,
                           .pointer = "Click here"};
}

TEST_F(PicturesTest, AnAlertScalesAsAWholeButItsLineWidthsDoNot) {
  for (double s : {1.0, 1.5}) {
    auto h = show(question({"No", "Yes"}, 1), s);
    // The scale reaches frames and type: at 1.5 the width is 450 and the title 21 points. The
    // strokes below are expected at 3 and 1 in both rounds.
    EXPECT_DOUBLE_EQ(h->get(Query::testId("picture")).frame().width, 300 * s);
    EXPECT_EQ(h->get(Query::text("Allow filtering?")).font()->size, 14 * s);
    const auto picture = h->get(Query::testId("picture"));
    EXPECT_TRUE(hasStroke(picture, "#A08CF3", 3)) << s;  // the pressed button
    EXPECT_TRUE(hasStroke(picture, "#DBD8E6", 1)) << s;  // the other one and the alert
  }
}

TEST_F(PicturesTest, ThePointerLineSitsUnderThePressedSide) {
  struct Case {
    std::vector<std::string> buttons;
    int press;
    // Whether the pointer line stands at the right. That starts with the last button: of three, 0
    // and 1 keep it at the left and 2 moves it. An index past the end, such as 5 of two, counts as
    // the right side too.
    bool trailing;
  };
  const Case cases[] = {
      {{"No", "Yes"}, 0, false},   {{"No", "Yes"}, 1, true},   {{"A", "B", "C"}, 0, false},
      {{"A", "B", "C"}, 1, false}, {{"A", "B", "C"}, 2, true}, {{"No", "Yes"}, 5, true},
  };
  for (const auto& c : cases) {
    auto h = show(question(c.buttons, c.press));
    const ui::Rect pointer = h->get(Query::text("Click here")).frame();
    const ui::Rect alert = h->get(Query::testId("picture")).frame();
    // The line keeps 18 from the edge on its side. The right edge is taken from the picture's
    // frame, while the left is compared with a plain x of 18.
    if (c.trailing)
      EXPECT_DOUBLE_EQ(pointer.maxX(), alert.maxX() - 18) << c.press;
    else
      EXPECT_DOUBLE_EQ(pointer.x, 18) << c.press;
  }
  // Out of range: no button is outlined in the brand colour.
  auto h = show(question({"No", "Yes"}, 5));
  EXPECT_FALSE(hasStroke(h->get(Query::testId("picture")), "#A08CF3", 3));
}

TEST_F(PicturesTest, ASettingsListMarksOnlyTheProductsRowAndKeepsItsFixedLengths) {
  // The flag beside a row's name says whether it is the product's row, the one that gets the
  // heavier face, the wash and the pointer line.
  const MVWideSettingsPicture list{.trail = {"General", "Extensions"},
                                   .rows = {{"Other", false}, {"Marvane", true}},
                                   .pointer = "On"};
  for (double s : {1.0, 2.0}) {
    auto h = show(list, s);
    EXPECT_EQ(h->count(Query::text("General \u203A Extensions")), 1u);
    EXPECT_EQ(h->get(Query::text("Marvane")).font()->face, "Nunito-Black");
    EXPECT_EQ(h->get(Query::text("Other")).font()->face, "Nunito-Bold");
    EXPECT_EQ(h->get(Query::text("Other")).font()->size, 14 * s);
    // The gap between the path line and the rows stays 8 at every scale.
    const ui::Rect path = h->get(Query::text("General \u203A Extensions")).frame();
    const ui::Rect first = h->get(Query::text("Other")).frame();
    // The first name lies below the path by the fixed 8, then 10 × s of padding, then half of what
    // its text leaves free in a row 22 × s high. At scale 2 that is 8 + 20 + (44 - height) / 2.
    EXPECT_DOUBLE_EQ(first.y - path.maxY(), 8 + 10 * s + (22 * s - first.height) / 2);
    EXPECT_TRUE(hasFill(h->get(Query::testId("picture")), "#F3F0FF"));  // the wash
  }
  // One row, no product row: no pointer line, no wash and no rule (the rule colour shows
  // only in the rows' inner outline, a stroke).
  const auto dark = ui::ColorScheme::dark;  // where the rule's colour differs from the tiles'
  auto alone = show(MVWideSettingsPicture{.trail = {}, .rows = {{"Other", false}}, .pointer = "On"},
                    1, dark);
  // Pointer words were given, so it is the lack of a product row that keeps them off the page.
  EXPECT_EQ(alone->count(Query::text("On")), 0u);
  EXPECT_FALSE(hasFill(alone->get(Query::testId("picture")), "#2A273A"));
  EXPECT_FALSE(hasFill(alone->get(Query::testId("picture")), "#2E2D32"));
  auto two =
      show(MVWideSettingsPicture{.trail = {}, .rows = {{"A", false}, {"B", false}}, .pointer = ""},
           1, dark);
  // Two plain rows need one rule between them. Finding its colour as a fill here shows that the
  // search for it above, which must fail, looks for the right thing.
  EXPECT_TRUE(hasFill(two->get(Query::testId("picture")), "#2E2D32"));
}

// picked counts from 0 into sidebar, and others are the rows drawn ahead of the target. The icon
// is tagged because its position stands for that of the target row.
MVWideSettingsWindow window(std::vector<std::string> sidebar, std::vector<std::string> others,
                            int picked, bool on,
                            MVWideSettingsRing ring = MVWideSettingsRing::todo) {
  return MVWideSettingsWindow{
      .window = "Settings",
      .sidebar = std::move(sidebar),
      .picked = picked,
      .pane = "Filters",
      .line = "Apps that filter.",
      .others = std::move(others),
      .target = "Marvane",
      .on = on,
      .ring = ring,
      .icon = ui::View(ui::Color::hex(0x123456)).accessibilityIdentifier("icon")};
}

TEST_F(PicturesTest, TheWindowPicksOneSectionAndKeepsItsSidebarWithoutAny) {
  // One index before the three sections and one just after them. Both must leave the names at
  // medium weight, with no nearest section picked instead.
  for (int picked : {-1, 3}) {
    auto h =
        show(ui::View(window({"Wi-Fi", "Network", "General"}, {}, picked, false)).frame(460, 260));
    for (const char* name : {"Wi-Fi", "Network", "General"})
      EXPECT_EQ(h->get(Query::text(name)).font()->weight, ui::FontWeight::medium) << picked;
  }
  auto h = show(ui::View(window({"Wi-Fi", "Network"}, {}, 1, false)).frame(460, 260));
  EXPECT_EQ(h->get(Query::text("Network")).font()->weight, ui::FontWeight::bold);
  EXPECT_EQ(h->get(Query::text("Network")).textColor()->hex(), "#1D1D1F");
  EXPECT_EQ(h->get(Query::text("Wi-Fi")).textColor()->hex(), "#6E6E73");
  EXPECT_EQ(h->get(Query::text("Wi-Fi")).frame().y, 26 + 8 + 5);  // bar, column, padding
  // The pane starts past the 118-wide sidebar, even with no section names.
  auto bare = show(ui::View(window({}, {}, 0, false)).frame(460, 260));
  // The sidebar's width counts in full with no names in it, and the pane adds 12 of its own: 130.
  EXPECT_DOUBLE_EQ(bare->get(Query::text("\u2039 Filters")).frame().x, 118 + 12);
  EXPECT_EQ(bare->count(Query::label("Settings")), 0u);  // hidden from accessibility
}

TEST_F(PicturesTest, TheTargetRowIsLastWithItsSwitchAndRingAndARuleAfterEveryOtherRow) {
  struct Case {
    bool on;
    ui::ColorScheme scheme;
    // The switch's colours depend on both its state and the appearance: the knob is white except
    // when the switch is off in dark.
    const char* track;
    const char* knob;
  };
  const Case cases[] = {
      {false, ui::ColorScheme::light, "#D9D9DE", "#FFFFFF"},
      {true, ui::ColorScheme::light, "#007AFF", "#FFFFFF"},
      {false, ui::ColorScheme::dark, "#4A4A50", "#E8E8EC"},
      {true, ui::ColorScheme::dark, "#0A84FF", "#FFFFFF"},
  };
  for (const auto& c : cases) {
    auto h = show(
        ui::View(window({"A"}, {"One", "Two"}, 0, c.on, MVWideSettingsRing::wrong)).frame(460, 300),
        1, c.scheme);
    const ui::Rect icon = h->get(Query::testId("icon")).frame();
    EXPECT_GT(icon.y, h->get(Query::text("Two")).frame().y);  // the target row comes last
    const auto colors = testing::fillColors(h->get(Query::testId("picture")));
    const auto has = [&](const char* hex) {
      return std::find(colors.begin(), colors.end(), hex) != colors.end();
    };
    EXPECT_TRUE(has(c.track)) << c.on;
    EXPECT_TRUE(has(c.knob)) << c.on;
    // The ring keeps the kit's sun in both appearances.
    EXPECT_TRUE(hasStroke(h->get(Query::testId("picture")), "#FFC53D", 2));
    // Two rows of others, two rules: 1 high, in the palette's line colour.
    const std::string line = c.scheme == ui::ColorScheme::dark ? "#34343A" : "#DCDCE0";
    // Four fills are the least: two rules, the line under the title bar and the one beside the
    // sidebar. The count may be higher, as the search covers the whole picture.
    EXPECT_GE(std::count(colors.begin(), colors.end(), line), 2 + 2);  // rules + title, sidebar
  }
  // The loop above covers the ring for wrong; these are the other two, resolved in dark.
  EXPECT_EQ(MVWideSettingsWindow::ringColor(MVWideSettingsRing::todo)
                .resolve(ui::ColorScheme::dark)
                .hex(),
            "#A08CF3");
  EXPECT_EQ(MVWideSettingsWindow::ringColor(MVWideSettingsRing::done)
                .resolve(ui::ColorScheme::dark)
                .hex(),
            "#7DB82F");
}

TEST_F(PicturesTest, TheBannerIs330WideAndReadAsTitleThenMessage) {
  // The message has no space to break at, so a height above 60 shows that a single long word is
  // wrapped inside the banner.
  auto h = show(MVWideNotificationSample{.title = "Marvane",
                                         .time = "now",
                                         .message = std::string(200, 'm'),
                                         .caption = std::nullopt});
  EXPECT_DOUBLE_EQ(h->get(Query::testId("picture")).frame().width, 330);
  EXPECT_GT(h->get(Query::testId("picture")).frame().height, 60);  // the message wraps
  // The three are the title, the time and the message.
  EXPECT_EQ(h->count(Query::kind("text")), 3u);                    // no caption
  auto empty = show(MVWideNotificationSample{
      .title = "Marvane", .time = "now", .message = "", .caption = "Only you see these."});
  // The spoken label is the title, a full stop, a space and then the message; an empty message
  // leaves the separator at the end, and the time is not part of it.
  EXPECT_EQ(empty->count(Query::label("Marvane. ")), 1u);
  EXPECT_EQ(empty->count(Query::text("Only you see these.")), 1u);
  const ui::Rect time = empty->get(Query::text("now")).frame();
  const ui::Rect title = empty->get(Query::text("Marvane")).frame();
  EXPECT_GE(time.x - title.maxX(), 8);
}

}  // namespace
}  // namespace MarvaneDesign
