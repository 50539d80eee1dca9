// A bordered card's edge is drawn over its content: a pointer click anywhere on a button inside
// the card, also well inside the card's edge, reaches the button.

#include <gtest/gtest.h>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

TEST(CardClicks, AClickReachesAButtonInsideEveryLookOfCard) {
  for (const auto look :
       {MVCard::Look::standard, MVCard::Look::selected, MVCard::Look::flat, MVCard::Look::wash}) {
    ui::testkit::ViewFixture f;
    int presses = 0;
    ui::Harness h = f.show(MVCard{.look = look,
                                  .content = ui::Button(ui::Text("Same as my phone").frame(200, 40),
                                                        [&] { ++presses; })},
                           {.size = {300, 200}});
    const ui::Rect words = h.get(ui::Query::text("Same as my phone")).frame();
    ui::InputRouter input(h.host());
    input.pointerDown({words.midX(), words.midY()}, 0);
    input.pointerUp({words.midX(), words.midY()}, 0.05);
    EXPECT_EQ(presses, 1) << static_cast<int>(look);
  }
}

}  // namespace
}  // namespace MarvaneDesign
