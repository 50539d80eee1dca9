#pragma once

// One answer of a single-choice list: a symbol, a title and a line, and a radio mark.
//
//   MVOptionRow{.title = "Strict", .line = "No way around it", .glyph = "lock.fill",
//               .selected = strict, .action = [&] { pick(strict); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneSettings {

struct MVOptionRow {
  std::string title;
  std::string line;
  std::string glyph;
  bool selected = false;
  std::function<void()> action;

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneSettings
