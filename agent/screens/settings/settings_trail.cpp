/*
 * Lays out a sequence of steps as chips that wrap like words. The layout's measuring and placing
 * passes both run the same arrange function, which works from a zero origin, so they agree on the
 * line breaks as long as they are given the same width. The view supplies one item per step, each
 * with its own chevron.
 */
#include "agent/screens/settings/settings_trail.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneSettings {

using namespace MarvaneDesign;

// With spacing 4, line spacing 6, a limit of 100 and items 40, 50 and 30 wide, all 28 high, the
// second starts at 44 and ends at 94. The third would end at 128, so it opens a new line at x 0, y
// 34.
std::vector<ui::Rect> MVTrailFlow::arrange(const ui::LayoutSubviews& subviews,
                                           std::optional<double> maxWidth) const {
  const double limit = maxWidth.value_or(ui::infinity);
  std::vector<ui::Rect> frames;
  std::vector<std::size_t> members;
  double x = 0, y = 0, h = 0;
  // Centres the items of a line on its tallest one. That height is known only when the line is
  // complete, so this must run before y, h and members are reset for the next line.
  auto close = [&] {
    for (std::size_t i : members) frames[i].y = y + (h - frames[i].height) / 2;
  };
  for (const auto& sub : subviews) {
    const ui::Size s = sub.sizeThatFits({maxWidth, std::nullopt});
    // The first item of a line is never tested against the limit, so one wider than the limit
    // cannot leave an empty line above it.
    if (!members.empty()) {
      x += spacing;
      if (x + s.width > limit) {
        close();
        x = 0;
        y += h + lineSpacing;
        h = 0;
        members.clear();
      }
    }
    frames.push_back({x, 0, s.width, s.height});
    members.push_back(frames.size() - 1);
    x += s.width;
    h = std::max(h, s.height);
  }
  // The loop closes a line only when another begins, so the last one is closed here; with no
  // subviews this does nothing.
  close();
  return frames;
}

ui::Size MVTrailFlow::sizeThatFits(ui::ProposedSize proposal,
                                   const ui::LayoutSubviews& subviews) const {
  std::optional<double> width = proposal.width;
  // An infinite proposal counts as no width, so the result is the right edge of the content and
  // not infinity. A finite width is returned as it came, even when the lines are narrower.
  if (width && !std::isfinite(*width)) width.reset();
  const auto frames = arrange(subviews, width);
  double right = 0, bottom = 0;
  for (const auto& f : frames) {
    right = std::max(right, f.maxX());
    bottom = std::max(bottom, f.maxY());
  }
  return {width.value_or(right), bottom};
}

void MVTrailFlow::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                const ui::LayoutSubviews& subviews) const {
  const auto frames = arrange(subviews, bounds.width);
  for (std::size_t i = 0; i < subviews.size(); ++i)
    subviews[i].place({bounds.x + frames[i].x, bounds.y + frames[i].y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize::exactly(frames[i].size()));
}

ui::View MVSettingsTrail::body(ui::Context&) const {
  std::vector<ui::View> items;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const bool last = i + 1 == steps.size();
    std::vector<ui::View> item{
        mvTextStyle(ui::Text(steps[i]), MVTextStyle::label)
            .foregroundStyle(last ? MVColor::onBrand : MVColor::ink)
            .fixedSize({.horizontal = false, .vertical = true})
            .padding({.top = 7, .leading = 12, .bottom = 7, .trailing = 12})
            .background(
                ui::fill(ui::RoundedRectangle(12), last ? MVColor::brand : MVColor::brandTint))};
    if (!last)
      item.push_back(ui::Symbol("chevron.right")
                         .font(mvSystemFont(11, ui::FontWeight::black))
                         .foregroundStyle(MVColor::text3)
                         .accessibilityHidden());
    // The chevron travels in the same item as its chip, so a line break cannot part them. The
    // index as id keeps two steps with the same text distinct.
    items.push_back(
        ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 4}, std::move(item))
            .id(i));
  }
  return ui::LayoutView(MVTrailFlow(4, 6), std::move(items))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

}  // namespace MarvaneSettings
