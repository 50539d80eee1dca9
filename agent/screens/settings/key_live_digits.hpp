#pragma once

// The passcode on one line in the live banner's gold.
//
//   MVKeyLiveDigits{.code = code, .size = 30}

#include "agent/screens/settings/key_code.hpp"
#include "agent/ui/view.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MarvaneSettings {

// The code on one line in the banner's gold, shrinking to 0.7 of `size` before it is cut.
struct MVKeyLiveDigits {
  MVKeyCode code;
  double size = 30;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
