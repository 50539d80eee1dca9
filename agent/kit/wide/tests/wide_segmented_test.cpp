// The segmented control: who is chosen, what a press reports, its heights and its counts.

#include "agent/kit/wide/wide_segmented.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

TEST(WideSegmented, OnlyAnUnchosenSegmentReportsItsIndex) {
  // With three segments the valid indices are 0 to 2. Of these values only 1 chooses a segment;
  // -1, 3 (just past the end) and 7 choose none and must not be clamped to a neighbour.
  for (int selected : {1, -1, 3, 7}) {
    SCOPED_TRACE(selected);
    std::vector<int> pressed;
    ui::testkit::Fixture f;
    ui::Harness h(ui::View(MVWideSegmented{.options = {"All", "Sites", "Apps"},
                                           .selected = selected,
                                           .label = "Show",
                                           .counts = {{"12"}},
                                           .onSelect = [&](int i) { pressed.push_back(i); }}),
                  f.options({400, 40}));
    h.update();
    // The callback only records and the selection stays as passed, so each tap is judged against
    // the same chosen segment.
    for (const char* title : {"All", "Sites", "Apps"}) h.tap(Query::text(title));
    std::vector<int> expected;
    // For 1 this gives 0 and 2; for the values out of range it gives all three indices in tap
    // order.
    for (int i = 0; i < 3; ++i)
      if (i != selected) expected.push_back(i);
    EXPECT_EQ(pressed, expected);
    const bool anyChosen = selected >= 0 && selected < 3;
    EXPECT_EQ(h.get(Query::text("Sites")).element().hasTrait(ui::AccessibilityTrait::selected),
              anyChosen && selected == 1);
    // The count list is shorter than the options: only the first segment shows one.
    EXPECT_EQ(h.count(Query::text("12")), 1u);
    EXPECT_TRUE(h.get(Query::label("Show")).element().isContainer);
  }
}

TEST(WideSegmented, EachSegmentTakesFocusAndReturnPressesIt) {
  ui::testkit::Fixture f;
  std::vector<int> pressed;
  ui::Harness h(ui::View(MVWideSegmented{.options = {"Gentle", "Strict"},
                                         .selected = 0,
                                         .label = "Mode",
                                         .look = MVWideSegmented::Look::stage,
                                         .onSelect = [&](int i) { pressed.push_back(i); }}),
                f.options({400, 60}));
  h.update();
  EXPECT_TRUE(h.key({.key = "Tab"}));
  // The key counts as handled even though nothing is reported, so the press ends at the chosen
  // segment. The next Tab moves on to "Strict", where the space bar presses too, leaving 1 as the
  // only report.
  EXPECT_TRUE(h.key({.key = "Return"}));  // the chosen one: nothing
  EXPECT_TRUE(h.key({.key = "Tab"}));
  EXPECT_TRUE(h.key({.key = " "}));
  EXPECT_EQ(pressed, std::vector<int>{1});
}

TEST(WideSegmented, EmptyOptionsDrawTheBackdropAtTheLooksHeight) {
  ui::testkit::Fixture f;
  // With no options, the selected index 0 points past the end and must do no harm. The fixed size
  // keeps the 100-point window from stretching the bar, so the height read is the look's own.
  for (auto [look, height] : {std::pair{MVWideSegmented::Look::quiet, 34.0},
                              std::pair{MVWideSegmented::Look::stage, 46.0}}) {
    ui::Harness h(
        ui::View(MVWideSegmented{.options = {}, .selected = 0, .label = "Mode", .look = look})
            .accessibilityIdentifier("bar")
            .fixedSize(),
        f.options({400, 100}));
    h.update();
    EXPECT_EQ(h.get(Query::testId("bar")).frame().height, height);
  }
}

TEST(WideSegmented, QuietFillSharesTheWidthAndNotFillKeepsItsOwn) {
  ui::testkit::Fixture f;
  const auto make = [](bool fill) {
    return ui::View(MVWideSegmented{
                        .options = {"Day", "Week"}, .selected = 0, .label = "Range", .fill = fill})
        .accessibilityIdentifier("bar");
  };
  ui::Harness wide(make(true), f.options({400, 34}));
  wide.update();
  EXPECT_EQ(wide.get(Query::testId("bar")).frame().width, 400);
  ui::Harness own(make(false), f.options({400, 34}));
  own.update();
  // Two short titles need far less than half the window. The loose bound tells hugging from
  // filling without fixing the width of the text.
  EXPECT_LT(own.get(Query::testId("bar")).frame().width, 200);
}

}  // namespace
}  // namespace MarvaneDesign
