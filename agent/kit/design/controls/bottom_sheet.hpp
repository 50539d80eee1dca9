#pragma once

// The panel of bottom-sheet content: a grabber, the content (scrolling only when it does
// not fit the height offered) and a surface whose top corners are rounded by 32.
//
//   MVBottomSheetPanel{.background = MVColor::surface, .bottom = 24, .content = sortChoices}
//
// And the sheet that presents such content: on this desktop a sheet window 420 points
// wide whose height follows the content, closed by the Escape key.
//
//   mvBottomSheet(page, showSort.binding(), onSortClosed, MVColor::surface, sortChoices)

#include <functional>

#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVBottomSheetPanel {
  ui::Color background;
  double bottom = 0;  // space below the content
  ui::View content;

  ui::View body(ui::Context& ctx) const;
};

// The width of the bottom sheet's window.
inline constexpr double kBottomSheetWidth = 420;

// Presents `content` over `view` in a sheet while isPresented holds: padded 16 above and
// below, on `background`, fitted to a wide sheet window of kBottomSheetWidth that scrolls
// what does not fit. The exit command sets isPresented to false; however the sheet goes,
// onDismiss runs once after.
ui::View mvBottomSheet(ui::View view, ui::Binding<bool> isPresented,
                       std::function<void()> onDismiss, ui::Color background, ui::View content);

}  // namespace MarvaneDesign
