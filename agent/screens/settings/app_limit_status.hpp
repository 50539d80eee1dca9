#pragma once

// The state of an app's limit as a status line: a glyph and a few words in the state's colour.
//
//   MVAppLimitStatus{.text = "1 h a day", .glyph = "hourglass",
//                    .tone = MVAppLimitStatus::Tone::limit}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAppLimitStatus {
  enum class Tone { limit, blocked, allowed, open, unset };

  std::string text;
  std::string glyph;
  Tone tone = Tone::unset;

  static ui::Color ink(Tone tone);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
