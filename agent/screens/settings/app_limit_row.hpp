#pragma once

// An app in a list with the state of its limit: icon, name, status and a trailing control of
// the caller's choosing. The row's whole rectangle takes taps for whatever gesture the
// caller attaches.
//
//   MVAppLimitRow{.status = {"1 h a day", "hourglass", MVAppLimitStatus::Tone::limit},
//                 .icon = appIcon, .name = ui::Text("Mail"), .trailing = MVChevron()}

#include "agent/screens/settings/app_limit_status.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAppLimitRow {
  MVAppLimitStatus status;
  ui::View icon;
  ui::View name;
  ui::View trailing;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
