#pragma once

// The rounded box a field of the desktop new-thread sheet sits in: it draws the field's focus
// ring (a soft brand halo and a brand edge), takes a click anywhere as `onTap` (the caller moves
// the focus), and grows with its field from `minHeight` up to `maxHeight`, past which it
// scrolls; each change of `follow` (the text, say) brings the field's end back into view when
// it is taller than the box. Without a `maxHeight`, or inside a still paper
// (mvThreadPaperStill), it grows without end and never scrolls.
//
//   MVWideThreadFieldBox{.focused = editing, .minHeight = 80, .maxHeight = 200, .follow = text,
//                        .onTap = focus, .field = ui::TextEditor(text, {.prompt = "Say more"})}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadFieldBox {
  bool focused = false;
  std::optional<double> minHeight{};
  std::optional<double> maxHeight{};
  std::optional<std::string> follow{};
  std::function<void()> onTap{};
  ui::View field{};

  // The scroller's height for a measured field: at least `minHeight` (or nothing), at most
  // `maxHeight`.
  static double scrollerHeight(double measured, std::optional<double> minHeight, double maxHeight);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
