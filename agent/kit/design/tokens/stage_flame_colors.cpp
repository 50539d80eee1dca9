/*
 * Turns the core palette's tip, mid and base numbers into kit colours, matched by position.
 */
#include "agent/kit/design/tokens/stage_flame_colors.hpp"

namespace MarvaneDesign {

MVFlameColors flameColors(MarvaneCore::EmberStage stage) {
  const MarvaneCore::EmberPalette p = MarvaneCore::palette(stage);
  return {ui::Color::hex(p.tip), ui::Color::hex(p.mid), ui::Color::hex(p.base)};
}

}  // namespace MarvaneDesign
