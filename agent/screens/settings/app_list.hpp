#pragma once

// The titled card of apps kept at night, with the caller's rows and an optional foot line.
//
//   MVAppList{.title = "Kept at night", .foot = std::nullopt,
//             .rows = ui::VStack({MVAppRow{.icon = MVKeptAppIcon{MVKeptAppIcon::App::phone},
//                                          .name = ui::Text("Phone")}})}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVAppList {
  std::string title;
  std::optional<std::string> foot;
  ui::View rows;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
