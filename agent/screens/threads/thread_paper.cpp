/*
 * Lays the content on a padded sheet and, unless it is to be still, puts the sheet in a scroll
 * view at least as tall as the visible area. That height comes from measurement: the scroll view
 * reports its size, the size goes into state, and the next pass uses it as the sheet's minimum.
 */
#include "agent/screens/threads/thread_paper.hpp"

#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/coordinate_spaces.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kPaperSide = 16;
constexpr double kPaperTop = 20;
constexpr double kPaperBottom = 16;
constexpr double kPaperSpacing = 8;
constexpr ui::StateKey<double> kPaperHeight{"paper-height"};

ui::View sheet(const MVThreadPaper& paper) {
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = kPaperSpacing},
                    {paper.content})
      .padding(
          {.top = kPaperTop, .leading = kPaperSide, .bottom = kPaperBottom, .trailing = kPaperSide})
      .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::topLeading()});
}

}  // namespace

ui::View MVThreadPaper::body(ui::Context& ctx) const {
  // Without a scroll view there is no height to measure, so the sheet takes whatever height it is
  // offered and no state is touched.
  if (ctx.environment().get<mvThreadPaperStill>())
    return sheet(*this).frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
  // Zero until the first measurement arrives, so the first pass draws the sheet at its content's
  // own height.
  auto height = ctx.state(kPaperHeight, 0.0);
  // Behind the fields, the paper's empty parts take the taps the fields leave.
  auto target = ui::fill(ui::Rectangle(), ui::Color::clear())
                    .contentShape(ui::Rectangle())
                    .onTapGesture(onTapBelow)
                    .accessibilityHidden();
  // In a scroll view 600 points high, content 200 high is stretched to 600 and the clear target
  // covers the 400 left below it. Content higher than 600 keeps its own height and scrolls.
  auto filled = sheet(*this)
                    .frame({.minHeight = height.get(), .alignment = ui::Alignment::top()})
                    .background(std::move(target));
  // The measurement is taken on the scroll view and not on the sheet. Measuring the sheet would
  // feed its own minimum height back into itself, and it could never shrink again.
  return ui::ScrollView(std::move(filled))
      .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::visible))
      .modifier(
          ui::onGeometryChange<double>([](const ui::GeometryProxy& g) { return g.size.height; },
                                       [binding = height.binding()](const double& h) {
                                         // An infinite, undefined or negative height would break
                                         // the sheet's minimum, so the last good one is kept.
                                         if (std::isfinite(h) && h >= 0) binding.set(h);
                                       }));
}

}  // namespace MarvaneThreads
