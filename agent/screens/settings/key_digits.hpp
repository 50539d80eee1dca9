#pragma once

// A newly made passcode in digit boxes, bullets once sealed. Made sealed, the view holds the
// code's length and nothing more, so no drawing, accessibility element or recording of it
// carries any of the code. When to seal is the caller's decision.
//
//   MVKeyDigits(code, MVKeyDigits::Size::large, sealed)

#include <cstddef>
#include <string>

#include "agent/screens/settings/key_code.hpp"
#include "agent/ui/view.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MarvaneSettings {

class MVKeyDigits {
 public:
  enum class Size { large, medium };
  struct Metrics {
    double width, height, font, radius, spacing;
  };
  static Metrics metrics(Size size);

  // `sealedLabel` is what the sealed boxes are read as.
  MVKeyDigits(MVKeyCode code, Size size, bool hidden, std::string sealedLabel);

  ui::View body(ui::Context& ctx) const;

 private:
  MVKeyCode code_;  // none once hidden
  std::size_t count_ = 0;
  Size size_;
  bool hidden_;
  std::string sealedLabel_;
};

}  // namespace MarvaneSettings
