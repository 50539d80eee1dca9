/*
 * Breaks children into rows and places them, measuring and placing through the same row builder. A
 * size request turns the proposed width into a limit, builds the rows and adds up their heights;
 * placement builds the rows again from the width of the bounds it is given. No rows are kept
 * between the two calls, so both depend on the builder giving the same breaks for the same
 * children and width.
 */
#include "agent/kit/design/controls/flow.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace MarvaneDesign {

namespace {

double finiteOrZero(double v) { return std::isfinite(v) ? v : 0; }

// A proposed width the rows can be broken against: an absent, infinite or NaN one is none.
std::optional<double> usableWidth(std::optional<double> width) {
  // A negative width becomes 0, which still breaks rows, while no width at all leaves everything
  // on one row.
  if (width && std::isfinite(*width)) return std::max(0.0, *width);
  return std::nullopt;
}

}  // namespace

MVFlowLayout::MVFlowLayout(MVFlowOptions options) : options_(options) {
  options_.spacing = finiteOrZero(options_.spacing);
  options_.lineSpacing = finiteOrZero(options_.lineSpacing);
}

std::vector<MVFlowLayout::Row> MVFlowLayout::rows(const ui::LayoutSubviews& subviews,
                                                  double maxWidth) const {
  // Glued children wrap as one group: gather each group, then break the groups into rows.
  std::vector<Row> groups;
  // The first child opens a group whatever its gap value says, as there is nothing before it to be
  // glued to. Glued widths are added without spacing, so glued children of 30 and 20 make a group
  // of 50.
  for (std::size_t i = 0; i < subviews.size(); ++i) {
    ui::Size s = subviews[i].sizeThatFits(ui::ProposedSize::unspecified());
    if (options_.tooWide == MVFlowOptions::TooWide::remeasured && s.width > maxWidth)
      s = subviews[i].sizeThatFits({maxWidth, std::nullopt});
    if (groups.empty() || subviews[i].value<MVFlowGap>()) groups.push_back({});
    Row& group = groups.back();
    group.items.push_back(i);
    group.sizes.push_back(s);
    group.width += s.width;
    group.height = std::max(group.height, s.height);
  }
  std::vector<Row> out;
  for (Row& group : groups) {
    // Only a strictly wider row wraps; a width that is no number keeps the child on it.
    const bool wraps =
        !out.empty() && (out.back().width + options_.spacing) + group.width > maxWidth;
    // The first group gets a row even when it is wider than the limit. With a limit of 100 and
    // spacing 8, groups of 40, 52 and 30 give 40 + 8 + 52 = 100, which stays, then 138, which
    // wraps.
    if (out.empty() || wraps) {
      out.push_back(std::move(group));
      continue;
    }
    Row& row = out.back();
    row.items.insert(row.items.end(), group.items.begin(), group.items.end());
    row.sizes.insert(row.sizes.end(), group.sizes.begin(), group.sizes.end());
    // Summed in the same order as the wrap test, so a row offered exactly its own width later does
    // not wrap through rounding.
    row.width = (row.width + options_.spacing) + group.width;
    row.height = std::max(row.height, group.height);
  }
  return out;
}

ui::Size MVFlowLayout::sizeThatFits(ui::ProposedSize proposal,
                                    const ui::LayoutSubviews& subviews) const {
  const std::optional<double> offered = usableWidth(proposal.width);
  const std::vector<Row> all = rows(subviews, offered.value_or(ui::infinity));
  double widest = 0;
  double height = 0;
  for (const Row& row : all) {
    widest = std::max(widest, row.width);
    height += row.height;
  }
  // The check also keeps the unsigned size() - 1 from wrapping round when there are no rows. Three
  // rows of 20 with a line spacing of 8 give 76.
  if (all.size() > 1) height += options_.lineSpacing * static_cast<double>(all.size() - 1);
  if (!offered) return {widest, height};
  if (options_.width == MVFlowOptions::Width::proposed) return {*offered, height};
  return {std::min(widest, *offered), height};
}

void MVFlowLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                 const ui::LayoutSubviews& subviews) const {
  double y = bounds.y;
  for (const Row& row : rows(subviews, bounds.width)) {
    double x = options_.lineAlignment == MVFlowOptions::Line::centred
                   ? bounds.midX() - 0.5 * row.width
                   : bounds.x;
    for (std::size_t k = 0; k < row.items.size(); ++k) {
      const ui::LayoutSubview& child = subviews[row.items[k]];
      const ui::Size s = row.sizes[k];
      // The first child of a row gets no spacing, even though its gap value may be true.
      if (k > 0 && child.value<MVFlowGap>()) x += options_.spacing;
      const double down = options_.across == MVFlowOptions::Across::bottom
                              ? row.height - s.height
                              : 0.5 * (row.height - s.height);
      child.place({x, y + down}, ui::UnitPoint::topLeading(), ui::ProposedSize::exactly(s));
      x += s.width;
    }
    y += row.height + options_.lineSpacing;
  }
}

MVFlowLayout MVFlow(double spacing, double lineSpacing) {
  return MVFlowLayout({.spacing = spacing, .lineSpacing = lineSpacing});
}

MVFlowLayout MVThreadFlow(double spacing, double lineSpacing) {
  return MVFlowLayout({.spacing = spacing,
                       .lineSpacing = lineSpacing,
                       .tooWide = MVFlowOptions::TooWide::remeasured,
                       .width = MVFlowOptions::Width::widestRow});
}

}  // namespace MarvaneDesign
