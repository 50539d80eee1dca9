#pragma once

#include <cstdint>
#include <memory>

#include "agent/ui/environment.hpp"
#include "agent/ui/geometry.hpp"
#include "agent/ui/view.hpp"

namespace ui {

enum class PresentationKind { popover, sheet };

// What a view presents, for the window host to show until the view stops presenting it
// or the host sets `isPresented` to false: a popover beside `anchor` (host points), or a
// modal sheet over the presenter's window (sheet.hpp keeps the sheets' own views).
struct Presentation {
  Rect anchor;
  View content;
  Binding<bool> isPresented;
  PresentationKind kind = PresentationKind::popover;
  // Sheets: the same while the same sheet is shown (the presenter and its item).
  std::uint64_t id = 0;
  // Sheets: the presenter's environment, which the sheet's views start from.
  std::shared_ptr<const EnvironmentValues> environment{};
};

}  // namespace ui
