/*
 * Draws a code in large spaced digits and, when there are rounds, a row of dots beneath it for the
 * progress. The digits are labelled with the code's spoken form, while the dots are hidden from
 * accessibility, so progress has to be spoken elsewhere if it matters.
 */
#include "agent/screens/settings/key_flash.hpp"

#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/screens/settings/spoken_code.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

ui::View MVKeyFlash::body(ui::Context&) const {
  std::vector<ui::View> parts{
      ui::Text(code)
          .font(mvFont(MVFace::fredokaSemiBold, 56, ui::TextStyle::largeTitle))
          .monospacedDigit()
          .tracking(10)
          .foregroundStyle(MVColor::ink)
          .modifier(ui::numericTextTransition(ui::NumericDirection::countingUp))
          .accessibilityLabel(spokenCode(code))};
  if (rounds > 0) {
    std::vector<std::pair<std::size_t, ui::View>> dots;
    // Rounds count from 0. With round = 1 and rounds = 3, dot 0 has the brand colour, dot 1 is 18
    // wide in the line colour and dot 2 is a plain 8 by 8. A round equal to `rounds` colours them
    // all and widens none.
    for (int i = 0; i < rounds; ++i)
      dots.emplace_back(static_cast<std::size_t>(i),
                        ui::fill(ui::Capsule(), i < round ? MVColor::brand : MVColor::line)
                            .frame(i == round ? 18 : 8, 8));
    // Tied to `round`, so the dots change colour and width smoothly as the exercise moves on.
    parts.push_back(ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 6},
                               {ui::ForEachErased(std::move(dots))})
                        .animation(MVMotion::quick, round)
                        .accessibilityHidden());
  }
  return ui::VStack({.alignment = ui::HorizontalAlignment::center(), .spacing = 12},
                    std::move(parts))
      .frame({.maxWidth = ui::infinity});
}

}  // namespace MarvaneSettings
