// Heads, hint, notice and the list skeleton: what each shows for absent and empty words,
// their frames, and the skeleton's rows, shares, bounds and reading.

#include "agent/kit/threads/thread_heads.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/threads/tests/thread_test_support.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// Pins the layout and the reading of the heads, the hint, the notice and the skeleton by showing
// each in a fixture of known size and looking at the result from two sides. Queries by text, label
// or test id give frames and accessibility elements, while walks over the display list find what
// is only drawn, such as bars and fills. Counting text items tells an empty line, which still
// draws an item, from an absent one, which draws none. Table cases that show a view build a
// fixture of their own, so no clock or state carries over between them.
std::size_t textsDrawn(ui::Harness& h) {
  std::size_t n = 0;
  for (const auto& item : h.displayList())
    if (std::holds_alternative<ui::TextItem>(item.content)) ++n;
  return n;
}

// The title alone makes one text item, so an absent line must count 1, while an empty string
// counts 2 because its item still holds the second place. The sheet head and the page head are
// held to the same counts. The close label adds nothing to them, since it is read but not drawn as
// text.
TEST(ThreadHeads, AnAbsentLineIsLeftOutAndAnEmptyOneKeepsItsPlace) {
  struct Case {
    std::optional<std::string> line;
    std::size_t texts;
  } cases[] = {{std::nullopt, 1}, {"", 2}, {"How threads are ordered", 2}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    int closes = 0;
    ui::Harness sheet = f.show(MVThreadSheetHead{.title = "Sort threads",
                                                 .line = c.line,
                                                 .closeLabel = "Close",
                                                 .onClose = [&] { ++closes; }},
                               {.size = {320, 300}});
    EXPECT_EQ(textsDrawn(sheet), c.texts);
    EXPECT_TRUE(has(sheet.get(Query::label("Sort threads")).element().traits,
                    ui::AccessibilityTrait::header));
    // The close button stands at the top trailing corner, 44 square.
    EXPECT_EQ(sheet.get(Query::label("Close")).frame(), ui::Rect(320 - 44, 0, 44, 44));
    sheet.tap(Query::label("Close"));
    EXPECT_EQ(closes, 1);
    ui::Harness page = f.show(MVThreadPageHead{.title = "Threads", .line = c.line});
    EXPECT_EQ(textsDrawn(page), c.texts);
  }
}

// The line is placed from the title's measured height plus a gap of 4, so a taller title moves it
// down, while the close button stays at the top edge.
TEST(ThreadHeads, ALongSheetTitleWrapsAndPushesTheLineDown) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVThreadSheetHead{.title = "A title long enough to wrap twice over here",
                                           .line = "line",
                                           .closeLabel = "Close"},
                         {.size = {320, 400}});
  const ui::Rect title = h.get(Query::text("A title long enough to wrap twice over here")).frame();
  // Being taller than 28 shows that the title did wrap; without this the position check below
  // would hold just as well for a title on one line.
  EXPECT_GT(title.height, 28);
  EXPECT_EQ(h.get(Query::text("line")).frame().y, title.y + title.height + 4);
  EXPECT_EQ(h.get(Query::label("Close")).frame().y, 0);
}

// The x of the words tells the three layouts apart: 0 with nothing before them, 24 when a glyph
// and its gap come first, and the middle of the width when centred.
TEST(ThreadHint, IsReadAsItsWordsAndCentresBothLinesAndBlock) {
  struct Case {
    std::optional<MVThreadIcon> glyph;
    bool centered;
    double wordsX;
  } cases[] = {{std::nullopt, false, 0},
               {MVThreadIcon::lock, false, 24},
               {std::nullopt, true, (300 - 6.5 * 8) / 2}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVThreadHint{.text = "Only you", .glyph = c.glyph, .centered = c.centered},
               {.size = {300, 100}});
    const auto words = h.get(Query::text("Only you"));
    EXPECT_NEAR(words.frame().x, c.wordsX, 1e-9);
    EXPECT_EQ(h.get(Query::label("Only you")).element().label, "Only you");
  }
}

// A notice given only a title and an ember draws a single text, leaving no empty item behind for
// the missing parts. The second notice adds a button, which must stand below the title and run the
// caller's closure.
TEST(ThreadNotice, ShowsOnlyWhatItIsGivenAndItsButtonActs) {
  ui::testkit::ViewFixture f;
  int presses = 0;
  ui::Harness bare = f.show(MVThreadNotice{.title = "No threads yet", .ember = ui::Color::black()},
                            {.size = {320, 400}});
  EXPECT_EQ(textsDrawn(bare), 1u);
  EXPECT_EQ(bare.get(Query::text("No threads yet")).frame().y, 93 + 10);
  ui::Harness full = f.show(MVThreadNotice{.title = "No threads yet",
                                           .button = "Start one",
                                           .onButton = [&] { ++presses; },
                                           .ember = ui::Color::black()},
                            {.size = {320, 400}});
  const ui::Rect title = full.get(Query::text("No threads yet")).frame();
  const ui::Rect button = full.get(Query::label("Start one")).frame();
  // This is a lower bound, not an exact place: the button may stand further down, but no nearer
  // than 4 + 16 = 20 below the title.
  EXPECT_GE(button.y, title.y + title.height + 4 + 16);
  full.tap(Query::label("Start one"));
  EXPECT_EQ(presses, 1);
}

// The row count is clamped rather than rejected, and the limits of int are in the table so that
// the clamp has to hold without overflowing.
TEST(ThreadListSkeleton, RowsAreAtLeastOneAndAtMostFifty) {
  struct Case {
    int asked, shown;
  } cases[] = {{-5, 1},
               {0, 1},
               {1, 1},
               {2, 2},
               {5, 5},
               {50, 50},
               {51, 50},
               {std::numeric_limits<int>::max(), 50},
               {std::numeric_limits<int>::min(), 1}};
  for (const Case& c : cases)
    EXPECT_EQ(MVThreadListSkeleton::shownRows(c.asked), c.shown) << c.asked;
  // The shares repeat every four rows: index 4 gives 0.5 again, like index 0, and -1 steps back to
  // 0.44, the share of index 3. A bare % 4 would leave -1 negative.
  const double shares[] = {0.5, 0.38, 0.62, 0.44, 0.5};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MVThreadListSkeleton::titleShare(i), shares[i]);
  EXPECT_EQ(MVThreadListSkeleton::titleShare(-1), 0.44);
}

TEST(ThreadListSkeleton, DrawsItsRowsWithDividersAndReadsAsOneLoadingElement) {
  struct Case {
    int rows;
    MVThreadListSkeleton::Lead lead;
    double barX;
    std::size_t dividers;
  } cases[] = {{0, MVThreadListSkeleton::Lead::none, 14, 0},
               {5, MVThreadListSkeleton::Lead::tile, 14 + 44 + 12, 4},
               {1000000, MVThreadListSkeleton::Lead::mark, 14 + 18 + 12, 49}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<mvWords>([](std::string_view key) { return "«" + std::string(key) + "»"; });
    ui::Harness h = f.show(ui::View(MVThreadListSkeleton{.rows = c.rows, .lead = c.lead})
                               .accessibilityIdentifier("skeleton"),
                           {.size = {300, 6000}, .environment = env});
    const auto skeleton = h.get(Query::testId("skeleton"));
    EXPECT_EQ(skeleton.element().label, "«Loading»");
    // No children means that the bars and leads are not offered to a screen reader one by one.
    EXPECT_TRUE(skeleton.element().children.empty());
    // Rows of 72 and dividers of 1.
    const int rows = MVThreadListSkeleton::shownRows(c.rows);
    // Dividers stand between rows only, one fewer than the rows: 5 rows give 5 * 72 + 4 = 364, and
    // a million asked for gives 50 * 72 + 49 = 3649, which still fits the 6000 offered.
    EXPECT_EQ(skeleton.frame().height, rows * 72 + static_cast<double>(c.dividers));
    // The first title bar starts after the lead and covers half of what is left.
    std::vector<ui::Rect> bars;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (fill->path.bounds().height == 14) bars.push_back(testing::drawnRect(item, fill->path));
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(bars[0].x, c.barX);
    // With the tile lead the bar starts at 70, leaving 300 - 14 - 70 = 216, and half of that is
    // 108. The 14 is the trailing padding.
    EXPECT_NEAR(bars[0].width, 0.5 * (300 - 14 - c.barX), 1e-9);
  }
}

// The two dark cases differ only in layout, and the two phone cases only in scheme, so each input
// is shown to matter by itself.
TEST(ThreadListSkeleton, BonesTakeTheLayoutFamilysColour) {
  struct Case {
    MVLayout layout;
    ui::ColorScheme scheme;
    const char* bone;
  } cases[] = {{MVLayout::phone, ui::ColorScheme::dark, "#202023"},
               {MVLayout::wide, ui::ColorScheme::dark, "#2A292E"},
               {MVLayout::phone, ui::ColorScheme::light, "#E8E6F0"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::EnvironmentValues env;
    env.set<mvLayout>(c.layout);
    ui::Harness h =
        f.show(MVThreadListSkeleton{.rows = 1, .lead = MVThreadListSkeleton::Lead::mark},
               {.size = {300, 200}, .appearance = c.scheme, .environment = env});
    f.clock.advance(1);  // past the wide layout's wait
    // Moving the clock does not redraw by itself here; the update brings the view up to the new
    // time before the display list is read.
    h.update();
    std::vector<std::string> fills;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (fill->path.bounds().width == 18) fills.push_back(std::get<ui::RGBA>(fill->paint).hex());
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0], c.bone);
  }
}

}  // namespace
}  // namespace MarvaneDesign
