// The how-to page and its pictures: the page's stack and rows, the fixed step numbers at a large
// text size, what assistive technology reads, the done button; the pictures' unit taken from the
// width alone, the empty spot of the home screen and the app's name kept to one line.

#include "agent/screens/widgets/widgets_how_to.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using ui::Query;

// Shows the how-to page and its pictures in a harness and checks them by frame, by accessibility
// label and by the items they draw. The two collectors here walk the display list in its order, so
// a picture test can pick a shape by its index. They hand out pointers into that list, which means
// the harness has to outlive the result. The page tests start from one sample page and alter a
// copy of it, while the picture tests choose the art, the size and the app's name.
std::vector<const ui::FillItem*> fills(ui::Harness& h) {
  std::vector<const ui::FillItem*> out;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) out.push_back(fill);
  return out;
}

// Outlines go into a list of their own, so index 0 is the first stroke whatever fills were drawn
// before it.
std::vector<const ui::StrokeItem*> strokes(ui::Harness& h) {
  std::vector<const ui::StrokeItem*> out;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content)) out.push_back(stroke);
  return out;
}

struct HowToTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  // Raised through the page's onDone, which captures the fixture; a page must therefore not be
  // tapped after its test has ended.
  int done = 0;
  // Returns a new value at each call, so a test can clear the steps or the note without touching
  // another page.
  MVWidgetsHowTo page() {
    return {.title = "Add me",
            .line = "Three taps.",
            .steps = {{"Hold the screen.", MVHowToArt::holdHome},
                      {"Tap Edit.", MVHowToArt::editMenu},
                      {"Find the app.", MVHowToArt::findApp}},
            .note = "A note.",
            .brand = "Marvane",
            .button = "Got it",
            .onDone = [this] { ++done; },
            .ember = ui::fill(ui::Circle(), ui::Color::white()).accessibilityIdentifier("ember")};
  }
  ui::Harness show(const MVWidgetsHowTo& p, ui::testkit::ShowOptions o = {.size = {390, 800}}) {
    return f.show(ui::View(p).accessibilityIdentifier("page"), std::move(o));
  }
};

TEST_F(HowToTest, TheHeadStepsNoteAndButtonStack16Apart) {
  ui::Harness h = show(page());
  // The mascot starts at the 24 margin and is 64 wide, so with a gap of 12 the title begins at 24
  // + 64 + 12 = 100.
  EXPECT_EQ(h.get(Query::testId("ember")).frame(), (ui::Rect{24, 0, 64, 64}));
  const ui::Rect title = h.get(Query::text("Add me")).frame();
  EXPECT_EQ(title.x, 24 + 64 + 12);
  const ui::Rect first = h.get(Query::text("Hold the screen.")).frame();
  // The number (28) and the picture (84) stand before the text, 14 apart.
  EXPECT_EQ(first.x, 24 + 28 + 14 + 84 + 14);
  const ui::Rect note = h.get(Query::text("A note.")).frame();
  const ui::Rect button = h.get(Query::label("Got it")).frame();
  EXPECT_DOUBLE_EQ(button.y - (note.y + note.height), 16);
  EXPECT_EQ(button.x, 24);
  // A margin of 24 on both sides leaves 390 - 48 = 342 for the button.
  EXPECT_EQ(button.width, 390 - 48);
  h.tap(Query::label("Got it"));
  h.tap(Query::label("Got it"));
  EXPECT_EQ(done, 2);
}

TEST_F(HowToTest, WithoutStepsOrNoteTheButtonFollowsTheHead) {
  MVWidgetsHowTo p = page();
  p.steps.clear();
  p.note.reset();
  ui::Harness h = show(p);
  // Only the 64-high head and one gap of 16 stand above the button, at 80. A missing part must not
  // leave its own gap behind, or the button would sit lower.
  EXPECT_DOUBLE_EQ(h.get(Query::label("Got it")).frame().y, 64 + 16);
}

TEST_F(HowToTest, ALongStepWrapsAndItsNumberAndPictureStayCentred) {
  MVWidgetsHowTo p = page();
  // Puts spaces at positions 40 and 80, which makes words of 40, 39 and 39 letters. The text can
  // then break between words and runs over several lines.
  p.steps[0].text = std::string(120, 'a').replace(40, 1, " ").replace(80, 1, " ");
  ui::Harness h = show(p);
  const ui::Rect text = h.get(Query::text(p.steps[0].text)).frame();
  EXPECT_GT(text.height, 66);
  const ui::Rect number = h.get(Query::text("1")).frame();
  // Compares the middles and not the tops, because the number is much shorter than the wrapped
  // text beside it.
  EXPECT_NEAR(number.y + number.height / 2, text.y + text.height / 2, 0.5);
  EXPECT_GT(h.get(Query::text("2")).frame().y, text.y + text.height);
}

