/*
 * Turns an offered width into a frame whose height follows from it. Measuring goes through one
 * static function that needs no children, and placement takes the bounds it is handed without
 * measuring again.
 */
#include "agent/screens/garden/meadow_frame.hpp"

#include <cmath>

#include "agent/screens/garden/meadow_art.hpp"

namespace MarvaneGarden {

ui::Size MVMeadowFrame::size(ui::ProposedSize proposal) {
  // An offer of no size or an endless one is taken as the design width.
  const bool usable = proposal.width && std::isfinite(*proposal.width) && *proposal.width >= 0;
  const double w = usable ? *proposal.width : MVMeadowArt::kDesignWidth;
  // Only the landscape scales: a width of 640 gives 214 × 640 ÷ 320 + 24 = 452, and a width of 0
  // still leaves 24.
  return {w, MVMeadowArt::kLandscapeHeight * w / MVMeadowArt::kDesignWidth +
                 MVMeadowArt::kLandscapeTop};
}

ui::Size MVMeadowFrame::sizeThatFits(ui::ProposedSize proposal, const ui::LayoutSubviews&) const {
  return size(proposal);
}

void MVMeadowFrame::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                  const ui::LayoutSubviews& subviews) const {
  for (const auto& child : subviews) {
    child.place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                ui::ProposedSize::exactly({bounds.width, bounds.height}));
  }
}

}  // namespace MarvaneGarden
