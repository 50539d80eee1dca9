// The desktop thread post and its place link: which parts it shows and the gaps between them,
// the place and marks on one line or stacked, the place as a link or a label, the loading
// place, selectable words, colours and right to left.

#include "agent/screens/wide_threads/wide_thread_post.hpp"

#include <gtest/gtest.h>

#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_thread_place_link.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using MarvaneDesign::MVThreadAction;
using MarvaneDesign::MVThreadIcon;
using testing::centre;
using ui::Query;

// The byline's one kept detail after its dot and en space.
const std::string kTwoHours =
    "\xC2\xB7\xE2\x80\x82"
    "2 h";

// Builds a post or its place link from shared sample values, shows it at a fixed size and checks
// frames, drawn texts, colours and traits. The sample place takes a callback: with one it is a
// link read by its full label, and with a null one it is a plain label read by its name. The
// sample post has each optional part, and a test removes or replaces what its case needs before
// showing it. Frames are found by accessible label or by drawn words, so a change to either breaks
// the lookup before the measurement.
MVWideThreadPlace sleepPlace(std::function<void()> action = [] {}) {
  return {.icon = MVThreadIcon::moon,
          .shown = MVWideThreadPlace::Shown::named("Sleep"),
          .label = "Open the Sleep community",
          .action = std::move(action)};
}

// The second detail is only spaces, on purpose. The byline must drop it, which is why the tests
// find it as Fern, 2 h with no trailing comma and no second dot.
MVWideThreadPost fullPost() {
  return {.place = sleepPlace(),
          .marks = {{"Day 12", MVThreadIcon::flame}},
          .alias = "Fern",
          .details = {"2 h", "  "},
          .title = "A title",
          .text = "Some words",
          .actions = {MVThreadAction::reply("Reply", {})}};
}

// Each part is measured from the bottom edge of the one above, so the gaps of 18, 12, 16 and 22
// points hold whatever height the fonts give a part. The place's own height has only a lower bound
// of 28.
TEST(WideThreadPost, StacksItsPartsWithTheirGaps) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(fullPost(), {.size = {700, 500}});
  const ui::Rect place = h.get(Query::label("Open the Sleep community")).frame();
  const ui::Rect title = h.get(Query::label("A title")).frame();
  const ui::Rect byline = h.get(Query::label("Fern, 2 h")).frame();
  const ui::Rect text = h.get(Query::label("Some words")).frame();
  const ui::Rect reply = h.get(Query::label("Reply")).frame();
  EXPECT_EQ(place.x, 0);
  EXPECT_GE(place.height, 28);
  EXPECT_DOUBLE_EQ(title.y, place.maxY() + 18);
  EXPECT_DOUBLE_EQ(byline.y, title.maxY() + 12);
  EXPECT_DOUBLE_EQ(text.y, byline.maxY() + 16);
  EXPECT_DOUBLE_EQ(reply.y, text.maxY() + 22);
  // The mark stands at the row's trailing end.
  EXPECT_DOUBLE_EQ(h.get(Query::text("Day 12")).frame().maxX(), 700 - 9);
}

