#pragma once

// The head of a section: its title in the overline style, read out as a heading, and, with
// both a link's words and its action, a link at the row's end.
//
//   MVSectionHead{.title = "Team media", .link = "See all", .onLink = openAll}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVSectionHead {
  std::string title{};
  std::optional<std::string> link{};
  std::function<void()> onLink{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
