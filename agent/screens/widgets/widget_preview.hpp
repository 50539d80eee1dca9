#pragma once

// One widget kind drawn at its natural size, as the widgets page's mock phone shows it: its
// frame, face and background from the kind, the model and the look. The timer lives on the lock
// screen, so it is drawn in white on no frame, in the dark appearance.
//
//   MVWidgetPreview{.kind = WidgetKind::today, .model = model, .words = words}
//       .frame(364, 170)

#include <string>

#include "agent/core/widget_model.hpp"
#include "agent/screens/widgets/widgets_words.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWidgets {

struct MVWidgetPreview {
  MarvaneCore::WidgetKind kind = MarvaneCore::WidgetKind::ember;
  MarvaneCore::WidgetModel model;
  MarvaneCore::WidgetLook look = MarvaneCore::WidgetLook::scene;
  MVWidgetWords words;
  std::string locale{};  // the user's locale for the clocks' digits

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWidgets
