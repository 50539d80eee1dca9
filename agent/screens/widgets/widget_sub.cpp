/*
 * Draws one styled line of secondary text, deriving its weight, width and line count from the
 * fields and holding odd values to usable ones.
 */
#include "agent/screens/widgets/widget_sub.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/widgets/internal/widget_measures.hpp"

namespace MarvaneWidgets {

namespace {
constexpr double kSubBoldUpTo = 12;
constexpr double kSubGap = 4;
}  // namespace

ui::View MVWidgetSub::body(ui::Context&) const {
  // A size of 12 is bold and 12.5 is medium.
  const auto weight = size > kSubBoldUpTo ? ui::FontWeight::medium : ui::FontWeight::bold;
  const double widest = maxWidth ? internal::nonNegative(*maxWidth) : ui::infinity;
  return ui::Text(text)
      .font(MarvaneDesign::mvSystemFont(internal::nonNegative(size), weight))
      .foregroundStyle(color)
      .lineLimit(std::max(lines, 1))
      .frame({.maxWidth = widest, .alignment = ui::Alignment::leading()})
      .padding(ui::Edges::only(ui::Edge::top), kSubGap);
}

}  // namespace MarvaneWidgets
