#pragma once

// The two-row switch of the desktop new-thread sheet between posting in public and for members
// only: a radio mark, a glyph and the choice's title with its line beside it (under it when
// they do not fit). A click reports the row's value, the current row's too; the switch shows
// what the caller passes back.
//
//   MVWideThreadAudience{.isPublic = true, .open = {"Public", "Anyone can read it"},
//                        .members = {"Members only", "Only members can read it"},
//                        .choose = setPublic}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadAudience {
  struct Choice {
    std::string title;
    std::string line;
  };

  bool isPublic = false;
  Choice open{};
  Choice members{};
  std::function<void(bool)> choose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
