#pragma once

// The warm card that holds morning content.
//
//   MVDawnCard{.content = ui::Text("Good morning")}

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVDawnCard {
  ui::View content;
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
