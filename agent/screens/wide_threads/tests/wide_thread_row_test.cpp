// The desktop thread row: what its head line shows, where it and its counts take clicks, the
// lit look and the more button that hover brings, the menu, the reading order, its frames at
// two widths and large text, its colours, right to left; the divider and the skeleton.

#include "agent/screens/wide_threads/wide_thread_row.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_thread_divider.hpp"
#include "agent/screens/wide_threads/wide_thread_row_skeleton.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadIcon;
using testing::centre;
using testing::clickAt;
using ui::Query;

// Shows rows, their divider and their skeleton at fixed sizes and checks drawn texts, clicks,
// hover, menus, reading order and frames. Most row tests start from one full row whose callbacks
// write into a record of actions and hover changes, so the order and number of events can be
// compared in one go. Clicks and moves go through an input router with times that run forward,
// while animated looks follow the fixture's clock. Clicks that must go nowhere are tested by the
// absence of an entry, including the row's own.
const std::string kWideDot = "\xC2\xB7";

// A blank alias or detail is dropped together with its dot, so with no alias the first detail
// opens the line bare. A mark keeps its dot even when nothing stands before it, as the third case
// shows, and two equal marks are both drawn.
TEST(WideThreadRow, TheHeadLineSeparatesOnlyWhatIsShown) {
  struct Case {
    std::string alias;
    std::vector<std::string> details;
    std::vector<MVWideThreadMark> marks;
    std::vector<std::string> texts;
  } cases[] = {
      {"Fern", {"", "   ", "2 h"}, {}, {"Fern", kWideDot, "2 h", "Title"}},
      {"  ", {"", "   ", "2 h"}, {}, {"2 h", "Title"}},
      {" ", {}, {{"Pinned", MVThreadIcon::lock}}, {kWideDot, "Pinned", "Title"}},
      {"Fern",
       {"Sleep", "2 h"},
       {{"Pinned", MVThreadIcon::lock}, {"Pinned", MVThreadIcon::lock}},
       {"Fern", kWideDot, "Sleep", kWideDot, "2 h", kWideDot, "Pinned", kWideDot, "Pinned",
        "Title"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideThreadRow{.alias = c.alias,
                                           .details = c.details,
                                           .marks = c.marks,
                                           .title = "Title",
                                           .label = "r"},
                           {.size = {600, 300}});
    EXPECT_EQ(testing::drawnTexts(h), c.texts) << c.alias;
  }
}

// An empty excerpt takes no line, but one of spaces does and is drawn as an empty text, so the
// check is for emptiness and not for blankness. Each count appears on its own, without needing the
// other.
TEST(WideThreadRow, ShowsPillsExcerptAndCountsOnlyWhenItHasThem) {
  struct Case {
    std::vector<MarvaneDesign::MVThreadPill::Item> pills;
    std::optional<std::string> excerpt;
    std::optional<MVWideThreadCount> replies, helpful;
    std::vector<std::string> texts;
  } cases[] = {
      {{}, "", std::nullopt, std::nullopt, {"Fern", "Title"}},
      {{}, "   ", std::nullopt, std::nullopt, {"Fern", "Title", ""}},  // spaces keep a line
      {{{"Nights", MVThreadIcon::moon}},
       "Words",
       MVWideThreadCount{.text = "4"},
       MVWideThreadCount{.text = "9"},
       {"Fern", "Title", "Nights", "Words", "4", "9"}},
      {{}, std::nullopt, std::nullopt, MVWideThreadCount{.text = "9"}, {"Fern", "Title", "9"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVWideThreadRow{.alias = "Fern",
                                           .title = "Title",
                                           .pills = c.pills,
                                           .excerpt = c.excerpt,
                                           .replies = c.replies,
                                           .helpful = c.helpful,
                                           .label = "r"},
                           {.size = {600, 300}});
    EXPECT_EQ(testing::drawnTexts(h), c.texts);
  }
}

struct RowRun {
  std::vector<std::string> ran;
  std::vector<bool> hovers;
  // The callback holds a pointer to this record, so the record must stay in place and outlive the
  // harness. Tests declare it before the harness for that reason.
  std::function<void()> note(std::string what) {
    return [this, what] { ran.push_back(what); };
  }
};

// Gives each part of the row a callback with a word of its own, so a test can tell whether the
// row, a count or a menu item took a click. The row keeps references into the record it is given.
// The Report item has no callback and starts a group.
MVWideThreadRow fullRow(RowRun& run, bool busyHelpful = false) {
  return {.alias = "Fern",
          .details = {"2 h"},
          .title = "A title",
          .excerpt = "Some words",
          .replies =
              MVWideThreadCount{.text = "4", .label = "4 replies", .action = run.note("replies")},
          .helpful = MVWideThreadCount{.text = "9",
                                       .label = "9 helpful",
                                       .busy = busyHelpful,
                                       .action = run.note("helpful")},
          .moreLabel = "More",
          .label = "Fern: A title",
          .onHover = [&run](bool on) { run.hovers.push_back(on); },
          .action = run.note("row"),
          .menu = {{.title = "Copy link", .systemImage = "link", .perform = run.note("copy")},
                   {.title = "Report", .destructive = true, .startsGroup = true}}};
}

// The counts lie inside the row, so a click on one must run its own action and not open the thread
// as well. The busy pass checks the harder case, where the count does nothing and the row must not
// step in.
TEST(WideThreadRow, AClickAnywhereButOnItsCountsOpensTheThread) {
  for (const bool busy : {false, true}) {
    ui::testkit::ViewFixture f;
    RowRun run;
    ui::Harness h = f.show(fullRow(run, busy), {.size = {600, 300}});
    ui::InputRouter input(h.host());
    clickAt(input, centre(h.get(Query::text("A title")).frame()));
    clickAt(input, centre(h.get(Query::text("Some words")).frame()), 1);
    clickAt(input, centre(h.get(Query::text("Fern")).frame()), 2);
    clickAt(input, centre(h.get(Query::label("4 replies")).frame()), 3);
    clickAt(input, centre(h.get(Query::label("9 helpful")).frame()), 4);
    // A count's whole rectangle is its own, also its padding above the words.
    const ui::Rect replies = h.get(Query::label("4 replies")).frame();
    // One point inside the rectangle's corner, where no words are drawn. It must count as a click
    // on the replies, or a near miss would open the thread.
    clickAt(input, {replies.x + 1, replies.y + 1}, 5);
    std::vector<std::string> want{"row", "row", "row", "replies"};
    // When busy the expected list just skips this entry. If the click fell through to the row, an
    // extra row entry would show up here.
    if (!busy) want.push_back("helpful");  // a busy count is deaf
    want.push_back("replies");
    EXPECT_EQ(run.ran, want) << busy;
  }
}

TEST(WideThreadRow, HoverLightsTheRowShowsTheMoreButtonAndTellsTheCaller) {
  ui::testkit::ViewFixture f;
  RowRun run;
  ui::Harness h = f.show(fullRow(run), {.size = {600, 300}});
  ui::InputRouter input(h.host());
  // Reads the opacity at which the highlight colour is drawn, 0 when it is not there, so one
  // reading covers both the resting and the lit row.
  const auto wash = [&] { return testing::drawnOpacity(h.displayList(), "#F3F0FF"); };
  EXPECT_EQ(h.get(Query::label("More")).opacity(), 0);
  EXPECT_EQ(wash(), 0);
  // Hidden, the more button takes no click: the row beneath it opens.
  const ui::Rect more = h.get(Query::label("More")).frame();
  // The button keeps its frame while invisible: 30 points square, 12 in from the trailing edge, so
  // x is 600 - 12 - 30 = 558. That lets the test aim at it before it shows.
  EXPECT_EQ(more, ui::Rect(600 - 12 - 30, 11, 30, 30));
  clickAt(input, centre(more));
  EXPECT_TRUE(input.takeMenus().empty());
  input.pointerMove(centre(h.get(Query::text("A title")).frame()), 1);
  // A second passes so that the fade has ended and the full values of 1 and 0.85 can be compared
  // exactly.
  f.clock.advance(1);
  h.update();
  EXPECT_EQ(run.hovers, std::vector<bool>{true});
  EXPECT_EQ(h.get(Query::label("More")).opacity(), 1);
  EXPECT_DOUBLE_EQ(wash(), 0.85);
  EXPECT_EQ(h.get(Query::label("Fern: A title")).fillColor()->hex(), "#F3F0FF");
  // The same point as the earlier click now opens the menu, as the button has become visible. The
  // row must not open too, which the single row entry at the end confirms.
  clickAt(input, centre(more), 2);
  const auto menus = input.takeMenus();
  ASSERT_EQ(menus.size(), 1u);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].systemImage, "link");
  EXPECT_FALSE(menus[0].items[0].startsGroup);
  EXPECT_TRUE(menus[0].items[1].startsGroup);
  EXPECT_TRUE(menus[0].items[1].destructive);
  input.pointerExit();
  h.update();
  // The caller hears one change on entry and one on exit. Moving from the title to the more button
  // inside the row must not add any.
  EXPECT_EQ(run.hovers, (std::vector<bool>{true, false}));
  EXPECT_EQ(run.ran, std::vector<std::string>{"row"});
}

