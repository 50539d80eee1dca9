// The held page: each button by its title in both forms, Return and Escape done on the wide
// sheet only, the head 72 below the top on a tall phone window, and the spoken order.

#include "agent/screens/threads/thread_held_page.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/screens/threads/tests/thread_room_test_support.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneThreads {
namespace {

using MarvaneDesign::MVLayout;
using ui::Query;

// Both actions hold this, so the struct must outlive the harness. The card is any view the caller
// passes in; a plain text stands in for it here, so the spoken order can find it by its words.
struct HeldShown {
  int dones = 0, mine = 0;
  MVThreadHeldPage page() {
    return {.title = "A moderator is taking a look",
            .line = "Your thread shows once it has been checked, most often within an hour.",
            .done = "Done",
            .seeMine = "See my threads",
            .onDone = [this] { ++dones; },
            .onSeeMine = [this] { ++mine; },
            .ember = ui::fill(ui::Circle(), ui::Color::hex(0xE8A46A)),
            .card = ui::Text("Nights are the hardest").accessibilityIdentifier("card")};
  }
};

TEST(ThreadHeldPage, ButtonsAndKeysInEachForm) {
  for (auto layout : {MVLayout::phone, MVLayout::wide}) {
    const bool wide = layout == MVLayout::wide;
    SCOPED_TRACE(wide ? "wide" : "phone");
    ui::testkit::ViewFixture f;
    HeldShown shown;
    ui::Harness h =
        f.show(shown.page(), {.size = {600, 900}, .environment = testing::inLayout(layout)});
    h.tap(Query::label("Done"));
    h.tap(Query::label("See my threads"));
    EXPECT_EQ(shown.dones, 1);
    EXPECT_EQ(shown.mine, 1);
    h.key({.key = "Return"});
    h.key({.key = "Escape"});
    // One from the tap, and on the wide sheet one each for Return and Escape, which makes 3. On
    // the phone neither key counts.
    EXPECT_EQ(shown.dones, wide ? 3 : 1);
    // Spoken: the title, the line, the card, then the buttons in the form's order.
    std::vector<std::string> order;
    // Goes through the tree parent first and skips elements without a label, so containers that
    // only group do not count towards the order.
    std::function<void(const ui::AccessibilityElement&)> walk = [&](const auto& e) {
      if (!e.label.empty()) order.push_back(e.label);
      for (const auto& c : e.children) walk(c);
    };
    walk(h.accessibilityTree());
    // Five labels and no more: anything extra that is read aloud, such as the ember, fails here.
    // The ASSERT also guards the indexes below.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0], "A moderator is taking a look");
    EXPECT_EQ(order[2], "Nights are the hardest");
    // The buttons swap places between the forms: the wide sheet reads "See my threads" before
    // "Done", the phone the other way round.
    EXPECT_EQ(order[3], wide ? "See my threads" : "Done");
    EXPECT_TRUE(h.get(Query::label("A moderator is taking a look"))
                    .element()
                    .hasTrait(ui::AccessibilityTrait::header));
  }
}

TEST(ThreadHeldPage, OnATallPhoneTheHeadStartsSeventyTwoDownAndTheBarSitsAtTheFoot) {
  ui::testkit::ViewFixture f;
  HeldShown shown;
  ui::Harness h = f.show(shown.page(), {.size = {380, 900}});
  const auto title = h.get(Query::text("A moderator is taking a look")).frame();
  // The head starts at 72 and the title comes 130 + 18 = 148 below that, so its top is at 220.
  EXPECT_DOUBLE_EQ(title.y, 72 + 130 + 18);
  // On the phone "See my threads" is the lowest button, so its bottom edge marks the foot of the
  // bar, 8 points above the window's end.
  EXPECT_NEAR(h.get(Query::label("See my threads")).frame().maxY(), 900 - 8, 1e-9);
  EXPECT_NEAR(title.midX(), 190, 1e-9);
}

}  // namespace
}  // namespace MarvaneThreads
