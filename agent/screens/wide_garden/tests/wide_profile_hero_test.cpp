/*
 * Checks the profile hero while its name and its since line are still loading and once they are
 * there. Loading bars are recognised in the display list by their solid grey fill, and the rest is
 * read from the accessibility tree and from frames.
 */
#include "agent/screens/wide_garden/wide_profile_hero.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideGarden {
namespace {

using ui::Query;

// The sizes of the grey loading bars drawn, in drawing order.
std::vector<ui::Size> loadingBars(ui::Harness& h) {
  // Matching is by colour alone, so the tests pass empty views or plain text for the parts they
  // supply; a grey fill there would count as a bar.
  std::vector<ui::Size> bars;
  for (const auto& item : h.displayList())
    if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
      if (auto c = ui::solidColor(fill->paint); c && c->hex() == "#E8E6F0")
        bars.push_back(fill->path.bounds().size());
  return bars;
}

TEST(WideProfileHero, BarsStandInForWhatIsStillLoading) {
  struct Case {
    const char* name;
    std::optional<std::string> person, since;
    bool sinceLoading;
    std::vector<ui::Size> bars;
  };
  // Without a name both bars show, even with sinceLoading false. Once the name is there, the flag
  // decides about the second bar, but a since text that has arrived wins over it.
  const Case cases[] = {
      {"nothing yet", std::nullopt, std::nullopt, false, {{180, 22}, {150, 12}}},
      {"the name, no since", "Ann", std::nullopt, false, {}},
      {"the name, since loading", "Ann", std::nullopt, true, {{150, 12}}},
      {"both", "Ann", "Growing since March", true, {}},
  };
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto h = f.show(ui::View(MVWideProfileHero{.name = c.person,
                                               .since = c.since,
                                               .sinceLoading = c.sinceLoading,
                                               .stage = ui::EmptyView(),
                                               .below = ui::EmptyView()}),
                    {.size = {600, 300}});
    const auto bars = loadingBars(h);
    // Stops here on a mismatch, as the loop indexes both lists.
    ASSERT_EQ(bars.size(), c.bars.size()) << c.name;
    for (std::size_t i = 0; i < bars.size(); ++i) {
      EXPECT_NEAR(bars[i].width, c.bars[i].width, 1e-9) << c.name;
      EXPECT_NEAR(bars[i].height, c.bars[i].height, 1e-9) << c.name;
    }
  }
}

TEST(WideProfileHero, TheNameIsAHeaderAndTheBarsSayNothing) {
  ui::testkit::ViewFixture f;
  // The since line is loading, so a bar is drawn; it must add no element to the tree.
  auto h = f.show(ui::View(MVWideProfileHero{.name = "Ann",
                                             .sinceLoading = true,
                                             .stage = ui::EmptyView(),
                                             .below = ui::Text("Below")}),
                  {.size = {600, 300}});
  const auto& tree = h.accessibilityTree().children;
  ASSERT_EQ(tree.size(), 2U);  // the name and the view below
  EXPECT_EQ(tree[0].label, "Ann");
  EXPECT_TRUE(tree[0].hasTrait(ui::AccessibilityTrait::header));
  // Half of the 600 wide window.
  EXPECT_DOUBLE_EQ(h.get(Query::text("Ann")).frame().midX(), 300);  // centred
  EXPECT_EQ(h.get(Query::text("Ann")).font()->size, 32);
}

}  // namespace
}  // namespace MarvaneWideGarden
