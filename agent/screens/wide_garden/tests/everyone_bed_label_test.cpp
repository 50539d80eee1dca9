/*
 * Checks the label of one bed in the everyone field: its colours, its font sizes, where the "You"
 * pill goes, its hover and click, and what it says to accessibility. Each test shows the label in
 * a fixture of its own and finds the texts by their exact words, so those words and the ones in
 * `labelTestBed` must match. Colours and sizes are compared with fixed values and have to be
 * updated when the design tokens change.
 */
#include "agent/screens/wide_garden/everyone_bed_label.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

// The texts do not follow the number: a count above 0, whether 5 or 2200, reads "2,200", and the
// description stays the same even at 0. That lets the tests look up the same words for different
// counts.
MVWideEveryoneBed labelTestBed(std::int64_t count, bool mine) {
  return {.stage = MarvaneDesign::MVPlantStage::bloom,
          .count = count,
          .name = "Bloom",
          .countText = count > 0 ? "2,200" : "No one yet",
          .description = "Bloom, 2,200 members",
          .mine = mine};
}

TEST(EveryoneBedLabel, TintsTheNameAndCountForYourBedAndTheLitOne) {
  struct Case {
    const char* name;
    bool mine, lit;
    ui::ColorScheme scheme;
    const char* nameHex;
    const char* countHex;
  };
  // Being lit tints the name alone and leaves the count as it was. Your own bed tints both, and
  // wins when it is also lit: the third case expects #5640C2 and not the lit green.
  const Case cases[] = {
      {"plain", false, false, ui::ColorScheme::light, "#3E3B4A", "#19171F"},
      {"lit", false, true, ui::ColorScheme::light, "#3F6B0E", "#19171F"},
      {"mine and lit", true, true, ui::ColorScheme::light, "#5640C2", "#5640C2"},
      {"plain dark", false, false, ui::ColorScheme::dark, "#C0BDCB", "#EDEBF2"},
      {"lit dark", false, true, ui::ColorScheme::dark, "#C4F28C", "#EDEBF2"},
      {"mine dark", true, false, ui::ColorScheme::dark, "#C8BBFF", "#C8BBFF"},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h =
        f.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(2200, c.mine), .lit = c.lit}),
               {.size = {120, 80}, .appearance = c.scheme});
    EXPECT_EQ(h.get(Query::text("Bloom")).textColor()->hex(), c.nameHex) << c.name;
    EXPECT_EQ(h.get(Query::text("2,200")).textColor()->hex(), c.countHex) << c.name;
  }
}

TEST(EveryoneBedLabel, AnEmptyBedsCountIsTheSmallGreyLine) {
  ui::testkit::ViewFixture f;
  auto h =
      f.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(0, false)}), {.size = {120, 80}});
  // The count's text is the same view slot in both halves of this test: 11 points for the words of
  // an empty bed, 15 for a number.
  const auto count = h.get(Query::text("No one yet"));
  EXPECT_EQ(count.textColor()->hex(), "#565266");
  EXPECT_EQ(count.font()->face, "Nunito-ExtraBold");
  EXPECT_EQ(count.font()->size, 11);
  ui::testkit::ViewFixture g;
  auto full =
      g.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(5, false)}), {.size = {120, 80}});
  EXPECT_EQ(full.get(Query::text("2,200")).font()->size, 15);
}

TEST(EveryoneBedLabel, ThePillSitsBesideTheNameOrUnderItWhenTheColumnIsNarrow) {
  // One width for each branch: 160 leaves room for name and pill in a row, 44 does not. The 100
  // below only tells these two apart and is not the width at which the label switches.
  for (double width : {160.0, 44.0}) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(2200, true), .you = "You"})
                        .frame(width, 90),
                    {.size = {200, 100}});
    const ui::Rect name = h.get(Query::text("Bloom")).frame();
    const ui::Rect pill = h.get(Query::text("You")).frame();
    if (width > 100) {
      EXPECT_GT(pill.minX(), name.maxX()) << width;
      // Name and pill differ in height, so their middles may be up to 2 apart.
      EXPECT_NEAR(pill.midY(), name.midY(), 2) << width;
    } else {
      EXPECT_GE(pill.minY(), name.maxY()) << width;
    }
  }
  ui::testkit::ViewFixture f;
  auto none = f.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(2200, false)}),
                     {.size = {160, 80}});
  EXPECT_FALSE(none.find(Query::text("You")));
}

TEST(EveryoneBedLabel, HoverWashesItAndTellsTheFieldAClickOpensIt) {
  ui::testkit::ViewFixture f;
  std::vector<bool> hovers;
  int opened = 0;
  auto h = f.show(
      ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(2200, false),
                                      .hover = [&](bool inside) { hovers.push_back(inside); },
                                      .action = [&] { ++opened; }})
          .frame(120, 80),
      {.size = {200, 100}});
  // Counts the solid fills in the wash colour among the drawn items, so 0 or 1 tells whether the
  // wash is on screen.
  const auto washes = [&] {
    int n = 0;
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (auto c = ui::solidColor(fill->paint); c && c->hex() == "#E8E6F0") ++n;
    return n;
  };
  EXPECT_EQ(washes(), 0);
  // The label is 120 by 80 on a 200 by 100 page. The point (60, 40) lies inside it and (190, 95)
  // outside, and the update after each move is needed before the display list is read again.
  h.input().pointerMove({60, 40}, 1);
  h.update();
  EXPECT_EQ(washes(), 1);
  h.input().pointerMove({190, 95}, 1.1);
  h.update();
  EXPECT_EQ(washes(), 0);
  // Compared as a whole list, so a repeated call or one made before the pointer arrived would fail
  // here too.
  EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
  EXPECT_TRUE(h.tap(Query::label("Bloom, 2,200 members")));
  EXPECT_EQ(opened, 1);
}

TEST(EveryoneBedLabel, SpeaksItsDescriptionAsOneButton) {
  ui::testkit::ViewFixture f;
  auto h = f.show(ui::View(MVWideEveryoneBedLabel{.bed = labelTestBed(2200, true), .you = "You"}),
                  {.size = {160, 80}});
  EXPECT_EQ(h.count(Query::label("Bloom, 2,200 members")), 1U);
  // The name and the count must not be elements of their own, or a screen reader would read the
  // bed in pieces.
  EXPECT_FALSE(h.find(Query::label("Bloom")));
  EXPECT_FALSE(h.find(Query::label("2,200")));
}

}  // namespace
}  // namespace MarvaneWideGarden
