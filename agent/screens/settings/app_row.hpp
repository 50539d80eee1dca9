#pragma once

// One app of a list: its icon, its name and a trailing view of the caller's.
//
//   MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::phone}, .name = ui::Text("Phone"),
//            .trailing = MVRowRemove{.label = "Remove Phone", .action = remove}}

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAppRow {
  ui::View icon;
  ui::View name;
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