// An absent text and an empty one must give the same result, so the first two cases differ in
// nothing else. Each case starts from the full post and takes parts away, leaving the other values
// as they were.
TEST(WideThreadPost, LeavesOutWhatItDoesNotHaveAndItsGap) {
  struct Case {
    bool place, marks;
    std::optional<std::string> text;
    bool actions;
    std::vector<std::string> texts;
  } cases[] = {
      {false, false, std::nullopt, false, {"A title", "Fern", kTwoHours}},
      {false, false, "", false, {"A title", "Fern", kTwoHours}},
      {false, true, "Words", false, {"Day 12", "A title", "Fern", kTwoHours, "Words"}},
      {true, false, std::nullopt, true, {"Sleep", "A title", "Fern", kTwoHours, "Reply"}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    MVWideThreadPost post = fullPost();
    if (!c.place) post.place.reset();
    if (!c.marks) post.marks.clear();
    post.text = c.text;
    if (!c.actions) post.actions.clear();
    ui::Harness h = f.show(ui::View(post).background(ui::Color::clear()), {.size = {700, 500}});
    // Compares the drawn texts in order, so a part left in the wrong place fails as well as one
    // left in by mistake.
    std::vector<std::string> shown = testing::drawnTexts(h);
    EXPECT_EQ(shown, c.texts);
    const ui::Rect title = h.get(Query::label("A title")).frame();
    // Only when both the place and the marks are gone does the top row go, and its 18-point gap
    // with it, which leaves the title at the very top.
    if (!c.place && !c.marks) {
      EXPECT_EQ(title.y, 0);  // no room for the missing row
    }
    // With no place beside it the mark must still keep to the trailing end: its words end 9 points
    // in from the edge, at 691.
    if (c.marks && !c.place) {
      EXPECT_DOUBLE_EQ(h.get(Query::text("Day 12")).frame().maxX(), 700 - 9);
    }
  }
}

// Three marks and the place cannot share 300 points, so the marks drop below the place and start
// at the leading edge, wrapping among themselves.
TEST(WideThreadPost, MovesThePlaceAboveMarksThatDoNotFitBeside) {
  ui::testkit::ViewFixture f;
  MVWideThreadPost post = fullPost();
  post.marks = {{"Cravings at night", MVThreadIcon::waves},
                {"Day 12", MVThreadIcon::flame},
                {"First week", MVThreadIcon::sprout}};
  ui::Harness h = f.show(post, {.size = {300, 600}});
  const ui::Rect place = h.get(Query::label("Open the Sleep community")).frame();
  // The arrangement that does not fit is measured but not placed: the words shown are the
  // last found.
  const auto shown = [&](const std::string& words) {
    // Both arrangements can hold the same words, so the index is the count less one: with two
    // matches it asks for number 1, the second.
    return h.get(Query::text(words, h.count(Query::text(words)) - 1)).frame();
  };
  // The expected top is the place's bottom, a gap of 8, and half of what the pill has to spare
  // around its line: (24 - 15) / 2 = 4.5. Sideways, 9 of padding, a 14-point glyph and 5 of space
  // put the words at 28.
  const ui::Rect first = shown("Cravings at night");
  const ui::Rect third = shown("First week");
  // A pill's 15-point line of words is centred in its 24 points.
  EXPECT_DOUBLE_EQ(first.y, place.maxY() + 8 + 4.5);
  EXPECT_GT(third.y, first.y);     // wrapped
  EXPECT_EQ(first.x, 9 + 14 + 5);  // at the leading edge, after the pill's glyph
}

// Whether there is an action decides the whole form: trait, spoken label, chevron and tooltip.
// Both forms are built from the same place and differ only in the callback, so any difference
// comes from that.
TEST(WideThreadPlaceLink, IsALinkWithAnActionAndAPlainLabelWithout) {
  ui::testkit::ViewFixture f;
  int opened = 0;
  ui::Harness link =
      f.show(MVWideThreadPlaceLink{sleepPlace([&] { ++opened; })}, {.size = {300, 60}});
  const auto& element = link.get(Query::label("Open the Sleep community")).element();
  EXPECT_TRUE(element.hasTrait(ui::AccessibilityTrait::button));
  link.tap(Query::label("Open the Sleep community"));
  EXPECT_EQ(opened, 1);
  ui::InputRouter input(link.host());
  input.pointerMove(centre(link.get(Query::text("Sleep")).frame()), 0);
  // The tooltip waits for the pointer to rest. The pointer arrived at time 0, so both the clock
  // and the router are taken to 1.5 seconds before it is looked for.
  f.clock.advance(1.5);
  input.tick(1.5);
  ASSERT_TRUE(input.tooltip().has_value());
  EXPECT_EQ(input.tooltip()->text, "Open the Sleep community");
  // Tile, name and chevron: three glyph strokes and fills beside the name.
  const std::size_t withChevron = link.displayList().size();

  ui::testkit::ViewFixture g;
  ui::Harness label = g.show(MVWideThreadPlaceLink{sleepPlace(nullptr)}, {.size = {300, 60}});
  // The chevron cannot be found by words, so the shorter display list of the plain label stands as
  // evidence that it was left out.
  EXPECT_LT(label.displayList().size(), withChevron);
  const auto& plain = label.get(Query::label("Sleep")).element();
  EXPECT_FALSE(plain.hasTrait(ui::AccessibilityTrait::button));
  ui::InputRouter still(label.host());
  still.pointerMove(centre(label.get(Query::label("Sleep")).frame()), 0);
  g.clock.advance(1.5);
  still.tick(1.5);
  // The pointer rested just as long as on the link, so the missing tooltip comes from the missing
  // action and not from too short a wait.
  EXPECT_FALSE(still.tooltip().has_value());
  EXPECT_TRUE(testing::fillsOf(label.displayList(), "#E8E6F0B3").empty());  // no hover wash
}

// The name is not known yet, so a bar of 84 by 12 stands where it will be, starting 26 + 9 = 35
// points in, and the element is read as Loading.
TEST(WideThreadPlaceLink, ShowsAPulsingPlaceholderReadAsLoadingUntilTheNameComes) {
  ui::testkit::ViewFixture f;
  MVWideThreadPlace place = sleepPlace(nullptr);
  place.shown = MVWideThreadPlace::Shown::loading();
  ui::Harness h = f.show(MVWideThreadPlaceLink{place}, {.size = {300, 60}});
  const std::vector<ui::Rect> bar = testing::fillsOf(h.displayList(), "#DBD8E6");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].size(), ui::Size(84, 12));
  EXPECT_EQ(bar[0].x, 26 + 9);
  EXPECT_EQ(h.count(Query::label("Loading")), 1u);
  // The shown value compares by content: two loading values are equal, and two names differ when
  // their words do.
  EXPECT_EQ(MVWideThreadPlace::Shown::loading(), MVWideThreadPlace::Shown::loading());
  EXPECT_NE(MVWideThreadPlace::Shown::named("a"), MVWideThreadPlace::Shown::named("b"));
}

