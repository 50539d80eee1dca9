#pragma once

// A round icon button of the urge room with its caption under it; actions set side by side
// share the row's width. The whole button sinks 3 points while pressed (MVPressSink).
//
//   ui::HStack({MVRoomAction{.systemImage = "wind", .label = breathe, .action = breatheNow},
//               MVRoomAction{.systemImage = "phone", .label = call, .action = callPartner}})

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneUrge {

// The button style that sinks its label by 3 points while pressed.
struct MVPressSink {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

struct MVRoomAction {
  std::string systemImage{};  // the symbol in the circle
  std::string label{};        // the caption, two lines at most
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneUrge
