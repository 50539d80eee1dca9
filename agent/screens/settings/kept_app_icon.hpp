#pragma once

// The icon of one of the two apps that are always kept at night.
//
//   MVKeptAppIcon{MVKeptAppIcon::App::messages}

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVKeptAppIcon {
  enum class App { phone, messages };
  App app = App::phone;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
