// The wide sheet presented in a sheet: the window follows the content's height at the
// sheet's width, a wide sheet inside another only insets, a fixed height wins, and the
// sheet scroll view's edge lines.

#include "agent/kit/design/sheet/wide_sheet.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/sheet/wide_sheet_scroll.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Only the height is fixed, so the block takes whatever width it is offered and its frame shows
// the width the sheet passed down.
ui::View block(double height, const char* id = "content") {
  return ui::View(ui::Color::hex(0x00AA00)).frame(std::nullopt, height).accessibilityIdentifier(id);
}

// The binding is constantly true, so the sheet is presented from the first update without any test
// having to open it.
ui::View presenting(ui::View sheet) {
  return ui::Text("page").modifier(
      ui::sheet(ui::Binding<bool>::constant(true), {}, std::move(sheet)));
}

struct WideSheetTest : ::testing::Test {
  ui::testkit::Fixture f;
  // Runs one update before returning, so the tests can read the sheet's final size straight away.
  // Tests that need their own environment build the harness themselves.
  std::unique_ptr<ui::Harness> show(ui::View sheet, ui::Size window = {1000, 800}) {
    auto h = std::make_unique<ui::Harness>(presenting(std::move(sheet)), f.options(window));
    h->update();
    return h;
  }
};

// The content's 430.2 is rounded up to 431, so its last fraction of a point is not cut off.
TEST_F(WideSheetTest, TheWindowTakesTheSheetsWidthAndTheContentsHeight) {
  auto h = show(mvWideSheet(block(430.2), 520, 0, false));
  ASSERT_EQ(h->sheets().count(), 1u);
  auto& sheet = h->sheets().at(0);
  EXPECT_EQ(sheet.size(), (ui::Size{520, 431}));
  EXPECT_EQ(sheet.views().get(Query::testId("content")).frame().width, 520);
  EXPECT_EQ(sheet.sizing(), ui::PresentationSizing::fitted);
  EXPECT_EQ(sheet.background()->resolve(ui::ColorScheme::light).hex(), "#FCFCFE");
}

// A window 400 wide would leave 352, but the first form sets its minimum width to 520 as well, and
// the minimum wins over the room.
TEST_F(WideSheetTest, TheFirstFormsWidthIsExactInANarrowWindow) {
  auto h = show(mvWideSheet(block(200), 520, 0, false), {400, 800});
  EXPECT_EQ(h->sheets().at(0).size(), (ui::Size{520, 200}));
}

TEST_F(WideSheetTest, AWideSheetInsideAWideSheetOnlyInsets) {
  // The inner sheet asks for a width of 300 and for scrolling, and both must be ignored because it
  // finds itself inside another sheet.
  ui::View inner = mvWideSheet(block(100), 300, 10, true);
  auto h = show(mvWideSheet(inner, 520, 20, false));
  // The insets add up to 30 on each side, so the content is 520 - 60 = 460 wide and the window 100
  // + 60 = 160 high.
  auto& sheet = h->sheets().at(0);
  // Outer padding 20, inner 10: no second width, frame or scroll view.
  EXPECT_EQ(sheet.views().get(Query::testId("content")).frame(), (ui::Rect{30, 30, 460, 100}));
  EXPECT_EQ(sheet.views().count(Query::kind("scrollView")), 0u);
  EXPECT_EQ(sheet.size(), (ui::Size{520, 160}));
}

TEST_F(WideSheetTest, AFixedHeightIsWhatTheWindowAimsAt) {
  // The block is 40 high, which shows that the window aims at the given 560 and not at what it
  // measures.
  auto h = show(mvWideSheet(block(40), 520, std::nullopt, 560, 320, MVColor::page));
  EXPECT_EQ(h->sheets().at(0).size(), (ui::Size{520, 560}));
  EXPECT_EQ(h->sheets().at(0).background()->resolve(ui::ColorScheme::dark).hex(), "#1C1C1F");
  // A parent too low for it: the floor of 320 holds.
  auto low = show(mvWideSheet(block(40), 520, std::nullopt, 560, 320, MVColor::page), {1000, 300});
  EXPECT_EQ(low->sheets().at(0).size(), (ui::Size{520, 320}));
}

// The parent's 800 less the margin of 48 gives the 752 that both windows stop at. The bottom line
// is 1 high and lies inside the window, hence its y of 751.
TEST_F(WideSheetTest, TallContentStopsAtTheParentsLimit) {
  // Not scrolling: the window stops and the content runs on below it.
  auto still = show(mvWideSheet(block(2000), 520, 0, false));
  EXPECT_EQ(still->sheets().at(0).size(), (ui::Size{520, 752}));
  EXPECT_EQ(still->sheets().at(0).views().get(Query::testId("content")).frame().height, 2000);
  // Scrolling: the content scrolls inside, with a line at the bottom edge only.
  auto scrolled = show(mvWideSheet(block(2000), 520, 0, true));
  auto& sheet = scrolled->sheets().at(0);
  EXPECT_EQ(sheet.size(), (ui::Size{520, 752}));
  EXPECT_EQ(sheet.views().count(Query::kind("scrollView")), 1u);
  EXPECT_EQ(sheet.views().count(Query::testId("edgeLine")), 1u);
  EXPECT_EQ(sheet.views().get(Query::testId("edgeLine")).frame(), (ui::Rect{0, 751, 520, 1}));
}

