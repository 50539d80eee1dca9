#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/screens/ember/ember_outfit_tray.hpp"
#include "agent/screens/ember/ember_words.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneEmber {
namespace {

using ui::AccessibilityTrait;
using ui::Query;

const std::vector<EmberOutfit> kOwned{{"shades-1", EmberWear::shades, "Cool shades"},
                                      {"bow-1", EmberWear::bow, "Bow"},
                                      {"party-1", EmberWear::party, "Party hat"}};

// A tray whose picks wait for the test to answer them.
struct TrayRig {
  ui::testkit::Fixture fixture;
  std::vector<std::optional<std::string>> picked;
  std::function<void(bool)> answer;
  int closed = 0, shops = 0;

  EmberOutfitTray tray(std::optional<std::vector<EmberOutfit>> outfits,
                       std::optional<std::string> wearing) {
    return {.outfits = std::move(outfits),
            .wearing = std::move(wearing),
            .stage = EmberStage::glow,
            .onPick =
                [this](std::optional<std::string> id, std::function<void(bool)> a) {
                  picked.push_back(std::move(id));
                  answer = std::move(a);
                },
            .onShop = [this] { ++shops; },
            .onClose = [this] { ++closed; },
            .words = EmberWords::outfitTray(MarvaneCore::StringTable{})};
  }
};

// The elements an assistive technology reads, in order, with the traits that matter here.
void collect(const ui::AccessibilityElement& e, std::vector<std::string>& out) {
  if (!e.isContainer) {
    std::string line = e.label;
    if (e.hasTrait(AccessibilityTrait::header)) line += " [header]";
    if (e.hasTrait(AccessibilityTrait::button)) line += " [button]";
    if (e.hasTrait(AccessibilityTrait::selected)) line += " [selected]";
    out.push_back(line);
  }
  for (const auto& c : e.children) collect(c, out);
}

TEST(EmberOutfitTray, TheTrayItsTilesAndWhatIsReadAloud) {
  TrayRig rig;
  // At the top of its space, as a panel shows it.
  ui::Harness h(ui::View(rig.tray(kOwned, "bow-1"))
                    .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()}),
                rig.fixture.options({360, 640}));
  // The title sits inside the padding, the close button at the trailing edge.
  EXPECT_EQ(h.get(Query::text("What should Duvaz wear?")).frame().origin(), (ui::Point{24, 24}));
  EXPECT_EQ(h.get(Query::label("Close")).frame().width, 44);
  EXPECT_EQ(h.get(Query::label("Close")).frame().x + 44, 336);
  // Three columns of (312 − 20) ÷ 3 across 312 points: Nothing, shades, bow; then the hat.
  const ui::Rect nothing = h.get(Query::label("Nothing")).frame();
  const ui::Rect bow = h.get(Query::label("Bow")).frame();
  const ui::Rect hat = h.get(Query::label("Party hat")).frame();
  EXPECT_DOUBLE_EQ(nothing.x, 24);
  EXPECT_NEAR(nothing.width, 292 / 3.0, 1e-9);
  EXPECT_NEAR(bow.x, 24 + 2 * (292 / 3.0 + 10), 1e-9);
  EXPECT_EQ(bow.y, nothing.y);
  EXPECT_DOUBLE_EQ(hat.x, 24);
  EXPECT_GE(hat.y, nothing.y + 128 + 10);  // a row of at least 112 + 8 + 8, then 10
  EXPECT_GE(nothing.height, 128);
  EXPECT_EQ(h.get(Query::text("The pieces you own. More come from the shop.")).textColor()->hex(),
            "#3E3B4A");

  std::vector<std::string> read;
  collect(h.accessibilityTree(), read);
  EXPECT_EQ(read, (std::vector<std::string>{
                      "What should Duvaz wear? [header]",
                      "The pieces you own. More come from the shop.",
                      "Close [button]",
                      "Nothing [button]",
                      "Cool shades [button]",
                      "Bow [button] [selected]",
                      "Party hat [button]",
                      "More in the shop [button]",
                  }));
}

