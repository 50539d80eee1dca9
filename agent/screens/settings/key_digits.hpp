#pragma once

// A newly made passcode, shown only for as long as it is needed: digit boxes (bullets once
// sealed) and the compact live banner that says to type it twice and, once sealed, that
// Duvaz is keeping it.
//
//   auto code = makeKeyCode("4821");                          // held in self-wiping memory
//   MVKeyDigits(code, MVKeyDigits::Size::large, sealed)
//   MVKeyLiveBanner(liveState, sealed)                        // copies the state's code in
//
// The views keep the code only while it shows: made sealed, they hold its length and
// nothing more, so no drawing, accessibility element or recording of a sealed view carries
// any of it. When to seal is the caller's decision.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/live_surfaces.hpp"
#include "agent/ui/view.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MarvaneDesign {

// A passcode in memory that wipes itself when its last holder lets it go.
using MVKeyCode = std::shared_ptr<const platform::crypto::SecretBytes>;
MVKeyCode makeKeyCode(std::string_view code);

// A code's characters (UTF-8 code points), in order: one box or spoken digit each.
std::vector<std::string> keyCharacters(std::string_view code);

class MVKeyDigits {
 public:
  enum class Size { large, medium };
  struct Metrics {
    double width, height, font, radius, spacing;
  };
  static Metrics metrics(Size size);

  MVKeyDigits(MVKeyCode code, Size size, bool hidden);

  ui::View body(ui::Context& ctx) const;

 private:
  MVKeyCode code_;  // none once hidden
  std::size_t count_ = 0;
  Size size_;
  bool hidden_;
};

// The key symbol of the banner, `size` square.
struct MVKeyLiveGlyph {
  double size = 26;
  ui::View body(ui::Context& ctx) const;
};

// The code on one line in the banner's gold, shrinking to 0.7 of `size` before it is cut.
struct MVKeyLiveDigits {
  MVKeyCode code;
  double size = 30;
  ui::View body(ui::Context& ctx) const;
};

class MVKeyLiveBanner {
 public:
  // Only the state's code is used; it is copied into self-wiping memory, and not at all
  // when the banner is made sealed.
  MVKeyLiveBanner(const MarvaneCore::KeyLiveState& state, bool hidden);

  ui::View body(ui::Context& ctx) const;

 private:
  MVKeyCode code_;  // none once hidden
  bool hidden_;
};

}  // namespace MarvaneDesign