TEST_F(WideSheetTest, TheEdgeLineIsTheHairlineAndOnlyOverflowClips) {
  // Counts the groups in the display list that carry a clip, so clipping is checked by what gets
  // drawn and not by which views exist.
  const auto clips = [](ui::Harness& v) {
    std::size_t n = 0;
    for (const auto& item : v.displayList())
      if (auto* g = std::get_if<ui::BeginGroup>(&item.content); g && g->clip) ++n;
    return n;
  };
  ui::EnvironmentValues dark;
  dark.colorScheme = ui::ColorScheme::dark;
  // Built directly because show passes no environment, and the dark scheme is needed to tell the
  // two colours apart by their hex values.
  ui::Harness tall(presenting(mvWideSheet(block(2000), 520, 0, true)),
                   f.options({1000, 800}, dark));
  tall.update();
  auto& sheet = tall.sheets().at(0);
  const auto line = sheet.views().get(Query::testId("edgeLine")).fill();
  ASSERT_TRUE(line);
  EXPECT_EQ(ui::solidColor(*line)->hex(), "#2E2D32");  // the hairline, not the sunken fill
  EXPECT_GE(clips(sheet.views()), 1u);
  auto shortOne = show(mvWideSheet(block(100), 420, 0, true));
  EXPECT_EQ(clips(shortOne->sheets().at(0).views()), 0u);
}

// The minimum of 520 exceeds the width of 400, so the sheet takes 400 and logs the contradiction.
// Resizing the host makes the second update do real work, and the entry count must still be 1.
TEST_F(WideSheetTest, AMinimumAboveTheWidthIsClampedAndReportedOnce) {
  auto sink = std::make_shared<platform::MemorySink>();
  ui::EnvironmentValues env;
  env.set<mvKitLog>(platform::Logger(sink, "kit", "wide"));
  ui::Harness h(presenting(mvWideSheet(block(100), 400, 520, 300, 0, MVColor::page)),
                f.options({1000, 800}, env));
  h.update();
  EXPECT_EQ(h.sheets().at(0).size().width, 400);
  h.host().setSize({1000, 700});
  h.update();
  EXPECT_EQ(sink->entries().size(), 1u);
  EXPECT_EQ(sink->entries().at(0).message, "Contradictory frame constraints specified.");
  // A height minimum that is not a number becomes 0 and sets the flag, while the valid minimum
  // width of 200 stays as it was.
  const auto sound = MVWideSheet{
      .width = 300,
      .minWidth = 200,
      .minHeight = std::nan(""),
      .background = {}}.sound();
  EXPECT_TRUE(sound.contradictory);
  EXPECT_EQ(sound.sheet.minHeight, 0);
  EXPECT_EQ(sound.sheet.minWidth, 200);
}

// The content's 100 fits well within the room, so even a scrolling sheet takes its exact height
// and has no overflow to mark.
TEST_F(WideSheetTest, ShortScrollingContentShowsNoLines) {
  auto h = show(mvWideSheet(block(100), 420, 0, true));
  auto& sheet = h->sheets().at(0);
  EXPECT_EQ(sheet.size(), (ui::Size{420, 100}));
  EXPECT_EQ(sheet.views().count(Query::testId("edgeLine")), 0u);
}

TEST_F(WideSheetTest, InsideMarksEverythingBelow) {
  // Declared before the harness because Reader writes through a pointer to it whenever its body
  // runs.
  bool inside = false;
  struct Reader {
    bool* out;
    ui::View body(ui::Context& ctx) const {
      *out = ctx.environment().get<MVInWideSheetKey>();
      return ui::Text("x");
    }
  };
  auto h = show(mvWideSheet(ui::View(Reader{&inside}), 420, 0, false));
  EXPECT_TRUE(inside);
  // The default outside a sheet must be false, or even an outermost wide sheet would only inset
  // its content.
  EXPECT_FALSE(ui::EnvironmentValues{}.get<MVInWideSheetKey>());
}

// Overflow and both edges need more than half a point. At 800 against 500 the scroll ends at 300,
// so 299.6 counts as the end and hides the bottom line, while 0.4 from the top still counts as the
// top. Content that has shrunk to 400 shows no line, although its position still says 100.
TEST(WideSheetScroll, EdgesFollowTheOverflowAndThePosition) {
  const struct {
    const char* name;
    MVWideSheetScroll::Geometry g;
    MVWideSheetScroll::Edges expected;
  } cases[] = {
      {"exactly as tall", {500, 500, 0, 500}, {false, false, false}},
      {"half a point taller", {500.5, 500, 0, 500}, {false, false, false}},
      {"0.6 taller, at the top", {500.6, 500, 0, 500}, {true, false, true}},
      {"scrolled 0.4", {800, 500, 0.4, 500.4}, {true, false, true}},
      {"scrolled 0.6", {800, 500, 0.6, 500.6}, {true, true, true}},
      {"within half a point of the end", {800, 500, 299.6, 799.6}, {true, true, false}},
      {"shrunk below the container while scrolled", {400, 500, 100, 600}, {false, false, false}},
  };
  for (const auto& c : cases) EXPECT_EQ(MVWideSheetScroll::measure(c.g), c.expected) << c.name;
}

}  // namespace
}  // namespace MarvaneDesign
