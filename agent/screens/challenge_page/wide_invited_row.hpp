#pragma once

// A tinted desktop card about an invitation: the caller's face, a title and a line that
// wraps; read as one element, the face silent.
//
//   MVWideInvitedRow{.title = "Maya invited you", .line = "Join her thirty clean days.",
//                    .face = avatar}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

struct MVWideInvitedRow {
  std::string title{};
  std::string line{};
  ui::View face{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