TEST(WideThreadPost, TheTitleAndTextCanBeSelectedAndAreInTextColour) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(fullPost(), {.size = {700, 500}, .appearance = scheme});
    const char* text = scheme == ui::ColorScheme::light ? "#19171F" : "#EDEBF2";
    EXPECT_EQ(h.get(Query::label("A title")).textColor()->hex(), text);
    EXPECT_EQ(h.get(Query::label("Some words")).textColor()->hex(), text);
    EXPECT_EQ(h.get(Query::text("Sleep")).textColor()->hex(),
              scheme == ui::ColorScheme::light ? "#3E3B4A" : "#C0BDCB");
    EXPECT_TRUE(h.get(Query::label("A title")).element().hasTrait(ui::AccessibilityTrait::header));
    // The text is drawn by a text editor element, which is what lets a reader select words. A
    // plain text would look the same, so the kind is checked by name.
    EXPECT_EQ(h.get(Query::label("Some words")).kind(), "textEditor");
  }
}

// The distances are those of the left-to-right post, taken from the other side: the place and the
// actions touch 700, and the mark's words begin 9 points from the left where they used to end 9
// from the right.
TEST(WideThreadPost, RunsFromTheRightInARightToLeftLayout) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(fullPost(), {.size = {700, 500}, .direction = ui::LayoutDirection::rightToLeft});
  EXPECT_EQ(h.get(Query::label("Open the Sleep community")).frame().maxX(), 700);
  EXPECT_DOUBLE_EQ(h.get(Query::text("Day 12")).frame().x, 9);
  EXPECT_EQ(h.get(Query::label("Reply")).frame().maxX(), 700);
}

}  // namespace
}  // namespace MarvaneWideThreads
