// The top strip: the three cards it keeps, its columns and blank fillers, folding through the
// caller, and the cards' taps.

#include "agent/screens/threads/thread_top_strip.hpp"

#include <gtest/gtest.h>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneThreads {
namespace {

using StripCard = MVThreadTopStrip::Card;
using ui::Query;

// Makes n cards with ids from "0", so "Card 3" is the fourth. Each action copies its id but keeps
// the raw pointer, so the vector behind opened must outlive the cards.
std::vector<StripCard> stripCards(int n, std::vector<std::string>* opened) {
  std::vector<StripCard> out;
  for (int i = 0; i < n; ++i) {
    const std::string id = std::to_string(i);
    out.push_back(
        {.id = id, .title = "Thread " + id, .label = "Card " + id, .action = [opened, id] {
           opened->push_back(id);
         }});
  }
  return out;
}

TEST(ThreadTopStrip, KeepsTheFirstThreeInEqualColumns) {
  struct Case {
    int given;
    // Five cards test the cut to three, one and two test the blank fillers, and the last case
    // repeats five at an accessibility text size, where the columns give way to full-width cards.
    double scale;
  } cases[] = {{5, 1}, {1, 1}, {2, 1}, {5, ui::textScale(ui::DynamicTypeSize::accessibility1)}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    std::vector<std::string> opened;
    ui::Harness h = f.show(
        MVThreadTopStrip{
            .title = "Top this week", .cards = stripCards(c.given, &opened), .foldLabel = "Hide"},
        {.size = {360, 1200}, .textScale = c.scale});
    EXPECT_FALSE(h.find(Query::label("Card 3")).has_value());
    const ui::Rect first = h.get(Query::label("Card 0")).frame();
    if (c.scale > 1) {
      // At the large text size a card takes the whole width inside the margins: 360 - 32 = 328.
      EXPECT_EQ(first.width, 360 - 32);
    } else {
      // Three columns with two gaps share what is left: (360 - 32 - 16) / 3 = 104. The tolerance
      // absorbs floating-point rounding.
      EXPECT_NEAR(first.width, (360 - 32 - 16) / 3.0, 1e-9);  // a third, whatever the count
      EXPECT_GE(first.height, 100);
    }
    h.tap(Query::label("Card 0"));
    EXPECT_EQ(opened, std::vector<std::string>{"0"});
  }
}

TEST(ThreadTopStrip, FoldsOnlyWhenTheCallerSaysSo) {
  ui::testkit::ViewFixture f;
  std::vector<std::string> opened;
  // Declared outside the loop so that it adds up the reports of both passes, one from "Hide" and
  // one from "Show".
  int folds = 0;
  for (bool folded : {false, true}) {
    ui::Harness h = f.show(ui::View(MVThreadTopStrip{.title = "Top this week",
                                                     .cards = stripCards(2, &opened),
                                                     .folded = folded,
                                                     .foldLabel = folded ? "Show" : "Hide",
                                                     .onFold = [&] { ++folds; }})
                               .accessibilityIdentifier("strip"),
                           {.size = {360, 800}});
    // Moves the fixture's clock on and updates, so that a fold animation has time to finish before
    // presence and sizes are read.
    f.clock.advance(1);
    h.update();
    EXPECT_EQ(h.find(Query::label("Card 0")).has_value(), !folded);
    EXPECT_EQ(h.get(Query::label(folded ? "Show" : "Hide")).frame().size(), (ui::Size{44, 44}));
    h.tap(Query::label(folded ? "Show" : "Hide"));
    EXPECT_TRUE(
        has(h.get(Query::label("Top this week")).element().traits, ui::AccessibilityTrait::header));
    if (folded) {
      // Folded, the strip is as high as its 44-point fold button plus 4. This is read after the
      // tap on "Show", which therefore did not unfold it.
      EXPECT_EQ(h.get(Query::testId("strip")).frame().height, 44 + 4);
    }
  }
  EXPECT_EQ(folds, 2);
}

}  // namespace
}  // namespace MarvaneThreads
