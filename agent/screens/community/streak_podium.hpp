#pragma once

// The podium of a streak leaderboard: the first three of `spots` in the order second, first,
// third, each with the caller's face, a medal, the name, the streak and a block of its place's
// height. A place without a spot keeps its shape in grey. Each place reads as one element:
// "1. Ana, 12 days" in the interface language.
//
//   MVPodium{.spots = {{"Ana", "12 days"}, {"Ben", "9 days", true}},
//            .face = [&](int place, double side) { return avatar(place, side); }}

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity {

struct MVPodiumSpot {
  std::string name;
  std::string days;  // the streak as finished text
  bool you = false;  // the signed-in person: only the name's colour says so
  friend bool operator==(const MVPodiumSpot&, const MVPodiumSpot&) = default;
};

struct MVPodium {
  std::vector<MVPodiumSpot> spots{};  // first place first; the first three are shown
  std::function<ui::View(int place, double diameter)> face{};

  // The places left to right: second, first, third.
  static constexpr std::array<int, 3> kPlaceOrder{1, 0, 2};
  // What a place reads as, its number, name and streak put into the phrase once each: a name
  // that looks like a placeholder stays the name.
  static std::string placeLabel(const MarvaneDesign::mvWords::Value& words, int place,
                                const MVPodiumSpot& spot);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneCommunity
