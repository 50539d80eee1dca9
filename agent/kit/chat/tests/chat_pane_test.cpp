// The chat's pane: the rim's fade by the pane's height, and the veil over the material, opaque
// when the reader asks for less transparency.

#include "agent/kit/chat/chat_pane.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

TEST(ChatPaneTest, TheRimFadesThirtyTwoPointsIn) {
  // The fade is 32 over the height, held at 1 up to 32 points: 64 gives 0.5 and 128 gives 0.25. A
  // negative or NaN height counts as no fade.
  const std::vector<std::pair<double, double>> rows = {
      {0, 1},    {1, 1},      {16, 1}, {32, 1},
      {64, 0.5}, {128, 0.25}, {-4, 1}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const auto& [height, fade] : rows) EXPECT_DOUBLE_EQ(chatRimFade(height), fade) << height;
}

// Shows the same pane under both settings and looks for two fills among its drawn items: the veil,
// which must be there each time, and the ultra-thin material, which must vanish once the veil is
// opaque.
TEST(ChatPaneTest, ThePaneIsVeiledOverTheMaterialOrOpaqueWithLessTransparency) {
  for (const bool opaque : {false, true}) {
    SCOPED_TRACE(opaque);
    ui::testkit::ViewFixture f;
    ui::testkit::ShowOptions shown{.size = {200, 100}};
    shown.environment.reduceTransparency = opaque;
    ui::Harness h =
        f.show(ui::Text("pane")
                   .padding(20)
                   .modifier(chatPane(ui::RoundedRectangle(24), MVChatEdge::top, MVChatPaneRim::on))
                   .accessibilityIdentifier("pane"),
               shown);
    // The expected veil is resolved for the light scheme, as is the material below, because drawn
    // items hold final colours and not tokens.
    const auto veil = MVChatColor::pane.opacity(opaque ? 1 : 0.82).resolve(ui::ColorScheme::light);
    bool veiled = false;
    bool material = false;
    // Other items may be drawn too, so a match anywhere in the list is enough and their order is
    // not checked.
    for (const auto* item : h.get(ui::Query::testId("pane")).drawn()) {
      if (const auto* fill = std::get_if<ui::FillItem>(&item->content)) {
        veiled = veiled || ui::solidColor(fill->paint) == veil;
        material =
            material || ui::solidColor(fill->paint) ==
                            ui::materialFill(ui::Material::ultraThin, ui::ColorScheme::light);
      }
    }
    EXPECT_TRUE(veiled);
    EXPECT_EQ(material, !opaque);
  }
}

}  // namespace
}  // namespace MarvaneDesign
