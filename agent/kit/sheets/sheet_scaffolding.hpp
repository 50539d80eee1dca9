#pragma once

// How the kit presents content as a sheet on both layout families, and the pieces a sheet
// is headed and closed with. Applied to a sheet's content:
//
//   page.modifier(ui::sheet(shown.binding(), {}, ui::View(mvStandardSheet(choices))))
//
// In the phone family (the default) the sheet's one detent is its content's height (420
// before the first measurement), the content scrolling with its indicator where it is
// taller; in the wide family it is a 460-point desktop sheet fitted to its content that
// closes on Escape. The fitted sheet adds only 16 points above and below on the desktop; the
// standard one adds the kit's margins and, on the phone, its own grabber.

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneDesign {

inline constexpr double kSheetStartHeight = 420;
inline constexpr double kDesktopSheetWidth = 460;

ui::View mvFittedSheet(ui::View content);
ui::View mvStandardSheet(ui::View content);

// A head row at least 92 points tall: the lead, then an optional eyebrow over the title
// and a line. Read as one element; the title is a heading.
struct MVSheetHead {
  std::string title;
  std::string line;
  std::optional<std::string> eyebrow{};
  ui::Color eyebrowTone;
  ui::View lead{};

  ui::View body(ui::Context& ctx) const;
};

// The kit's close cross in a 44-point circle: on a soft filled circle, or on nothing.
struct MVSoftCloseButton {
  std::string label;
  std::function<void()> action{};
  ui::View body(ui::Context& ctx) const;
};
struct MVPlainCloseButton {
  std::string label;
  std::function<void()> action{};
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
