#pragma once

// One option among several with a radio indicator; which is selected is the caller's.
//
//   MVChoiceBox{.title = "Firefox", .line = "Add our extension", .selected = picked == 1,
//               .action = [&] { pick(1); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVChoiceBox {
  std::string title;
  std::string line;
  bool selected = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
