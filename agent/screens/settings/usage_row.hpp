#pragma once

// One used item's row: its icon, name, time and a bar of its share.
//
//   MVUsageRow{.time = "34 min", .fraction = 0.4, .icon = appIcon, .name = ui::Text("Mail")}

#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVUsageRow {
  std::string time;
  double fraction = 0;
  ui::View icon;
  ui::View name;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
