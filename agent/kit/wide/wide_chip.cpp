#include "agent/kit/wide/wide_chip.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"

namespace MarvaneDesign {

ui::View MVWideChip::body(ui::Context&) const {
  ui::View square = ui::Symbol(systemImage)
                        .font(mvSystemFont(13, ui::FontWeight::bold))
                        .foregroundStyle(hueInk(hue))
                        .frame(26, 26)
                        .background(ui::fill(ui::RoundedRectangle(8), hueTint(hue)))
                        .accessibilityHidden();
  ui::View text = ui::Text(label)
                      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::callout))
                      .foregroundStyle(MVColor::text)
                      .lineLimit(1);
  return ui::HStack({.spacing = 8}, {square, text})
      .padding({.leading = 6, .trailing = 12})
      .frame(std::nullopt, 38)
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::surface))
      .overlay(ui::strokeBorder(ui::RoundedRectangle(12), MVColor::hairline, 1.5))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

std::vector<MVWideChipFlow::Line> MVWideChipFlow::lines(const ui::LayoutSubviews& subviews,
                                                        double maxWidth) const {
  std::vector<Line> out;
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    const ui::Size s = subviews[i].sizeThatFits(ui::ProposedSize::unspecified());
    if (!out.empty() && maxWidth >= (spacing + out.back().width) + s.width) {
      Line& line = out.back();
      line.indices.push_back(i);
      line.width = (s.width + spacing) + line.width;
      line.height = std::max(line.height, s.height);
    } else {
      out.push_back({{i}, s.width, s.height});
    }
  }
  return out;
}

ui::Size MVWideChipFlow::sizeThatFits(ui::ProposedSize proposal,
                                      const ui::LayoutSubviews& subviews) const {
  const std::vector<Line> all = lines(subviews, proposal.width.value_or(ui::infinity));
  double width = 0;
  double height = 0;
  for (const Line& line : all) {
    width = std::max(width, line.width);
    height += line.height;
  }
  if (proposal.width) width = std::min(width, *proposal.width);
  if (all.size() > 1) height += spacing * static_cast<double>(all.size() - 1);
  return {width, height};
}

void MVWideChipFlow::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                   const ui::LayoutSubviews& subviews) const {
  double y = bounds.y;
  for (const Line& line : lines(subviews, bounds.width)) {
    double x = bounds.midX() - 0.5 * line.width;
    for (std::size_t i : line.indices) {
      const ui::Size s = subviews[i].sizeThatFits(ui::ProposedSize::unspecified());
      subviews[i].place({x, y + 0.5 * (line.height - s.height)}, ui::UnitPoint::topLeading(),
                        ui::ProposedSize::exactly(s));
      x += s.width + spacing;
    }
    y += line.height + spacing;
  }
}

ui::View MVWideChipRow::body(ui::Context&) const {
  MVWideChipFlow flow;
  flow.spacing = 8;
  return ui::LayoutView(flow, chips)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .accessibilityLabel(label);
}

}  // namespace MarvaneDesign
