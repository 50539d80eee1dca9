#pragma once

// A centred message for the garden's empty and waiting states: the caller's art, a title, a
// line and, with both words and an action, a button (with a symbol before its words when
// given).
//
//   MVGardenMessage{.title = "Nothing planted yet", .line = "Your first day plants a seed.",
//                   .size = 24, .spacing = 12, .button = "Start", .action = [&] { start(); },
//                   .art = MVGardenPotStill{.height = 120}}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVGardenMessage {
  std::string title;
  std::string line;
  double size = 24;     // the title's points
  double spacing = 12;  // between the parts
  std::optional<std::string> button{};
  std::optional<std::string> systemImage{};
  std::function<void()> action{};
  ui::View art;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
