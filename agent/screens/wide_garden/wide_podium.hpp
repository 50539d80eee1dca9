#pragma once

// The podium of a leaderboard's top three: three columns on blocks of three heights, the first
// place in the middle under a crown, each with a face the caller draws, a name and a line of
// days. A missing or absent place stands empty (a grey disc, a neutral block).
//
//   MVWidePodium{.spots = {ann, bo, std::nullopt},
//                 .face = [](std::size_t place, double side) { return avatar(place, side); },
//                 .placeFormat = WideGardenWords::podiumPlace(table)}

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

// One place of a leaderboard.
struct MVPodiumSpot {
  std::string name;
  std::string days;  // the line under the name, formatted
  bool you = false;  // the viewer's own place
  friend bool operator==(const MVPodiumSpot&, const MVPodiumSpot&) = default;
};

struct MVWidePodium {
  std::vector<std::optional<MVPodiumSpot>> spots;  // index 0 is the first place; past 3 unused
  std::function<ui::View(std::size_t place, double side)> face;  // once per present spot
  // The spoken label of a place, already looked up: the place number, the name and the days
  // fill it by position, so a translation may order them as it likes.
  std::string placeFormat = "%lld. %@, %@";

  ui::View body(ui::Context& ctx) const;
};

// A column's spoken label: empty for an empty place.
std::string widePodiumLabel(const std::string& placeFormat, std::size_t place,
                            const std::optional<MVPodiumSpot>& spot);

}  // namespace MarvaneWideGarden
