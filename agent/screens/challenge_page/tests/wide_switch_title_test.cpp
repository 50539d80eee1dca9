// The switch title of the desktop challenge page.

#include "agent/screens/challenge_page/wide_switch_title.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/challenge_page/tests/challenge_page_probe.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengePage {
namespace {

using namespace MarvaneDesign;
using ui::Query;

// The title is given a label but no action, so this also shows that the label alone neither adds
// the badge nor changes what is spoken.
TEST(WideSwitchTitleTest, WithoutAnActionItIsAPlainHeaderWithNoBadge) {
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(MVWideSwitchTitle{.name = "Thirty days", .label = "Switch"}, {.size = {400, 200}});
  EXPECT_TRUE(probe::symbols(h).empty());
  const auto& tree = h.accessibilityTree();
  ASSERT_EQ(tree.children.size(), 1u);
  // The spoken text is the bare name; "Switch" is left out because there is nothing to press.
  EXPECT_EQ(tree.children[0].label, "Thirty days");
  EXPECT_TRUE(tree.children[0].hasTrait(ui::AccessibilityTrait::header));
  EXPECT_FALSE(tree.children[0].hasTrait(ui::AccessibilityTrait::button));
  EXPECT_DOUBLE_EQ(h.get(Query::text("Thirty days")).font()->size, 30);
}

TEST(WideSwitchTitleTest, WithAnActionItIsAHeaderButtonNamedByItsLabelAndName) {
  struct Case {
    std::optional<std::string> label;
    const char* spoken;
  };
  // With a label the spoken text is label, colon, name. Without one it is the name alone, with no
  // stray colon.
  for (const Case& c : {Case{"Switch challenge", "Switch challenge: Thirty days"},
                        Case{std::nullopt, "Thirty days"}}) {
    ui::testkit::ViewFixture f;
    int clicks = 0;
    ui::Harness h = f.show(
        MVWideSwitchTitle{.name = "Thirty days", .label = c.label, .action = [&] { ++clicks; }},
        {.size = {400, 200}});
    EXPECT_EQ(probe::symbols(h), std::vector<std::string>{"chevron.down"});
    const ui::Found button = h.get(Query::label(c.spoken));
    EXPECT_TRUE(button.element().hasTrait(ui::AccessibilityTrait::header));
    EXPECT_TRUE(button.element().hasTrait(ui::AccessibilityTrait::button));
    // The gap between name and badge answers too.
    const ui::Rect name = h.get(Query::text("Thirty days")).frame();
    // The point is 5 past the name's right edge and 10 below its top, outside the text itself.
    // Down and up must land in the same button to count as one click.
    h.input().pointerDown({name.maxX() + 5, name.y + 10}, 0);
    h.input().pointerUp({name.maxX() + 5, name.y + 10}, 0);
    h.update();
    EXPECT_EQ(clicks, 1);
  }
}

TEST(WideSwitchTitleTest, TheBadgeTakesTheOpenAndHoverColoursInBothAppearances) {
  for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark})
    for (const bool open : {false, true}) {
      ui::testkit::ViewFixture f;
      // The action does nothing but must be set, because without one there is no badge whose
      // colours could be read.
      ui::Harness h =
          f.show(MVWideSwitchTitle{.name = "Thirty days", .open = open, .action = [] {}},
                 {.size = {400, 200}, .appearance = scheme});
      // One soft brand colour serves both the open and the hovered outline, so hovering an open
      // title changes nothing.
      const ui::RGBA soft = MVColor::brand.opacity(0.4).resolve(scheme);
      EXPECT_EQ(probe::lastStrokeColour(h), open ? soft : MVColor::lineSoft.resolve(scheme));
      EXPECT_TRUE(
          probe::filled(h, (open ? MVColor::brandTint : MVColor::surface).resolve(scheme).hex()));
      const ui::Rect name = h.get(Query::text("Thirty days")).frame();
      // The pointer is over the name, not the badge: hover belongs to the whole title.
      h.input().pointerMove({name.x + 4, name.y + 4}, 0);
      h.update();
      EXPECT_EQ(probe::lastStrokeColour(h), soft);
      // The far corner of the window lies outside the title, so the outline falls back to what the
      // open flag alone asks for.
      h.input().pointerMove({390, 190}, 0.1);
      h.update();
      EXPECT_EQ(probe::lastStrokeColour(h), open ? soft : MVColor::lineSoft.resolve(scheme));
    }
}

TEST(WideSwitchTitleTest, ALongNameWrapsOnceAndIsCut) {
  ui::testkit::ViewFixture f;
  // Eighty unbroken letters at size 30 need far more than two lines of 400, so a count of exactly
  // 2 shows both the wrap and the cut.
  const std::string name(80, 'n');
  ui::Harness h = f.show(MVWideSwitchTitle{.name = name, .action = [] {}}, {.size = {400, 300}});
  EXPECT_EQ(h.get(Query::text(name)).linesShown().size(), 2u);
}

}  // namespace
}  // namespace MarvaneChallengePage
