/*
 * Draws the loading card by giving a clear rectangle the meadow's own frame layout and laying
 * three bars over it. Sharing that layout and the card keeps the place the same size when the real
 * picture takes over.
 */
#include "agent/screens/garden/garden_meadow_waiting.hpp"

#include <array>
#include <cmath>

#include "agent/kit/design/tokens/garden_colors.hpp"
#include "agent/screens/garden/internal/finite.hpp"
#include "agent/screens/garden/internal/meadow_card.hpp"
#include "agent/screens/garden/meadow_frame.hpp"

namespace MarvaneGarden {

namespace {

constexpr std::array<ui::Size, 3> kMeadowWaitBars{{{110, 12}, {160, 28}, {190, 12}}};

}  // namespace

ui::View MVGardenMeadowWaiting::body(ui::Context&) const {
  std::vector<ui::View> bars;
  for (int i = 0; i < 3; ++i) {
    // An empty function must not be called, so 1 stands in for it. The index also picks the bar's
    // size, which ties the loop's bound to the table's length.
    const double b = breath ? breath(i) : 1;
    const ui::Size size = kMeadowWaitBars[static_cast<std::size_t>(i)];
    bars.push_back(ui::fill(ui::RoundedRectangle(6), MarvaneDesign::MVGardenColor::gardenWaitBar)
                       .frame(size.width, size.height)
                       .opacity(internal::opacityOf(b)));
  }
  const ui::View placeholder =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 10}, std::move(bars))
          .padding(16);
  // The bars are an overlay, so they have no say in the card's size.
  return internal::meadowCard(
      ui::LayoutView(MVMeadowFrame{}, {ui::fill(ui::Rectangle(), ui::Color::clear())})
          .overlay(placeholder, ui::Alignment::topLeading()),
      label);
}

}  // namespace MarvaneGarden
