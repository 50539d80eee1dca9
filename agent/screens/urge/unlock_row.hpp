#pragma once

// A list row with an open-lock tile, a title, an optional line and the caller's control at its
// end.
//
//   MVUnlockRow{.title = "Unlock with Sam", .line = "Sam gets a code by mail", .key = toggle}

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

struct MVUnlockRow {
  std::string title{};
  std::optional<std::string> line{};
  ui::View key = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
