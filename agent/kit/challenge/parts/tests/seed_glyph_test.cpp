// The drawn seed of a seed day.

#include "agent/kit/challenge/parts/seed_glyph.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

// The body's rectangle at 48 is the one at 24 with each number doubled, which shows that position
// and size scale together. The colours are the same in light and dark.
TEST(SeedGlyphTest, TheSeedShineAndShootScaleWithTheSizeInTheirOwnColours) {
  struct Case {
    double size;
    ui::Rect body;
  };
  for (const Case& c : {Case{24, {5, 12.4, 14, 9.2}}, Case{48, {10, 24.8, 28, 18.4}}}) {
    for (const ui::ColorScheme scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      ui::testkit::ViewFixture f;
      ui::Harness h = f.show(MVSeedGlyph{.size = c.size}, {.appearance = scheme});
      std::vector<std::pair<std::string, ui::Rect>> fills;
      std::optional<std::string> shoot;
      // Gathers fills in drawing order, body first and shine second, and takes the shoot from the
      // stroke. A path is stored in local coordinates, so its item's transform is applied before
      // the bounds are compared with points in the view.
      for (const auto& item : h.displayList()) {
        if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
          fills.emplace_back(ui::solidColor(fill->paint)->hex(),
                             fill->path.transformed(item.transform).bounds());
        if (const auto* stroke = std::get_if<ui::StrokeItem>(&item.content))
          shoot = ui::solidColor(stroke->paint)->hex();
      }
      // Asserted, not just expected, because the checks below index both fills.
      ASSERT_EQ(fills.size(), 2u);
      EXPECT_EQ(fills[0].first, "#C8955E");
      EXPECT_NEAR(fills[0].second.x, c.body.x, 1e-6);
      EXPECT_NEAR(fills[0].second.y, c.body.y, 1e-6);
      EXPECT_NEAR(fills[0].second.maxX(), c.body.maxX(), 1e-6);
      EXPECT_NEAR(fills[0].second.maxY(), c.body.maxY(), 1e-6);
      EXPECT_EQ(fills[1].first, "#E2BC8C");
      EXPECT_EQ(shoot, "#3DB94F");
      EXPECT_TRUE(h.accessibilityTree().children.empty());
    }
  }
  // A size of zero, below zero or NaN must draw no fills at all.
  for (const double bad : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(MVSeedGlyph{.size = bad});
    for (const auto& item : h.displayList())
      EXPECT_FALSE(std::holds_alternative<ui::FillItem>(item.content)) << bad;
  }
}

}  // namespace
}  // namespace MarvaneDesign
