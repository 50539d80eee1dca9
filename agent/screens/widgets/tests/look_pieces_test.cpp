// The look menu's small pieces: the swatch of each look, chosen and not, in both appearances,
// and the four sky dots.

#include <gtest/gtest.h>

#include "agent/screens/widgets/look_swatch.hpp"
#include "agent/screens/widgets/sky_dots.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWidgets {
namespace {

using MarvaneCore::WidgetLook;
using ui::Query;

TEST(LookPieces, TheLockSwatchDarkensOnTheBrandWhileChosen) {
  ui::testkit::ViewFixture f;
  struct Row {
    bool on;
    ui::ColorScheme scheme;
    const char* disc;
  };
  for (const Row& row : {Row{true, ui::ColorScheme::light, "#1B143338"},
                         Row{false, ui::ColorScheme::light, "#E8E6F0"},
                         Row{false, ui::ColorScheme::dark, "#202023"}}) {
    ui::Harness h = f.show(ui::View(MVLookSwatch{.look = WidgetLook::discreet, .on = row.on})
                               .accessibilityIdentifier("swatch"),
                           {.appearance = row.scheme});
    EXPECT_EQ(h.get(Query::testId("swatch")).frame().size(), (ui::Size{22, 22}));
    EXPECT_EQ(h.get(Query::testId("swatch.disc")).fillColor()->hex(), row.disc);
  }
  ui::Harness scene =
      f.show(ui::View(MVLookSwatch{.look = WidgetLook::scene}).accessibilityIdentifier("swatch"));
  EXPECT_EQ(scene.get(Query::testId("swatch")).fillColor()->hex(), "#7CCBFF");
  EXPECT_EQ(scene.get(Query::testId("swatch")).frame().size(), (ui::Size{22, 22}));
}

TEST(LookPieces, FourSkyDotsSideBySideAndSilent) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(ui::View(MVSkyDots{}).accessibilityIdentifier("dots"));
  EXPECT_EQ(h.get(Query::testId("dots")).frame().size(), (ui::Size{4 * 16 + 3 * 4, 16}));
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneWidgets
