#pragma once

// A rounded desktop banner that reports a result in one row: the caller's picture overhanging
// the row, a title over a line led by a sparkle, and the caller's key, over a faint brand
// glow on the card surface.
//
//   MVWideResultBanner{.title = "Challenge done", .line = "30 of 30 days", .art = badge,
//                      .key = shareKey}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideResultBanner {
  std::string title{};
  std::string line{};
  ui::View art{};
  ui::View key{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