// The menu belongs to the row and not to the button, so taking the button's label away removes the
// button but leaves the secondary click working.
TEST(WideThreadRow, ASecondaryClickOpensTheMenuWithOrWithoutTheMoreButton) {
  for (const bool withMore : {true, false}) {
    ui::testkit::ViewFixture f;
    RowRun run;
    MVWideThreadRow row = fullRow(run);
    if (!withMore) row.moreLabel.reset();
    ui::Harness h = f.show(row, {.size = {600, 300}});
    ui::InputRouter input(h.host());
    const ui::Point at = centre(h.get(Query::text("Some words")).frame());
    input.pointerDown(at, 0, ui::PointerButton::secondary);
    input.pointerUp(at, 0.05);
    const auto menus = input.takeMenus();
    ASSERT_EQ(menus.size(), 1u) << withMore;
    // Choosing the first item records copy and nothing else, so the secondary click did not also
    // open the thread.
    ui::InputRouter::choose(menus[0].items[0]);
    EXPECT_EQ(run.ran, std::vector<std::string>{"copy"});
    EXPECT_EQ(h.count(Query::label("More")), withMore ? 1u : 0u);
  }
}

// Hover still brings the button to full opacity, and it keeps its label, so only the opening is
// switched off. The button is clicked after the hover, when it could otherwise take the click.
TEST(WideThreadRow, WhereMenusAreStillTheMoreButtonShowsButOpensNothing) {
  ui::testkit::ViewFixture f;
  RowRun run;
  ui::EnvironmentValues env;
  env.set<MarvaneDesign::mvThreadMenusStill>(true);
  ui::Harness h = f.show(fullRow(run), {.size = {600, 300}, .environment = env});
  ui::InputRouter input(h.host());
  input.pointerMove(centre(h.get(Query::text("A title")).frame()), 0);
  h.update();
  EXPECT_EQ(h.get(Query::label("More")).opacity(), 1);
  clickAt(input, centre(h.get(Query::label("More")).frame()), 1);
  EXPECT_TRUE(input.takeMenus().empty());
}

TEST(WideThreadRow, IsReadAsItsLabelThenItsCountsThenTheMoreButton) {
  ui::testkit::ViewFixture f;
  RowRun run;
  MVWideThreadRow row = fullRow(run);
  row.helpful->on = true;
  // With no label of its own a count falls back to the words it draws, so it is found as 4 below
  // and not as 4 replies.
  row.replies->label.reset();  // read by its text
  ui::Harness h = f.show(row, {.size = {600, 300}});
  // The title, excerpt and alias are missing from this list on purpose: the row's label speaks for
  // them, and reading them again would repeat it.
  EXPECT_EQ(testing::readingOrder(h),
            (std::vector<std::string>{"Fern: A title", "4", "9 helpful", "More"}));
  EXPECT_TRUE(
      h.get(Query::label("9 helpful")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("4")).element().hasTrait(ui::AccessibilityTrait::selected));
}

// One count is on and the other off, so both rules can be seen in one row. The pointer visits each
// in turn: the off count darkens, while the on count keeps its ink.
TEST(WideThreadRow, CountsAreInkWhenOnAndDarkenUnderThePointer) {
  struct Case {
    ui::ColorScheme scheme;
    const char *on, *off, *hovered;
  } cases[] = {{ui::ColorScheme::light, "#5640C2", "#565266", "#3E3B4A"},
               {ui::ColorScheme::dark, "#C8BBFF", "#A6A2B3", "#C0BDCB"}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    RowRun run;
    MVWideThreadRow row = fullRow(run);
    row.helpful->on = true;
    ui::Harness h = f.show(row, {.size = {600, 300}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("9")).textColor()->hex(), c.on);
    EXPECT_EQ(h.get(Query::text("4")).textColor()->hex(), c.off);
    EXPECT_EQ(h.get(Query::text("A title")).textColor()->hex(),
              c.scheme == ui::ColorScheme::light ? "#19171F" : "#EDEBF2");
    ui::InputRouter input(h.host());
    input.pointerMove(centre(h.get(Query::text("4")).frame()), 0);
    h.update();
    EXPECT_EQ(h.get(Query::text("4")).textColor()->hex(), c.hovered);
    // The move goes straight from one count to the other at a later time, and the on colour is
    // compared again to show that hover does not override it.
    input.pointerMove(centre(h.get(Query::text("9")).frame()), 1);
    h.update();
    EXPECT_EQ(h.get(Query::text("9")).textColor()->hex(), c.on);  // on stays ink
  }
}

// The distances between parts must be the same at each width, text size and direction, so they are
// measured from neighbouring edges and not as fixed positions.
TEST(WideThreadRow, LaysItsPartsOutInsideItsPaddingAtEveryWidthAndTextSize) {
  struct Case {
    double width, textScale;
    ui::LayoutDirection direction;
  } cases[] = {{600, 1, ui::LayoutDirection::leftToRight},
               {360, 1, ui::LayoutDirection::leftToRight},
               {600, 1.5, ui::LayoutDirection::leftToRight},
               {600, 1, ui::LayoutDirection::rightToLeft}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    RowRun run;
    MVWideThreadRow row = fullRow(run);
    row.title =
        "A title long enough to need a second line at the narrow width, and a third line too";
    ui::Harness h =
        f.show(row, {.size = {c.width, 400}, .textScale = c.textScale, .direction = c.direction});
    const bool rtl = c.direction == ui::LayoutDirection::rightToLeft;
    const ui::Rect title = h.get(Query::text(row.title)).frame();
    const ui::Rect name = h.get(Query::text("Fern")).frame();
    const ui::Rect excerpt = h.get(Query::text("Some words")).frame();
    const ui::Rect replies = h.get(Query::label("4 replies")).frame();
    const ui::Rect helpful = h.get(Query::label("9 helpful")).frame();
    const ui::Rect whole = h.get(Query::label("Fern: A title")).frame();
    SCOPED_TRACE(testing::describe(c.width, c.textScale, rtl));
    // The row takes the full width and ends 16 points below its last part, so its height follows
    // from its content and not from the 400 points offered.
    EXPECT_EQ(whole, ui::Rect(0, 0, c.width, helpful.maxY() + 16));
    EXPECT_EQ(rtl ? c.width - title.maxX() : title.x, 16);
    // The padding is 16 on both sides, which leaves 360 - 32 = 328 points for the title in the
    // narrow case.
    EXPECT_LE(title.width, c.width - 32);
    // The title may take two lines and no more, so a longer one is cut and the row's height stays
    // bounded.
    EXPECT_LE(h.get(Query::text(row.title)).linesShown().size(), 2u);
    // Only a lower bound, as the head line may be taller than the name within it. The tiny
    // allowance covers rounding in the sum.
    EXPECT_GE(title.y, name.maxY() + 6 - 1e-9);
    EXPECT_DOUBLE_EQ(excerpt.y, title.maxY() + 4);
    EXPECT_DOUBLE_EQ(replies.y, excerpt.maxY() + 10);
    // Measured from replies to helpful in reading direction, so the sides swap in the mirrored
    // case while the 16 points stay.
    EXPECT_DOUBLE_EQ(rtl ? replies.minX() - helpful.maxX() : helpful.x - replies.maxX(), 16);
    EXPECT_DOUBLE_EQ(rtl ? c.width - replies.maxX() : replies.x, 16);
    const ui::Rect more = h.get(Query::label("More")).frame();
    EXPECT_EQ(rtl ? more.x : c.width - more.maxX(), 12);
  }
}

// The text below must start at 1 whether or not the line is drawn. A list can then hide a divider,
// for example beside a lit row, without its rows jumping by a point.
TEST(WideThreadDivider, KeepsItsPlaceWhenHidden) {
  for (const bool hidden : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(ui::VStack({.spacing = 0},
                          {ui::View(MVWideThreadDivider{.hidden = hidden}), ui::Text("below")}),
               {.size = {400, 100}});
    EXPECT_EQ(h.get(Query::text("below")).frame().y, 1);
    const double shown = testing::drawnOpacity(h.displayList(), "#E8E6F0");
    // Hidden means drawn with no visible colour and not removed, which is why the place above
    // stays the same.
    EXPECT_EQ(shown, hidden ? 0 : 1);
  }
}

// The excerpt adds two bars to the four that are there without it. They are counted by colour and
// taken in drawing order, so the indexes below hold for both cases up to the third bone.
TEST(WideThreadRowSkeleton, DrawsTheExcerptBarsOnlyWhenAskedAndReadsLoading) {
  for (const bool excerpt : {false, true}) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVWideThreadRowSkeleton{.excerpt = excerpt},
               {.size = {500, 300}, .reduceMotion = true, .environment = testing::inWide()});
    const std::vector<ui::Rect> bones = testing::fillsOf(h.displayList(), "#E8E6F0");
    ASSERT_EQ(bones.size(), excerpt ? 6u : 4u);
    EXPECT_EQ(bones[0], ui::Rect(16, 16, 18, 18));
    EXPECT_EQ(bones[1].width, 132);
    // This bar is a share of the width inside the padding: 0.68 * (500 - 32) = 318.24, so it grows
    // with the row, while the ones of 132 and 120 do not.
    EXPECT_DOUBLE_EQ(bones[2].width, 0.68 * (500 - 32));
    EXPECT_EQ(bones.back().width, 120);
    // However many bars are drawn, the skeleton is one element for a screen reader.
    EXPECT_EQ(testing::readingOrder(h), std::vector<std::string>{"Loading"});
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