TEST_F(HowToTest, TheStepNumbersStayFixedAtALargeTextSize) {
  ui::Harness plain = show(page());
  ui::Harness large = show(page(), {.size = {390, 1200}, .textScale = 1.5});
  // Scaled by 1.5 the number would be 22.5; it stays at 15, while the title and the note below do
  // grow.
  EXPECT_EQ(large.get(Query::text("1")).font()->size, 15);
  EXPECT_EQ(large.get(Query::text("1")).frame().size(), plain.get(Query::text("1")).frame().size());
  EXPECT_GT(large.get(Query::text("Add me")).frame().height,
            plain.get(Query::text("Add me")).frame().height);
  EXPECT_GT(large.get(Query::text("A note.")).frame().height,
            plain.get(Query::text("A note.")).frame().height);
}

TEST_F(HowToTest, EachStepReadsAsItsTextAndTheTitleAsAHeading) {
  ui::Harness h = show(page());
  EXPECT_TRUE(h.get(Query::label("Add me")).element().hasTrait(ui::AccessibilityTrait::header));
  for (const char* step : {"Hold the screen.", "Tap Edit.", "Find the app."})
    EXPECT_TRUE(h.find(Query::label(step))) << step;
  // The number is found by its text in the test above but not by label here: it is drawn, yet
  // assistive technology does not read it. The name in the picture is kept silent in the same way.
  EXPECT_FALSE(h.find(Query::label("1")));
  EXPECT_FALSE(h.find(Query::label("Marvane")));
}

struct PictureTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  ui::Harness show(MVHowToArt art, ui::Size size, std::string brand = "Marvane") {
    return f.show(ui::View(MVHowToPicture{.art = art, .brand = std::move(brand)})
                      .frame(size.width, size.height)
                      .accessibilityIdentifier("picture"));
  }
};

TEST_F(PictureTest, TheHomeScreenLeavesTheHeldSpotEmptyUnderTheTouchMark) {
  ui::Harness h = show(MVHowToArt::holdHome, {84, 66});
  const auto shapes = fills(h);
  // The wallpaper, eleven icons and the touch mark's disc.
  ASSERT_EQ(shapes.size(), 13u);
  for (std::size_t i = 1; i <= 11; ++i)
    EXPECT_NE(shapes[i]->path.bounds(), (ui::Rect{8 + 2 * 17, 8 + 18, 11, 11})) << i;
  // The disc spans 36 to 62 across and 20 to 46 down, which covers the whole empty spot.
  EXPECT_EQ(shapes[12]->path.bounds(), (ui::Rect{36, 20, 26, 26}));
}

TEST_F(PictureTest, EveryLengthDoublesAtTwiceTheWidthAndTheHeightChangesNone) {
  ui::Harness unit = show(MVHowToArt::underClock, {84, 66});
  // 168 is twice 84, so line width, dashes and bounds must all come out doubled.
  ui::Harness twice = show(MVHowToArt::underClock, {168, 132});
  ui::Harness tall = show(MVHowToArt::underClock, {84, 200});
  const ui::StrokeItem* slot = strokes(unit).at(0);
  const ui::StrokeItem* doubled = strokes(twice).at(0);
  EXPECT_EQ(slot->style.lineWidth, 2);
  EXPECT_EQ(slot->style.dash, (std::vector<double>{3, 2.5}));
  EXPECT_EQ(doubled->style.lineWidth, 4);
  EXPECT_EQ(doubled->style.dash, (std::vector<double>{6, 5}));
  EXPECT_EQ(doubled->path.bounds(), (ui::Rect{28, 54, 112, 32}));
  // Only the height differs from the unit picture, so the slot must keep its exact place; the
  // wallpaper alone stretches to 200.
  EXPECT_EQ(strokes(tall).at(0)->path.bounds(), slot->path.bounds());
  EXPECT_EQ(fills(tall).at(0)->path.bounds(), (ui::Rect{0, 0, 84, 200}));  // the wallpaper
}

TEST_F(PictureTest, ALongAppNameStaysOnOneLine) {
  ui::Harness h = show(MVHowToArt::findApp, {84, 66}, "A very long app name indeed");
  EXPECT_EQ(h.get(Query::text("A very long app name indeed")).linesShown().size(), 1u);
  EXPECT_EQ(show(MVHowToArt::holdLock, {84, 66}, "Other").count(Query::text("Other")), 0u);
}

}  // namespace
}  // namespace MarvaneWidgets
