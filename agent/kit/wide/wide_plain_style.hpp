#pragma once

// The plain button style of the wide controls: the label as drawn, with no look of its own,
// for buttons whose face the control draws itself.
//
//   ui::Button(face, action).buttonStyle(mvWidePlain)

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

inline ui::View mvWidePlain(const ui::ButtonConfiguration& configuration) {
  return configuration.label;
}

}  // namespace MarvaneDesign
