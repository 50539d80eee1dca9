#pragma once

// The head of a desktop page: a one-line title in the display face with an optional
// one-line caption, an accessory beside the title block and a trailing view pushed to
// the far edge; at least 56 points high. And the quiet capsule button style that headers
// and dialogs use for secondary actions.
//
//   ui::View(MVWidePageHeader{.title = "Sites", .line = "12 blocked",
//                             .trailing = ui::Button(MVWideQuietLabel("Add", "plus"), add)
//                                             .buttonStyle(MVWideQuietButtonStyle{})})

#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVWidePageHeaderMetrics {
inline constexpr double titleSize = 30;
inline constexpr double minHeight = 56;
inline constexpr double quietHeight = 34;
inline constexpr double accessoryGap = 20;
inline constexpr double bottom = 16;
}  // namespace MVWidePageHeaderMetrics

struct MVWidePageHeader {
  std::string title;
  std::optional<std::string> line{};
  ui::View accessory{};
  ui::View trailing{};

  ui::View body(ui::Context& ctx) const;
};

// A quiet button's label of a title and a symbol (either may be empty). The quiet style
// sets the symbol and the title in its own faces; other labels keep their own styling.
ui::View MVWideQuietLabel(std::string title, std::string systemImage);

// The quiet capsule: surface or, when on, brand tint; a hairline that turns brand while
// the pointer is over it; 34 high, a 34-point circle for a symbol alone.
struct MVWideQuietButtonStyle {
  bool icon = false;
  bool on = false;

  static MVWideQuietButtonStyle symbol(bool on = false) { return {true, on}; }
  ui::View operator()(const ui::ButtonConfiguration& configuration) const;
};

}  // namespace MarvaneDesign
