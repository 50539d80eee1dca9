#pragma once

// The capsule at the end of the desktop filter line that names the caller's current choice and
// opens the caller's own picker: a glyph, the choice and a chevron, or the glyph alone when
// `compact`. It opens nothing itself: the caller shows its picker and passes `open` back, which
// tints the capsule while the picker shows.
//
//   MVWideThreadsPopUp{.title = "Newest", .icon = MVThreadIcon::sliders, .label = "Sort by",
//                      .open = sorting, .action = [&] { sorting = true; }}

#include <functional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadsPopUp {
  // The glyph, the choice and the chevron; or a 34-point circle of the glyph alone.
  enum class Look : bool { full, compact };

  std::string title;  // the current choice
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::sliders;
  std::string label;  // what the control chooses
  bool open = false;
  Look look = Look::full;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
