#pragma once

// The card of a challenge's whole crowd: a heading, the cohort bar and an optional closing
// line, read as one element.
//
//   MVCrowdCard{.title = "24 people", .standing = 18, .seeds = 2, .quiet = 4,
//               .line = "Most are still standing."}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVCrowdCard {
  std::string title{};
  int standing = 0;
  int seeds = 0;
  int quiet = 0;
  std::optional<std::string> line{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
