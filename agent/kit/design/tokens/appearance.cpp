/*
 * Maps an appearance choice to the scheme it imposes and to its picker symbol. In both switches
 * automatic breaks out to the final return, which also answers for a value outside the enum.
 */
#include "agent/kit/design/tokens/appearance.hpp"

namespace MarvaneDesign {

std::optional<ui::ColorScheme> colorScheme(MVAppearance appearance) {
  switch (appearance) {
    case MVAppearance::light:
      return ui::ColorScheme::light;
    case MVAppearance::dark:
      return ui::ColorScheme::dark;
    case MVAppearance::automatic:
      break;
  }
  return std::nullopt;
}

std::string_view systemImage(MVAppearance appearance) {
  switch (appearance) {
    case MVAppearance::light:
      return "sun.max";
    case MVAppearance::dark:
      return "moon";
    case MVAppearance::automatic:
      break;
  }
  return "iphone";
}

}  // namespace MarvaneDesign
