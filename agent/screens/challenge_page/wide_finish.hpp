#pragma once

// The desktop finish block: the caller's art, a large title and a sentence, on an optional
// soft sun or brand glow larger than the block; read as one element.
//
//   MVWideFinish{.title = "Thirty days", .line = "You kept every one.",
//                .glow = MVWideFinishGlow::sun, .art = badge}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengePage {

enum class MVWideFinishGlow { sun, brand, none };

struct MVWideFinish {
  std::string title{};
  std::string line{};
  MVWideFinishGlow glow = MVWideFinishGlow::none;
  ui::View art{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengePage
