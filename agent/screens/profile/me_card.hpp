#pragma once

// The me page's card: a standard lipped card of radius 24 whose content is a leading column.
//
//   MVMeCard{.padding = 14, .spacing = 12, .content = {heading, shelf, caption}}

#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneProfile {

struct MVMeCard {
  double padding = 16;
  double spacing = 12;
  std::vector<ui::View> content{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneProfile
