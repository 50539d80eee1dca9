#pragma once

// Apps with the state of their limit: a status line (a glyph and a few words in the state's
// colour), a list row (icon, name, status and a trailing control of the caller's choosing)
// and a header that shows one app larger.
//
//   MVAppLimitRow{.status = {"1 h a day", "hourglass", MVAppLimitStatus::Tone::limit},
//                 .icon = appIcon, .name = ui::Text("Mail"), .trailing = MVChevron()}
//   MVAppLimitHeader{.status = status, .icon = appIcon, .name = ui::Text("Mail")}
//
// Every word, glyph, icon and control is the caller's; the row's whole rectangle takes taps
// for whatever gesture the caller attaches.

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVAppLimitStatus {
  enum class Tone { limit, blocked, allowed, open, unset };

  std::string text;
  std::string glyph;
  Tone tone = Tone::unset;

  static ui::Color ink(Tone tone);
  ui::View body(ui::Context& ctx) const;
};

struct MVAppLimitRow {
  MVAppLimitStatus status;
  ui::View icon;
  ui::View name;
  ui::View trailing;

  ui::View body(ui::Context& ctx) const;
};

struct MVAppLimitHeader {
  MVAppLimitStatus status;
  ui::View icon;
  ui::View name;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
