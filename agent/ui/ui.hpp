#pragma once

// The interface layer in one header: views and their modifiers, state and environment,
// layout, drawing as data, accessibility, input, sheets, and the hosts that turn views
// into frames and windows. The back ends that measure text and draw (agent/ui/backends)
// and the helpers of tests (agent/ui/testing) are apart; a program picks its back ends.
//
//   #include "agent/ui/ui.hpp"
//
//   struct Greeting {
//     std::string name;
//     ui::View body(ui::Context& ctx) const {
//       static constexpr ui::StateKey<bool> kWaved{"waved"};
//       auto waved = ctx.state(kWaved, false);
//       return ui::VStack({.spacing = 8}, {
//                  ui::Text("Hello, " + name).font(ui::Font::style(ui::TextStyle::headline)),
//                  ui::Button(waved.get() ? "Waved" : "Wave", [waved] { waved.set(true); }),
//              })
//           .padding(16);
//     }
//   };
//
//   ui::ViewHost host(Greeting{"Sam"}, {.size = {320, 200}, .text = &measurer});
//   host.update();  // host.displayList() and host.accessibilityTree() show it

#include "agent/ui/accessibility.hpp"
#include "agent/ui/alignment.hpp"
#include "agent/ui/animator.hpp"
#include "agent/ui/canvas.hpp"
#include "agent/ui/color.hpp"
#include "agent/ui/compositing.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/display_list.hpp"
#include "agent/ui/environment.hpp"
#include "agent/ui/feed_scroller.hpp"
#include "agent/ui/font.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/image_view.hpp"
#include "agent/ui/input.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/keys.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/motion.hpp"
#include "agent/ui/pasteboard.hpp"
#include "agent/ui/path.hpp"
#include "agent/ui/placement.hpp"
#include "agent/ui/popup_placement.hpp"
#include "agent/ui/popup_views.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/recorders.hpp"
#include "agent/ui/scroll_motion.hpp"
#include "agent/ui/scrolling.hpp"
#include "agent/ui/sheet.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/text_field.hpp"
#include "agent/ui/text_measurer.hpp"
#include "agent/ui/text_modifiers.hpp"
#include "agent/ui/timeline.hpp"
#include "agent/ui/toolbar.hpp"
#include "agent/ui/transaction.hpp"
#include "agent/ui/view.hpp"
#include "agent/ui/view_host.hpp"
#include "agent/ui/window_drag.hpp"
#include "agent/ui/window_host.hpp"
#include "agent/ui/workspace.hpp"
// Geometry after layout: named spaces, reports, preferences, grids, reading order.
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/animatable.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/grids.hpp"
#include "agent/ui/preferences.hpp"
#include "agent/ui/projective.hpp"
#include "agent/ui/safe_area.hpp"
// Editing and choosing: several lines of text, composed text, menus, sliders, pickers and
// times of day.
#include "agent/ui/inline_picker.hpp"
#include "agent/ui/locale_environment.hpp"
#include "agent/ui/marked_text.hpp"
#include "agent/ui/menu_button.hpp"
#include "agent/ui/slider.hpp"
#include "agent/ui/text_edit_buffer.hpp"
#include "agent/ui/text_editor.hpp"
#include "agent/ui/time_field.hpp"