TEST(EmberOutfitTray, WithoutPiecesThereIsNoGridAndWithNoneOnlyNothing) {
  TrayRig rig;
  ui::Harness absent(rig.tray(std::nullopt, std::nullopt), rig.fixture.options({360, 640}));
  EXPECT_FALSE(absent.find(Query::label("Nothing")));
  EXPECT_TRUE(absent.find(Query::text("His wardrobe hasn't loaded yet. Try again in a moment.")));

  ui::Harness none(rig.tray(std::vector<EmberOutfit>{}, std::nullopt),
                   rig.fixture.options({360, 640}));
  EXPECT_TRUE(
      none.find(Query::text("He has nothing else to wear yet. Pieces come from the shop.")));
  EXPECT_TRUE(none.get(Query::label("Nothing")).element().hasTrait(AccessibilityTrait::selected));
  EXPECT_EQ(none.count(Query::kind("button")), 3u);  // close, nothing, shop
  none.tap(Query::label("Nothing"));                 // already worn: nothing asked
  EXPECT_TRUE(rig.picked.empty());
}

TEST(EmberOutfitTray, APickWaitsIgnoresTapsShowsAFailureAndClosesOnSuccess) {
  TrayRig rig;
  // An id that no piece has: nothing is selected and every tile can be picked.
  ui::Harness h(rig.tray(kOwned, "gone-7"), rig.fixture.options({360, 640}));
  for (const char* name : {"Nothing", "Cool shades", "Bow", "Party hat"})
    EXPECT_FALSE(h.get(Query::label(name)).element().hasTrait(AccessibilityTrait::selected));

  h.tap(Query::label("Bow"));
  ASSERT_EQ(rig.picked, (std::vector<std::optional<std::string>>{"bow-1"}));
  // While it is saved the other tiles are dimmed and deaf; the busy one spins.
  h.tap(Query::label("Party hat"));
  h.tap(Query::label("Nothing"));
  EXPECT_EQ(rig.picked.size(), 1u);
  EXPECT_DOUBLE_EQ(h.get(Query::label("Party hat")).opacity(), 0.6);
  EXPECT_DOUBLE_EQ(h.get(Query::label("Bow")).opacity(), 1);
  EXPECT_TRUE(h.find(Query::testId("spinner")));

  rig.answer(false);
  h.update();
  EXPECT_TRUE(h.find(Query::text("Couldn't change it. Try again.")));
  EXPECT_EQ(h.get(Query::text("Couldn't change it. Try again.")).textColor()->hex(), "#B42A31");
  EXPECT_FALSE(h.find(Query::testId("spinner")));
  EXPECT_DOUBLE_EQ(h.get(Query::label("Party hat")).opacity(), 1);
  EXPECT_EQ(rig.closed, 0);

  // Another pick clears the error line while it waits, and closes the tray when it works.
  h.tap(Query::label("Nothing"));
  ASSERT_EQ(rig.picked.size(), 2u);
  EXPECT_EQ(rig.picked[1], std::nullopt);
  EXPECT_FALSE(h.find(Query::text("Couldn't change it. Try again.")));
  rig.answer(true);
  h.update();
  EXPECT_EQ(rig.closed, 1);
  EXPECT_EQ(rig.shops, 0);
}

TEST(EmberOutfitTray, TappingTheWornTileKeepsTheErrorLine) {
  TrayRig rig;
  ui::Harness h(rig.tray(kOwned, "bow-1"), rig.fixture.options({360, 640}));
  h.tap(Query::label("Party hat"));
  rig.answer(false);
  h.update();
  h.tap(Query::label("Bow"));  // the worn piece: nothing happens
  EXPECT_EQ(rig.picked.size(), 1u);
  EXPECT_TRUE(h.find(Query::text("Couldn't change it. Try again.")));
  h.tap(Query::label("More in the shop"));
  EXPECT_EQ(rig.shops, 1);
}

}  // namespace
}  // namespace MarvaneEmber
