#pragma once

// A pressable card for one collectable of the coin shop (a chest, a badge, a plant stage, a
// gift) with its name, a line of detail and a coin that tells the caller where it sits in the
// "mv.coin.toss" space, so that a coin toss can fly to it or from it.
//
//   MVCollectCard{.title = "Daily chest", .line = "Ready to open", .art =
//   MVCollectCard::Art::chest,
//                 .onCoinPlaced = [&](ui::Rect r) { target = r; }, .action = [&] { open(); }}
//
// Without a description the card is read as its title and its line.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneGarden {

struct MVCollectCard {
  enum class Art { chest, badge, stage, gift };

  std::string title;  // two lines at most, shrinking to 82 % before it is cut
  std::string line;
  Art art = Art::chest;
  std::optional<std::string> description{};
  std::function<void(ui::Rect)> onCoinPlaced{};  // the coin's frame in the toss's space
  std::function<void()> action{};

  // The spoken label: the description, or "title, line".
  std::string spokenLabel() const;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneGarden
