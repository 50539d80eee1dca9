/*
 * Lays out a page's title bar and a column that divides its height by weight. mvWeight attaches a
 * number to a child, and the column's layout reads it back through weightOf, both when it reports
 * its size and when it places the children. Both passes use fixedHeight, so they agree on what the
 * unweighted children need.
 */
#include "agent/kit/design/controls/page_bar.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVPageBar::body(ui::Context& ctx) const {
  // The title's face follows the app language, while the subtitle keeps one fixed face.
  const std::string face = displayFontName(ctx.environment().get<appLanguage>());
  std::vector<ui::View> texts{ui::Text(title)
                                  .font(mvFont(face, 20, ui::TextStyle::title3))
                                  .foregroundStyle(MVColor::text)
                                  .multilineTextAlignment(ui::TextAlignment::center)
                                  .lineLimit(2)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header)};
  if (sub)
    texts.push_back(ui::Text(*sub)
                        .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                        .foregroundStyle(MVColor::text3)
                        .lineLimit(1));
  // The clear slot mirrors a 44-point trailing view; the title is centred in the bar only when
  // `end` is that wide.
  return ui::HStack(
             {.spacing = 8},
             {ui::View(ui::Color::clear()).frame(44, 1),
              ui::VStack({.spacing = 1}, std::move(texts)).frame({.maxWidth = ui::infinity}), end})
      .padding(ui::EdgeInsets{4, 12, 4, 12})
      .frame({.minHeight = 56});
}

ui::View mvWeight(ui::View view, double weight) { return view.layoutValue<MVWeightKey>(weight); }

namespace {

// A negative or not-a-number weight counts as 0: the child keeps its natural height.
double weightOf(const ui::LayoutSubview& child) {
  // Any comparison with NaN is false, so the test below turns it into 0 along with negative
  // weights.
  const double w = child.value<MVWeightKey>();
  return w > 0 ? w : 0;
}

// Measures at the column's width with the height left open, so wrapping text reports its full
// height.
double fixedHeight(double width, const ui::LayoutSubviews& subviews) {
  double total = 0;
  for (const auto& child : subviews)
    if (weightOf(child) == 0) total += child.sizeThatFits({width, std::nullopt}).height;
  return total;
}

}  // namespace

ui::Size MVWeightedColumnLayout::sizeThatFits(ui::ProposedSize proposal,
                                              const ui::LayoutSubviews& subviews) const {
  double width = 0;
  if (proposal.width) {
    width = *proposal.width;
  } else {
    // With no width proposed, the widest child decides, weighted ones included.
    for (const auto& child : subviews)
      width = std::max(width, child.sizeThatFits(ui::ProposedSize::unspecified()).width);
  }
  const double fixed = fixedHeight(width, subviews);
  // Takes all the height offered, but never less than the fixed children need. With no height
  // proposed there is nothing left over, and weighted children add nothing.
  return {width, proposal.height ? std::max(*proposal.height, fixed) : fixed};
}

void MVWeightedColumnLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                           const ui::LayoutSubviews& subviews) const {
  const double fixed = fixedHeight(bounds.width, subviews);
  double totalWeight = 0;
  for (const auto& child : subviews) totalWeight += weightOf(child);
  // With 600 points of height and 200 fixed, 400 are left; weights 1 and 3 get 100 and 300. If the
  // fixed children need more than the bounds, weighted ones get 0 and the column runs past the
  // bottom.
  const double leftover = std::max(bounds.height - fixed, 0.0);
  const double middle = bounds.x + bounds.width / 2;
  double top = bounds.y;
  for (const auto& child : subviews) {
    const double weight = weightOf(child);
    double height;
    if (weight > 0) {
      height = totalWeight > 0 ? leftover * weight / totalWeight : 0;
    } else {
      // The same proposal as in fixedHeight; a different one could make the heights disagree with
      // the leftover already shared out.
      height = child.sizeThatFits({bounds.width, std::nullopt}).height;
    }
    child.place({middle, top}, ui::UnitPoint::top(), {bounds.width, height});
    top += height;
  }
}

ui::View MVWeightedColumn(std::vector<ui::View> children) {
  return ui::LayoutView(MVWeightedColumnLayout{}, std::move(children));
}

}  // namespace MarvaneDesign
