#include "agent/screens/garden/samples/garden_samples.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/sample_page.hpp"
#include "agent/kit/garden/coin_chip.hpp"
#include "agent/screens/garden/coin_toss.hpp"
#include "agent/ui/coordinate_spaces.hpp"

namespace MarvaneGarden {

namespace {

using namespace MarvaneDesign;

// Eight coins 280 ms into their toss, from the bottom left toward a chip at the top right.
ui::View coinTossFrame() {
  const ui::Point from{40, 250}, to{300, 40};
  return ui::ZStack(ui::Alignment::topLeading(),
                    {ui::View(MVCoinChip{.balance = "1,240", .description = "1,240 coins"})
                         .offset(258, 24),
                     MVCoinTossLayer{.t = 280, .count = 8, .launch = 0, .from = from, .to = to}})
      .frame(360, 300)
      .modifier(ui::coordinateSpace(std::string(MVCoinToss::spaceName)));
}

}  // namespace

std::vector<ui::samples::SampleView> samples() {
  return {{"garden-coin-toss-280", {360, 300}, coinTossFrame}};
}

}  // namespace MarvaneGarden
