#pragma once

// The places a desktop new thread can go, in two equal columns: each a check (shown only on the
// picked one), the place's glyph and its name; the picked one on brand. A click reports the
// place's id, the picked one's too; the grid shows what the caller passes back.
//
//   MVWideThreadPlaceGrid{.options = {{"sleep", MVThreadIcon::moon, "Sleep"}},
//                         .selected = "sleep", .onPick = pick}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPlaceGrid {
  struct Option {
    std::string id;
    MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::grid;
    std::string name;
  };

  std::vector<Option> options{};
  std::optional<std::string> selected{};
  std::function<void(const std::string&)> onPick{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
