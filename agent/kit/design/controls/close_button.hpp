#pragma once

// The kit's close key: a bold cross in a 44-point square, labelled by the caller.
//
//   MVCloseButton{.label = words.close, .action = [&] { dismiss(); }}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

// With `onGutter` the cross sits 16 points in from the leading side instead of in the middle.
struct MVCloseButton {
  std::string label;
  bool onGutter = false;
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
