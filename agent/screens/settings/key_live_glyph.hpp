#pragma once

// The key symbol of the live passcode banner.
//
//   MVKeyLiveGlyph{.size = 26}

#include "agent/ui/view.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MarvaneSettings {

// The key symbol of the banner, `size` square.
struct MVKeyLiveGlyph {
  double size = 26;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
