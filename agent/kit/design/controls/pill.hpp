#pragma once

// The kit's small capsule label: a short text, an optional symbol before it and an
// optional downward chevron after it, on a tinted capsule in one of eight hues.
//
//   MVPill{.text = "Strict", .hue = MVPill::Hue::night, .systemImage = "lock.fill"}
//   MVPill{.text = "Weekdays", .hue = MVPill::Hue::outline, .disclosure = true}
//
// The text is shown as given. A pill takes no action and says nothing of its own to
// assistive technologies beyond its text.

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVPill {
  enum class Hue { brand, leaf, sun, sky, coral, neutral, outline, night };
  enum class Size { regular, large };

  std::string text;
  Hue hue = Hue::brand;
  std::optional<std::string> systemImage{};
  Size size = Size::regular;
  bool disclosure = false;

  struct Colors {
    ui::Color fill;
    ui::Color content;
    std::optional<ui::Color> border;  // drawn 2 points wide inside the capsule
  };
  static Colors colors(Hue hue);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
