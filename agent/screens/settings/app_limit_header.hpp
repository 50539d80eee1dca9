#pragma once

// The header that shows one app larger, with the state of its limit.
//
//   MVAppLimitHeader{.status = status, .icon = appIcon, .name = ui::Text("Mail")}

#include "agent/screens/settings/app_limit_status.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAppLimitHeader {
  MVAppLimitStatus status;
  ui::View icon;
  ui::View name;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
