#pragma once

// The desktop challenge page while it waits for its data: grey shapes laid out like the page
// (a head, thirty dots, a card of three stats and two columns under their section heads),
// shimmering, shown only a quarter second after it appears and read as one label.
//
//   MVWideChallengeSkeleton{.field = "The field", .ranking = "Ranking", .loading = "Loading"}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideChallengeSkeleton {
  std::string field{};
  std::string ranking{};
  std::string loading{};  // the whole skeleton's spoken label

  static constexpr double kAppearDelay = 0.25;
  static constexpr int kDots = 30;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
