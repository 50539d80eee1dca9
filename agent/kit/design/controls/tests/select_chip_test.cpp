// The select chip and the segment: frames, colours by appearance, presses and their ticks,
// and what assistive technologies are told.

#include "agent/kit/design/controls/select_chip.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;
using ui::Rect;

// Tests the select chip and the segment by drawing them in a harness and reading back frames,
// colours, ticks and accessibility traits. Both show the choice their caller passes in and report
// presses through a closure, so a tap by itself doesn't change what is selected. The two differ in
// when they tick: the chip as a press begins, the segment when the caller's choice changes.
// chipStrokeHex() reads a border's colour and needs a view that has a solid stroke.
std::string chipStrokeHex(const ui::Found& found) {
  return ui::solidColor(found.stroke()->paint)->hex();
}

TEST(SelectChipTest, HugsItsContentOrFillsTheWidth) {
  // Nunito-Black 15: 7.5 points a character under the fixed measurer; 14 a side, 3 below.
  struct Case {
    const char* name;
    std::optional<std::string> symbol;
    bool fill;
    double scale;
    Rect frame;
  };
  // The title "30 min" has 6 characters: 6 × 7.5 = 45, plus 14 on either side makes 73. A symbol
  // adds 15 and a gap of 6. At a text scale of 1.5 the title widens to 67.5, but the height stays
  // 47.
  const Case cases[] = {
      {"title alone", std::nullopt, false, 1, {0, 0, 45 + 28, 47}},
      {"symbol and title", "clock", false, 1, {0, 0, 15 + 6 + 45 + 28, 47}},
      {"filling", std::nullopt, true, 1, {0, 0, 300, 47}},
      {"larger text", std::nullopt, false, 1.5, {0, 0, 67.5 + 28, 47}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(
            MVSelectChip{
                .title = "30 min", .systemImage = c.symbol, .fillWidth = c.fill, .action = [] {}})
            .accessibilityIdentifier("chip"),
        {.size = {300, 200}, .textScale = c.scale});
    EXPECT_EQ(h.get(Query::testId("chip")).frame(), c.frame) << c.name;
    // The face is 44 high in each case; the other 3 of the chip's 47 are the edge showing below
    // it.
    EXPECT_EQ(h.get(Query::testId("face")).frame().height, 44) << c.name;
  }
}

TEST(SelectChipTest, ColoursFollowTheChoiceInBothAppearances) {
  struct Case {
    bool selected;
    ui::ColorScheme scheme;
    const char *face, *lip, *border, *words;
  };
  // When the chip isn't selected, border and lip share one colour. When it is, they differ from
  // each other but stay the same in both appearances, while face and words still adapt.
  const Case cases[] = {
      {true, ui::ColorScheme::light, "#F3F0FF", "#5957BC", "#A08CF3", "#5640C2"},
      {true, ui::ColorScheme::dark, "#2A273A", "#5957BC", "#A08CF3", "#C8BBFF"},
      {false, ui::ColorScheme::light, "#FCFCFE", "#DBD8E6", "#DBD8E6", "#19171F"},
      {false, ui::ColorScheme::dark, "#262529", "#37363C", "#37363C", "#EDEBF2"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVSelectChip{.title = "Daily", .systemImage = "sun.max", .selected = c.selected},
               {.appearance = c.scheme});
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(), c.face);
    EXPECT_EQ(h.get(Query::testId("lip")).fillColor()->hex(), c.lip);
    EXPECT_EQ(chipStrokeHex(h.get(Query::testId("border"))), c.border);
    EXPECT_EQ(h.get(Query::text("Daily")).textColor()->hex(), c.words);
  }
}

TEST(SelectChipTest, APressTicksAsItBeginsAndRunsTheActionOnce) {
  for (const bool selected : {true, false}) {
    int presses = 0;
    ui::testkit::ViewFixture f;
    ui::Harness h =
        f.show(MVSelectChip{.title = "Daily", .selected = selected, .action = [&] { ++presses; }});
    h.press(Query::text("Daily"));
    // The chip is held for a while before the count is read. The tick must already have come,
    // before release, and holding on mustn't add another.
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(f.haptics.played.size(), 1u);
    h.release(Query::text("Daily"));
    EXPECT_EQ(f.haptics.played.size(), 1u);  // none on release
    // Press and release above drive the pressed state and its tick; the tap runs the action, so
    // the count is 1 after all three. This holds for a chip that is already selected as well.
    EXPECT_TRUE(h.tap(Query::label("Daily")));
    EXPECT_EQ(presses, 1);
    const ui::AccessibilityElement& chip = h.get(Query::label("Daily")).element();
    EXPECT_TRUE(chip.hasTrait(ui::AccessibilityTrait::button));
    EXPECT_EQ(chip.hasTrait(ui::AccessibilityTrait::selected), selected);
  }
}

TEST(SegmentTest, SegmentsShareTheTrayAndOnlyTheChosenIsRaised) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVSegment{.options = {"Day", "Week", "Month"}, .selected = 1})
                               .accessibilityIdentifier("tray"),
                           {.size = {316, 200}, .appearance = scheme});
    // The width splits into 4 of padding at each end, two gaps of 4 and three equal segments: (316
    // - 16) / 3 = 100. The height is 38 for the segments, 4 above and below, and 2 more.
    EXPECT_EQ(h.get(Query::testId("tray")).frame(), Rect(0, 0, 316, 4 + 38 + 4 + 2));
    EXPECT_EQ(h.get(Query::testId("tray")).fillColor()->hex(),
              scheme == ui::ColorScheme::light ? "#E8E6F0" : "#202023");
    EXPECT_EQ(h.count(Query::testId("face")), 1u);
    // The second segment starts after the padding, the first segment and one gap: 4 + 100 + 4 =
    // 108.
    EXPECT_EQ(h.get(Query::testId("face")).frame(), Rect(4 + 100 + 4, 4, 100, 38));
    EXPECT_EQ(h.get(Query::testId("face")).fillColor()->hex(),
              scheme == ui::ColorScheme::light ? "#FCFCFE" : "#262529");
    EXPECT_EQ(h.get(Query::text("Week")).textColor()->hex(),
              scheme == ui::ColorScheme::light ? "#5640C2" : "#C8BBFF");
    EXPECT_EQ(h.get(Query::text("Day")).textColor()->hex(),
              scheme == ui::ColorScheme::light ? "#565266" : "#A6A2B3");
  }
}

TEST(SegmentTest, APositionOutsideTheOptionsRaisesNone) {
  // Covers a position below the first, the one just past the last (3 of three options) and one far
  // outside. None raises a face, and none is clamped to the nearest option.
  for (const int selected : {-1, 3, 99}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVSegment{.options = {"Day", "Week", "Month"}, .selected = selected});
    EXPECT_EQ(h.count(Query::testId("face")), 0u) << selected;
  }
  ui::testkit::ViewFixture f;
  // With no options, 0 is outside the range as well. The tray shrinks to its padding, 4 + 4 wide
  // and 4 + 4 + 2 high.
  ui::Harness h = f.show(ui::View(MVSegment{.selected = 0}).accessibilityIdentifier("tray"));
  EXPECT_EQ(h.get(Query::testId("tray")).frame(), Rect(0, 0, 8, 10));
}

TEST(SegmentTest, EveryPressIsReportedAndOnlyAChangeTicks) {
  std::vector<int> pressed;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVSegment{
      .options = {"Day", "Week"}, .selected = 0, .onSelect = [&](int i) { pressed.push_back(i); }});
  EXPECT_TRUE(h.tap(Query::label("Day")));
  // Both taps are reported, including the one on the option already chosen, so callers have to
  // expect repeats.
  EXPECT_TRUE(h.tap(Query::label("Week")));
  EXPECT_EQ(pressed, (std::vector<int>{0, 1}));
  // The view was given selected = 0 and nobody has changed it, so there is no tick and Day keeps
  // the selected trait although Week was tapped.
  EXPECT_TRUE(f.haptics.played.empty());
  EXPECT_TRUE(h.get(Query::label("Day")).element().hasTrait(ui::AccessibilityTrait::selected));
  EXPECT_FALSE(h.get(Query::label("Week")).element().hasTrait(ui::AccessibilityTrait::selected));
  // The caller moves the choice: that ticks once.
  h.host().setRoot(f.placed(MVSegment{.options = {"Day", "Week"}, .selected = 1}));
  h.update();
  // The tick follows from the new selected value, not from a press, and comes once the update has
  // taken in the new root.
  EXPECT_EQ(f.haptics.played.size(), 1u);
  EXPECT_TRUE(h.get(Query::label("Week")).element().hasTrait(ui::AccessibilityTrait::selected));
}

}  // namespace
}  // namespace MarvaneDesign
