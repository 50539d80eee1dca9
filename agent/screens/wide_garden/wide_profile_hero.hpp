#pragma once

// The head of a person's page on the desktop: the caller's picture above a centred name and
// since line, the caller's further view under them, over a soft violet glow. Grey bars stand in
// for the name and the since line while they load.
//
//   MVWideProfileHero{.name = "Ann", .since = "Growing since March", .stage = avatar,
//                     .below = badges}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideGarden {

struct MVWideProfileHeroMetrics {
  static constexpr double nameSize = 32;
};

struct MVWideProfileHero {
  std::optional<std::string> name{};   // none while it loads
  std::optional<std::string> since{};  // none while it loads, or when there is none
  bool sinceLoading = false;
  ui::View stage;
  ui::View below;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideGarden
