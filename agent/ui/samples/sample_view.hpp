#pragma once

// A sample view: a named view at the size it is shown at, which tools/ui-look renders and the
// gallery test draws in both appearances. A room lists its samples in one function of its
// `samples/` folder, registered by its CMake function (cmake/screen_room.cmake):
//
//   std::vector<ui::samples::SampleView> MarvaneSettings::samples() {
//     return {{"settings-page", {960, 1240}, settingsPage},
//             {.name = "settings-title-fading", .size = {200, 80}, .make = fadingTitle,
//              .wordsMayOverflow = true}};
//   }

#include <functional>
#include <string>

#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"

namespace ui::samples {

struct SampleView {
  std::string name;
  Size size;
  std::function<View()> make;
  // A sample caught part way through an animated change: `change` writes the state the
  // animation follows after the first frame, and the frame shown is `at` seconds in.
  std::function<void()> change{};
  double at = 0;
  // Works the views once they are laid out (scrolls them, say) before the picture is taken.
  std::function<void(ViewHost&)> settle{};
  // The gallery fails a sample whose words are drawn outside its frame or wider than the
  // frame their layout gave them. A sample that shows what a component does with words too
  // long for it (a line that runs under a fade, a label a marquee moves) sets this, so that
  // the overflow it is about is not taken for a fault.
  bool wordsMayOverflow = false;
};

}  // namespace ui::samples
