/*
 * Turns a stored fraction into a fill drawn over a track. The constructor cleans the value once,
 * fillWidth scales it to a track, and body asks for that width whenever the geometry reader
 * reports a size.
 */
#include "agent/screens/widgets/widget_progress.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/widget_colors.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {
constexpr double kProgressRadius = 4;
constexpr double kProgressLeastFill = 7;
}  // namespace

MVWidgetProgress::MVWidgetProgress(double value) : value_(internal::unitFraction(value)) {}

double MVWidgetProgress::fillWidth(double width) const {
  const double track = internal::nonNegative(width);
  if (value_ <= 0) return 0;
  // On a 100-point track, 0.5 gives 50, while 0.01 gives 1 and is raised to 7.
  return std::max(track * value_, kProgressLeastFill);
}

ui::View MVWidgetProgress::body(ui::Context&) const {
  // The closure keeps its own copy, since the reader may call it after this value is gone.
  const MVWidgetProgress bar = *this;
  return ui::GeometryReader([bar](const ui::GeometryProxy& g) {
           return ui::ZStack(
               ui::Alignment::leading(),
               {ui::fill(ui::RoundedRectangle(kProgressRadius), MVWidgetColor::progressTrack),
                ui::fill(ui::RoundedRectangle(kProgressRadius), MVWidgetColor::progressFill)
                    .frame(bar.fillWidth(g.size.width), internal::nonNegative(g.size.height))
                    .accessibilityIdentifier("widget.progress.fill")});
         })
      .accessibilityHidden(true);
}

}  // namespace MarvaneWidgets
