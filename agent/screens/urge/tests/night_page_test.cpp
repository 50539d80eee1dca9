// The night page and the moon: where the stars land as the page grows, the night colour with
// no stars at all, the dark appearance inside the page, and the moon's two discs.

#include "agent/screens/urge/night_page.hpp"

#include <gtest/gtest.h>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/urge/moon.hpp"
#include "agent/screens/urge/tests/urge_fixture.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneUrge {
namespace {

using ui::Query;
using urge_testing::fills;

void expectRect(const ui::Rect& got, const ui::Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-6);
  EXPECT_NEAR(got.y, want.y, 1e-6);
  EXPECT_NEAR(got.width, want.width, 1e-6);
  EXPECT_NEAR(got.height, want.height, 1e-6);
}

TEST(NightPageTest, StarsSpreadWithThePageEachAxisByItsOwnFactorWhileTheirRadiiStay) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVNightPage{.stars = MVStar::upper()}, {.size = {780, 1688}});
  const auto stars = fills(h, "night.stars");
  ASSERT_EQ(stars.size(), 10u);
  expectRect(stars[0].bounds, {60 - 1.6, 192 - 1.6, 3.2, 3.2});
  EXPECT_EQ(stars[0].hex, "#FFFFFFB3");  // bright: 0.7
  EXPECT_EQ(stars[2].hex, "#FFFFFF7D");  // dim: 0.49
  // A page squeezed on one axis only moves the stars along that axis.
  ui::Harness narrow = f.show(MVNightPage{.stars = MVStar::lower()}, {.size = {195, 844}});
  const auto lower = fills(narrow, "night.stars");
  ASSERT_EQ(lower.size(), 4u);
  expectRect(lower[0].bounds, {186 - 1.4, 740 - 1.4, 2.8, 2.8});
}

TEST(NightPageTest, WithoutStarsThePageIsThePlainNightColourAndItsContentIsDark) {
  ui::testkit::ViewFixture f;
  const ui::View content = ui::Text("Breathe")
                               .foregroundStyle(MarvaneDesign::MVColor::text)
                               .accessibilityIdentifier("c");
  ui::Harness h = f.show(MVNightPage{.content = content},
                         {.size = {390, 844}, .appearance = ui::ColorScheme::light});
  EXPECT_TRUE(fills(h, "night.stars").empty());
  EXPECT_EQ(h.get(Query::text("Breathe")).textColor()->hex(),
            MarvaneDesign::MVColor::text.resolve(ui::ColorScheme::dark).hex());
  // The content is centred on the page, the night colour under the whole of it.
  const ui::Rect c = h.get(Query::testId("c")).frame();
  EXPECT_NEAR(c.midX(), 195, 1e-9);
  EXPECT_NEAR(c.midY(), 422, 1e-9);
  bool night = false;
  for (const ui::DisplayItem& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      night =
          night || (ui::solidColor(fill->paint)->hex() == "#120E2E" &&
                    fill->path.transformed(item.transform).bounds() == ui::Rect(0, 0, 390, 844));
  EXPECT_TRUE(night);
  EXPECT_TRUE(h.accessibilityTree().children.size() == 1);  // the stars are silent
}

TEST(NightPageTest, TheMoonIsAGoldDiscCutByADiscOfTheColourBehindIt) {
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(MVMoon{.size = 40, .behind = MarvaneDesign::MVColor::night950});
  const auto discs = fills(h, "moon");
  ASSERT_EQ(discs.size(), 2u);
  expectRect(discs[0].bounds, {5, 5, 30, 30});
  EXPECT_EQ(discs[0].hex, "#FFD76A");
  expectRect(discs[1].bounds, {15, 0, 26, 26});  // centred at (28, 13), past the right edge
  EXPECT_EQ(discs[1].hex, "#120E2E");
  EXPECT_TRUE(h.accessibilityTree().children.empty());
}

}  // namespace
}  // namespace MarvaneUrge
