#pragma once

// A small sun-coloured pill with a clock and a short text, ringed by the surface it sits on
// so that it reads as laid over a face. Never stretched, never cut.
//
//   MVHeldPill{.text = "2 h left", .behind = MVColor::surface}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVHeldPill {
  std::string text{};
  ui::Color behind = ui::Color::clear();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
