#include "agent/kit/garden/samples/garden_samples.hpp"

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/garden/chest.hpp"
#include "agent/kit/garden/coin.hpp"
#include "agent/kit/garden/coin_chip.hpp"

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

}  // namespace

std::vector<ui::samples::SampleView> gardenSamples() {
  return {{"kit-garden-coin-chest-chip", {460, 190}, gardenPieces}};
}

}  // namespace MarvaneDesign::look
