#pragma once

// A streak's day count beside a flame badge, a caption under it, a gold finish in its legend
// state and, with best-ever words, a tilted chip on its corner. Given a motion it draws the
// motion's tile look (the count's reels, the pulse, the turn to gold, the chip's pose); the
// motion's other channels do not touch it.
//
//   MVFlameStreakTile{.value = "41", .label = "day streak", .best = "Best ever",
//                     .legend = false, .motion = motion}
//
// Read as one element: the value, the caption and the chip's words, joined with ", ".

#include <memory>
#include <optional>
#include <string>

#include "agent/screens/profile/flame_motion.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVFlameStreakTile {
  // Whether the tile waits for a reveal, whatever its motion holds.
  enum class Reveal : bool { shown, waiting };
  // With or without its card.
  enum class Card : bool { card, bare };

  std::string value{};
  std::string label{};
  std::optional<std::string> best{};
  bool legend = false;  // the gold state
  Reveal reveal = Reveal::shown;
  std::shared_ptr<MVFlameMotion> motion{};
  Card card = Card::card;

  // The look drawn: the waiting look, the motion's, or the resting look.
  MVFlameTileLook look(const std::string& zero) const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
