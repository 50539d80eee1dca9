// The checklist page: a row's look for each state as a table, which row is open, what a
// click reports, the card's dividers and padding, the two arrangements and the page's keys.

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/setup/checklist_page.hpp"
#include "agent/kit/setup/tests/setup_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Mark = MVWideStepMark;
using ui::Query;

// Openness is decided first, then hover, and the mark counts only for an open row. The two denied
// rows at the top differ in hover alone and share one fill, so hovering an open row changes
// nothing. A closed row takes the hover grey whatever its mark, and is fully transparent without
// hover.
TEST(ChecklistRow, ItsBackgroundByOpennessHoverAndMark) {
  struct Case {
    bool open, hover;
    Mark mark;
    const char* light;  // the fill in the light appearance, its opacity after the colour
  };
  // The 73 that ends the denied fill is hexadecimal for 115 of 255, an opacity of about 0.45. The
  // six-digit entries carry no opacity part.
  const Case cases[] = {
      {true, false, Mark::denied, "#FFE0E073"},  {true, true, Mark::denied, "#FFE0E073"},
      {true, false, Mark::current, "#F3F0FF"},   {true, false, Mark::done, "#F3F0FF"},
      {false, true, Mark::denied, "#F3F2F7"},    {false, true, Mark::later, "#F3F2F7"},
      {false, false, Mark::denied, "#00000000"}, {false, false, Mark::current, "#00000000"},
  };
  for (const auto& c : cases) {
    const ui::RGBA fill =
        MVWideChecklistRow::background({.open = c.open, .hover = c.hover, .mark = c.mark})
            .resolve(ui::ColorScheme::light);
    EXPECT_EQ(fill.hex(), c.light) << c.open << c.hover << static_cast<int>(c.mark);
  }
}

// The page's callbacks capture this and write into these members, so a harness must not outlive
// its fixture. Nothing resets the counts, so two pages shown in one test add to the same totals.
struct ChecklistTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::vector<std::string> opened;
  int leaves = 0, finishes = 0;
  // An empty openID opens no row. onOpen records the id and leaves openID as it was, which lets a
  // test see whether the page opens a row by itself.
  MVWideChecklistPage page(std::optional<std::string> openID,
                           std::vector<MVWideChecklistItem> rows = defaultRows()) {
    return MVWideChecklistPage{
        .heading = "Almost there",
        .line = "Three things.",
        .primary = MVWideAction{"Finish", true, [this] { ++finishes; }},
        .leave = "Later",
        .onLeave = [this] { ++leaves; },
        .rows = std::move(rows),
        .openID = std::move(openID),
        .onOpen = [this](const std::string& id) { opened.push_back(id); },
        .ember = ui::View(ui::Color::hex(0xFFC53D)).accessibilityIdentifier("ember"),
        .open = [](const MVWideChecklistItem& item) -> ui::View {
          // The block carries the row's id, as in "open browsers", so counting that identifier
          // tells whether the row's open content was built.
          return ui::View(ui::Color::hex(0x00AA00))
              .frame(50, 30)
              .accessibilityIdentifier("open " + item.id);
        }};
  }
  // The last string is the label that queries and taps go by. For Browsers and Partner it equals
  // the title, while the first row's is "Filter, on", so that row is looked up by its text
  // instead.
  static std::vector<MVWideChecklistItem> defaultRows() {
    return {{"filter", 1, "Filter", Mark::done, "On", MVWideTone::good, "Filter, on"},
            {"browsers", 2, "Browsers", Mark::denied, "Needs you", MVWideTone::problem, "Browsers"},
            {"partner", 3, "Partner", Mark::skipped, "Skipped", MVWideTone::quiet, "Partner"}};
  }
  // The width class and the window size are set separately and neither follows from the other
  // here, so a compact test has to pass both. The update before returning lets callers measure
  // frames straight away.
  std::unique_ptr<ui::Harness> show(MVWideChecklistPage p, MVPageWidth width = MVPageWidth::regular,
                                    ui::Size window = {1000, 700}) {
    auto h = std::make_unique<ui::Harness>(f.show(
        ui::View(std::move(p)).environment<mvDrawsStill>(true).environment<mvPageWidth>(width),
        {.size = window}));
    h->update();
    return h;
  }
};

// The title keeps the same face in all three states. A skipped row differs by its dimmer title
// ink, which its state word shares, and by the lighter face of that word.
TEST_F(ChecklistTest, TheStatesOfARowAsATable) {
  struct Case {
    const char* title;
    const char* titleInk;
    const char* state;
    const char* stateFace;
    const char* stateInk;
  };
  const Case cases[] = {
      {"Filter", "#19171F", "On", "Nunito-Black", "#3F6B0E"},
      {"Browsers", "#19171F", "Needs you", "Nunito-Black", "#B42A31"},
      {"Partner", "#565266", "Skipped", "Nunito-Bold", "#565266"},
  };
  auto h = show(page("browsers"));
  for (const auto& c : cases) {
    EXPECT_EQ(h->get(Query::text(c.title)).textColor()->hex(), c.titleInk) << c.title;
    EXPECT_EQ(h->get(Query::text(c.title)).font()->face, "Nunito-Black") << c.title;
    EXPECT_EQ(h->get(Query::text(c.state)).font()->face, c.stateFace) << c.title;
    EXPECT_EQ(h->get(Query::text(c.state)).textColor()->hex(), c.stateInk) << c.title;
  }
  EXPECT_EQ(h->count(Query::testId("open browsers")), 1u);
  EXPECT_EQ(h->count(Query::testId("open filter")), 0u);
  EXPECT_TRUE(
      h->get(Query::label("Browsers")).element().hasTrait(ui::AccessibilityTrait::selected));
  // The open content starts 40 in from the row's padding, under the title.
  EXPECT_DOUBLE_EQ(h->get(Query::testId("open browsers")).frame().x,
                   h->get(Query::text("Browsers")).frame().x - 28 - 12 + 40);
}

// Browsers is already open, so its click adds nothing to the list. Partner's click is reported,
// yet its content stays away because openID still names Browsers.
TEST_F(ChecklistTest, OnlyAClosedRowReportsItsClickAndNothingOpensByItself) {
  auto h = show(page("browsers"));
  h->tap(Query::label("Browsers"));
  h->tap(Query::label("Partner"));
  EXPECT_EQ(opened, (std::vector<std::string>{"partner"}));
  EXPECT_EQ(h->count(Query::testId("open partner")), 0u);
}

TEST_F(ChecklistTest, ClosedRowsArePaddedFourteenAndTheCardHasADividerBetweenRows) {
  auto none = show(page(std::nullopt));
  const ui::Rect filter = none->get(Query::text("Filter")).frame();
  const ui::Rect browsers = none->get(Query::text("Browsers")).frame();
  // 8 of card padding, 14 + 28 + 14 of row, a 1 divider, 14 more: disc centres 57 apart.
  EXPECT_DOUBLE_EQ(browsers.midY() - filter.midY(), 14 + 28 + 14 + 1);
  // This adds up to 68: 32 above the card, 8 of card padding, 14 of row padding and half of the 28
  // disc.
  EXPECT_DOUBLE_EQ(filter.midY(), 32 + 8 + 14 + 14);
  // No row has this id. The check is on the first row, which a fallback to the start of the list
  // would open.
  auto nothing = show(page("nobody"));
  EXPECT_EQ(nothing->count(Query::testId("open filter")), 0u);
}

TEST_F(ChecklistTest, AnEmptyCardIsItsPaddingTallAndFullWidth) {
  auto h = show(page(std::nullopt, {}));
  // The card's border is its one stroke in the soft line colour, 16 high.
  bool found = false;
  // An empty card has no text or identifier to query, so it is found among the drawn items by the
  // colour of its border.
  for (const auto& item : h->displayList()) {
    const auto* stroke = std::get_if<ui::StrokeItem>(&item.content);
    if (!stroke || ui::solidColor(stroke->paint)->hex() != "#E8E6F0") continue;
    // The path is in the item's own coordinates, so the transform has to be applied before its
    // size is measured.
    const ui::Rect r = stroke->path.transformed(item.transform).bounds();
    EXPECT_NEAR(r.height, 16 - 1, 1e-6);  // stroked half a point inside each edge
    // The width comes to 563: the 1000 window less 48 of page padding on both sides, the 300 text
    // column, the 40 gap and 1 for the stroke's inset.
    EXPECT_NEAR(r.width, 1000 - 2 * 48 - 300 - 40 - 1, 1e-6);
    found = true;
  }
  // Without this the test would pass with nothing measured when no stroke has the colour.
  EXPECT_TRUE(found);
}

// The window is 2000 wide so that the 1040 cap takes effect. The heading then starts at 480 + 48 =
// 528, and the first row's title at 928.
TEST_F(ChecklistTest, TheTwoArrangementsAndTheWidthCap) {
  auto regular = show(page(std::nullopt), MVPageWidth::regular, {2000, 700});
  EXPECT_EQ(regular->get(Query::testId("ember")).frame().size(), (ui::Size{130, 135}));
  const ui::Rect heading = regular->get(Query::text("Almost there")).frame();
  const ui::Rect card = regular->get(Query::text("Filter")).frame();
  EXPECT_DOUBLE_EQ(heading.x, (2000 - 1040) / 2.0 + 48);
  // The card begins 300 + 40 past the text column: its row's disc is 20 further in.
  EXPECT_DOUBLE_EQ(card.x, heading.x + 300 + 40 + 20 + 28 + 12);
  auto compact = show(page(std::nullopt), MVPageWidth::compact, {500, 900});
  EXPECT_EQ(compact->get(Query::testId("ember")).frame().size(), (ui::Size{96, 100}));
  EXPECT_DOUBLE_EQ(compact->get(Query::text("Almost there")).frame().x, 24);
  // In the compact arrangement the card comes below the whole text column, whose last line is the
  // leave link.
  EXPECT_GT(compact->get(Query::text("Filter")).frame().y,
            compact->get(Query::text("Later")).frame().y);
  // The leave link has 24 of padding above it only side by side.
  const auto gap = [](ui::Harness& h) {
    return h.get(Query::text("Later")).frame().y - h.get(Query::text("Finish")).frame().maxY();
  };
  // The bound is 20 and not the full 24, which leaves 4 points of slack between the two
  // arrangements.
  EXPECT_GT(gap(*regular), gap(*compact) + 20);
}

TEST_F(ChecklistTest, ReturnFinishesAndEscapeLeaves) {
  auto h = show(page(std::nullopt));
  EXPECT_TRUE(h->key({.key = "Return"}));
  EXPECT_TRUE(h->key({.key = "Escape"}));
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(leaves, 1);
  // onLeave is still set on this page. Taking away the link's text alone is enough for Escape to
  // go unhandled.
  auto p = page(std::nullopt);
  p.leave = std::nullopt;
  auto noLeave = show(p);
  EXPECT_FALSE(noLeave->key({.key = "Escape"}));
  EXPECT_EQ(noLeave->count(Query::kind("scrollView")), 0u);
}

}  // namespace
}  // namespace MarvaneDesign
