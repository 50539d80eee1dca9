/*
 * Builds three sample pages: one of coins, chests and coin chips, and two that show the nine plant
 * stages in three rows. Each entry of the returned list pairs a name and a page size with a
 * function that makes the view. The clay page uses MVPlant itself; the gold page calls the plant
 * art in its own canvas, because MVPlant has no field for a label.
 */
#include "agent/kit/garden/samples/garden_samples.hpp"

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/kit/garden/coin_chip.hpp"
#include "agent/kit/garden/plant.hpp"

namespace MarvaneDesign::look {

namespace {

ui::View gardenPieces() {
  return onSamplePage(ui::VStack(
      {.alignment = ui::HorizontalAlignment::leading(), .spacing = 16},
      {ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 16},
                  {MVCoin{.size = 24}, MVCoin{.size = 48}, MVChest{.size = 64},
                   MVChest{.size = 64, .open = true}, MVChest{.size = 32}}),
       ui::HStack({.spacing = 12},
                  {MVCoinChip{.balance = "1,240", .description = "1,240 coins"},
                   MVCoinChip{.balance = "85", .description = "85 coins", .goal = 0.35},
                   MVCoinChip{.balance = "12,480", .description = "12,480 coins", .goal = 1}})}));
}

// The nine stages in rows of three, each in a plant frame of width 120: in clay pots, or in
// gold ones with the day labels a pot sheet writes ("7", and "180" in the smaller size).
ui::View plantRow(std::size_t first, MVPlantPot pot) {
  std::vector<ui::View> plants;
  // `first` may be 6 at most: three stages are read from there on with no range check.
  for (std::size_t i = first; i < first + 3; ++i) {
    const MVPlantStage stage = kPlantStages[i];
    if (pot == MVPlantPot::clay) {
      plants.push_back(MVPlant{.stage = stage, .width = 120, .pot = pot});
      continue;
    }
    // The label alternates by index to show both text sizes; it is not the stage's own first day.
    const std::string label = i % 2 == 0 ? "7" : "180";
    plants.push_back(ui::Canvas([stage, label](ui::GraphicsContext& g, ui::Size size) {
                       const double s = size.width / 120;
                       // The foot stands centred, rise + 96 units down. For bloom that is (60,
                       // 130) in a frame 174 tall, which leaves 44 below it for the pot.
                       g.translateBy(60 * s, (rise(stage) + 96) * s);
                       MVPlantShapes::plantStageOps(stage, g, s);
                       // Drawn after the plant, so that the pot covers the stem's foot.
                       MVPlantArt::gardenPotArt(g, MVPlantPot::gold, label, s, 1);
                     }).frame(120, MVPlant::height(stage, 120, true)));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 8}, plants);
}

ui::View plantStages(MVPlantPot pot) {
  return onSamplePage(
      ui::VStack({.spacing = 12}, {plantRow(0, pot), plantRow(3, pot), plantRow(6, pot)}));
}

}  // namespace

std::vector<ui::samples::SampleView> gardenSamples() {
  return {
      {"kit-garden-coin-chest-chip", {460, 190}, gardenPieces},
      {"kit-garden-plants-clay", {420, 560}, [] { return plantStages(MVPlantPot::clay); }},
      {"kit-garden-plants-gold-labels", {420, 560}, [] { return plantStages(MVPlantPot::gold); }}};
}

}  // namespace MarvaneDesign::look
