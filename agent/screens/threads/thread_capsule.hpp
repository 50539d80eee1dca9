#pragma once

// The round face of a thread row's action: a glyph and, when given, a count or title, in ink
// with a tinted ground when on. A 36-point circle without words; it never shrinks or wraps.
// Taps reach 4 points beyond it above and below (and to the sides of an icon-only one). It is
// a button's label, never pressable alone.
//
//   ui::Button(MVThreadCapsule{.icon = MVThreadIcon::replies, .text = "4"}, open)
//       .buttonStyle(MarvaneDesign::MVIconButtonStyle{})

#include <functional>
#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadCapsule {
  MarvaneDesign::MVThreadIcon icon = MarvaneDesign::MVThreadIcon::replies;
  std::optional<std::string> text{};
  bool on = false;
  // What is drawn for the standard glyph (a bounce around it, say); the glyph itself when
  // absent.
  std::function<ui::View(ui::View)> glyph{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
