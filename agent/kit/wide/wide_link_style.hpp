#pragma once

// The wide pages' link buttons: ink-coloured heavy text that underlines while the pointer is
// over it and dims while pressed, with 6 points above and below that take the pointer too.
// No frame, fill or border. The face and colour are defaults: a label that sets its own
// keeps them.
//
//   ui::Button("Open the guide", openGuide).buttonStyle(MVWideLinkStyle{})

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVWideLinkStyle {
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
