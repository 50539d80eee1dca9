// The row press style, the list row and the list header.

#include "agent/kit/wide/wide_list_row.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using probe::fills;
using probe::firstText;
using ui::Query;

// --- Row press, list row and header -------------------------------------------------------------

TEST(WideRowPress, SelectedBeatsPressedAndTheBrandWashFollowsThePointer) {
  // The fill is the colour the row should paint for its state, and no value means that no such
  // colour is painted.
  struct Case {
    bool selected;
    bool pressed;
    std::optional<std::string> fill;
  };
  // These are the four combinations of the two flags. The last one settles the order: a selected
  // row that is pressed stays on the tint #E7E1FD and does not turn to the pressed grey #E8E6F0.
  for (const Case& c : {Case{false, false, std::nullopt}, Case{false, true, "#E8E6F0"},
                        Case{true, false, "#E7E1FD"}, Case{true, true, "#E7E1FD"}}) {
    SCOPED_TRACE(std::to_string(c.selected) + std::to_string(c.pressed));
    ui::testkit::Fixture f;
    ui::Harness h(ui::Button(ui::Text("Lesson").frame({.maxWidth = ui::infinity}), [] {})
                      .buttonStyle(MVWideRowPress{.selected = c.selected})
                      .accessibilityIdentifier("row")
                      .frame(200, 40),
                  f.options({200, 40}));
    // The press goes in before the update, so the display list read below already shows the
    // pressed state.
    if (c.pressed) h.press(Query::testId("row"));
    h.update();
    // The last matching fill in the list wins, which is the one painted on top. Clear fills and
    // the hover wash #F3F0FF are skipped, so the wash cannot pass for a state colour.
    std::optional<std::string> shown;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        // A paint that is not one solid colour yields nothing here, so the result is tested before
        // its alpha is read.
        auto colour = ui::solidColor(fill->paint);
        if (colour && colour->alpha > 0 && colour->hex() != "#F3F0FF") shown = colour->hex();
      }
    EXPECT_EQ(shown, c.fill);
  }
  ui::testkit::Fixture f;
  // A fresh button starts with no pointer near it, which the opacity of 0 below depends on.
  ui::Harness h(ui::Button(ui::Text("Lesson").frame({.maxWidth = ui::infinity}), [] {})
                    .buttonStyle(MVWideRowPress{})
                    .frame(200, 40),
                f.options({200, 40}));
  h.update();
  // The wash is in the tree before the hover and is just transparent, so the query finds it and
  // its opacity is what changes from 0 to 1.
  EXPECT_DOUBLE_EQ(h.get(Query::testId("hoverWash")).opacity(), 0);
  ui::InputRouter input(h.host());
  input.pointerMove({100, 20}, 0);
  h.update();
  EXPECT_EQ(h.get(Query::testId("hoverWash")).fillColor()->hex(), "#F3F0FF");
  EXPECT_DOUBLE_EQ(h.get(Query::testId("hoverWash")).opacity(), 1);
}

TEST(WideListRow, ARowWithAnActionIsOneSelectedButtonAndAnInertOneIsNeither) {
  ui::testkit::Fixture f;
  int opened = 0;
  // Both rows are marked as selected and differ in having an action. Without one a row drops the
  // button trait and the selected trait too, so it is not announced as a choice.
  ui::Harness h(
      ui::VStack({.spacing = 0},
                 {ui::View(MVWideListRow{.title = "Morning",
                                         .line = "3 rules",
                                         .selected = true,
                                         .action = [&] { ++opened; }})
                      .accessibilityIdentifier("active"),
                  ui::View(MVWideListRow{.title = "Evening", .line = "", .selected = true})
                      .accessibilityIdentifier("inert")}),
      f.options({320, 200}));
  h.update();
  const auto& active = h.get(Query::testId("active")).element();
  // The spoken label joins the title and the line with a comma; for the empty line below, the
  // title stands alone with no comma after it.
  EXPECT_EQ(active.label, "Morning, 3 rules");
  EXPECT_TRUE(active.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(active.hasTrait(ui::AccessibilityTrait::selected));
  const auto& inert = h.get(Query::testId("inert")).element();
  EXPECT_EQ(inert.label, "Evening");
  EXPECT_FALSE(inert.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_FALSE(inert.hasTrait(ui::AccessibilityTrait::selected));
  // An empty line is no line: one text, and the row keeps its least height of 44.
  EXPECT_EQ(h.get(Query::testId("inert")).frame().height, 44);
  // The row takes the full width of the 320-point window and not just the width of its text.
  EXPECT_EQ(h.get(Query::testId("active")).frame().width, 320);
  h.tap(Query::testId("active"));
  EXPECT_EQ(opened, 1);
}

TEST(WideListRow, APinnedSelectedRowShowsItsCardOverTheTint) {
  ui::testkit::Fixture f;
  ui::Harness h(
      ui::View(MVWideListRow{.title = "Pinned", .selected = true, .pinned = true, .action = [] {}}),
      f.options({320, 60}));
  h.update();
  // The display list runs from back to front, so the position of a colour in this vector tells
  // what covers what. Clear fills are left out because they hide nothing.
  std::vector<std::string> order;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (auto c = ui::solidColor(fill->paint); c && c->alpha > 0) order.push_back(c->hex());
  const auto tint = std::find(order.begin(), order.end(), "#E7E1FD");
  const auto card = std::find(order.begin(), order.end(), "#FCFCFE");
  // Both colours must be present before their order is compared: a missing card would sit at the
  // end of the vector and pass as lying over the tint.
  ASSERT_NE(tint, order.end());
  ASSERT_NE(card, order.end());
  EXPECT_LT(tint, card);
}

// The link and the note share one place. With a callback the link is shown and the note is not;
// without one the link's text is dropped, though it was given, and the note appears.
TEST(WideListHeader, ALinkNeedsItsActionElseTheNoteShowsEvenWhenEmpty) {
  ui::testkit::Fixture f;
  int links = 0;
  ui::Harness withLink(
      ui::View(MVWideListHeader{
          .title = "Lessons", .link = "See all", .note = "4", .onLink = [&] { ++links; }}),
      f.options({300, 40}));
  withLink.update();
  EXPECT_EQ(withLink.count(Query::text("4")), 0u);
  withLink.tap(Query::text("See all"));
  EXPECT_EQ(links, 1);
  EXPECT_TRUE(
      withLink.get(Query::text("Lessons")).element().hasTrait(ui::AccessibilityTrait::header));
  // The title is found by the text it was given, while the line drawn is in capitals, so the
  // change of case is made at display and does not alter the text itself.
  EXPECT_EQ(withLink.get(Query::text("Lessons")).linesShown().at(0), "LESSONS");

  ui::Harness noAction(
      ui::View(MVWideListHeader{.title = "Lessons", .link = "See all", .note = "4"}),
      f.options({300, 40}));
  noAction.update();
  EXPECT_EQ(noAction.count(Query::text("See all")), 0u);
  EXPECT_EQ(noAction.count(Query::text("4")), 1u);
  // The title keeps at least 8 points of room above it inside the header.
  EXPECT_GE(noAction.get(Query::text("Lessons")).frame().y, 8);
}

}  // namespace
}  // namespace MarvaneDesign
