#pragma once

// Four small shared pieces: a tinted note card, a round on/off/unavailable mark, a
// selectable tile button and the small heading over a group.
//
//   MVNote{"Strict mode is on", "Changes wait until tomorrow.", "lock.fill",
//          MVIconTile::Hue::night}
//   MVStatusMark{MVStatusMark::State::on}            // silent: the row says the state
//   MVChoiceTile{"Every night", "moon.fill", chosen, [&] { choose(); }}
//   MVSectionLabel("Schedule")

#include <functional>
#include <string>

#include "agent/kit/design/controls/card.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// The soft fill and the ink of a note of each hue.
struct MVHueColors {
  ui::Color tint;
  ui::Color ink;
};
MVHueColors noteColors(MVIconTile::Hue hue);

struct MVNote {
  std::string title;
  std::string line;
  std::string systemImage;
  MVIconTile::Hue hue = MVIconTile::Hue::brand;

  ui::View body(ui::Context& ctx) const;
};

struct MVStatusMark {
  enum class State { on, off, unavailable };
  State state = State::off;

  ui::View body(ui::Context& ctx) const;
};

struct MVChoiceTile {
  std::string title;  // shown as given
  std::string systemImage;
  bool isSelected = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

// The title in the overline style, marked as a heading.
ui::View MVSectionLabel(std::string title);

}  // namespace MarvaneDesign
