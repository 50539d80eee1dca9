/*
 * Turns a day's rest ranges or a used fraction into pieces measured in points, and draws them as
 * capsules over a sunken track. pieces() does the arithmetic alone, and body() calls it once the
 * geometry reader knows the width.
 */
#include "agent/screens/calendar/day_bar.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/calendar_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"

namespace MarvaneCalendar {

using namespace MarvaneDesign;

namespace {

constexpr double kDayBarMinutes = 1440;

}  // namespace

std::vector<MVWideDayBar::Piece> MVWideDayBar::pieces(double width) const {
  std::vector<Piece> out;
  if (const auto* rests = std::get_if<Rests>(&fill)) {
    for (const MVClosedRange& r : rests->ranges)
      out.push_back({r.lower() * width / kDayBarMinutes,
                     std::max(height, static_cast<double>(r.length()) * width / kDayBarMinutes)});
  } else if (const auto* used = std::get_if<Used>(&fill)) {
    const double f = used->fraction;
    // The comparison is false for NaN as well as for 0 and less. A fraction above 1 fills the
    // width and no more.
    if (f > 0) out.push_back({0, std::max(height, f > 1 ? width : f * width)});
  }
  return out;
}

ui::View MVWideDayBar::body(ui::Context&) const {
  return ui::GeometryReader([bar = *this](const ui::GeometryProxy& proxy) {
           const double width = proxy.size.width;
           std::vector<ui::View> layers{ui::fill(ui::Capsule(), MVColor::sunk)};
           std::vector<std::pair<std::size_t, ui::View>> filled;
           for (const Piece& p : bar.pieces(width))
             filled.emplace_back(
                 filled.size(),
                 ui::fill(ui::Capsule(), MVColor::rest).frame(p.width, bar.height).offset(p.x, 0));
           layers.push_back(ui::ForEachErased(std::move(filled)));
           if (bar.now)
             layers.push_back(ui::fill(ui::Rectangle(), MVColor::text)
                                  .frame(2, bar.height + 6)
                                  .offset(*bar.now * width / kDayBarMinutes - 1, 0));
           // As high as the bar: the now mark stands 3 points beyond it on both sides.
           return ui::ZStack(ui::Alignment::leading(), std::move(layers))
               .frame(width, bar.height, ui::Alignment::leading());
         })
      .frame(std::nullopt, height)
      .accessibilityHidden();
}

}  // namespace MarvaneCalendar
