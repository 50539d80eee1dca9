#include "agent/kit/wide/wide_columns.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/page_layout.hpp"

namespace MarvaneDesign {

namespace ColumnsM = MVWideColumnsMetrics;

std::vector<ui::Rect> MVWideColumnsLayout::frames(double width,
                                                  const ui::LayoutSubviews& subs) const {
  if (subs.empty()) return {};
  const auto heightAt = [&](std::size_t i, double w) {
    return subs[i].sizeThatFits({w, std::nullopt}).height;
  };
  if (subs.size() == 1) return {{0, 0, width, heightAt(0, width)}};
  // The list is never measured: its height comes from its detail and its least height.
  const std::size_t detail = list == MVWideListEdge::leading ? 1 : 0;
  const std::size_t listIndex = 1 - detail;
  std::vector<ui::Rect> out(2);
  if (!stacked) {
    const double c = std::max(0.0, (width - ColumnsM::gutter) / 2);
    const double h = heightAt(detail, c);
    out[detail] = {0, 0, c, h};
    out[listIndex] = {0, 0, c, std::max(h, minList)};
    out[1].x = c + ColumnsM::gutter;
    return out;
  }
  const double h = heightAt(detail, width);
  out[detail] = {0, 0, width, h};
  out[listIndex] = {0, 0, width, minList};
  out[1].y = out[0].maxY() + ColumnsM::gutter;
  return out;
}

ui::Size MVWideColumnsLayout::sizeThatFits(ui::ProposedSize p,
                                           const ui::LayoutSubviews& subs) const {
  const double width = p.width.value_or(ColumnsM::unproposedWidth);
  double bottom = 0;
  for (const auto& f : frames(width, subs)) bottom = std::max(bottom, f.maxY());
  return {width, bottom};
}

void MVWideColumnsLayout::placeSubviews(ui::Rect bounds, ui::ProposedSize,
                                        const ui::LayoutSubviews& subs) const {
  const auto fs = frames(bounds.width, subs);
  for (std::size_t i = 0; i < fs.size(); ++i)
    subs[i].place({bounds.x + fs[i].x, bounds.y + fs[i].y}, ui::UnitPoint::topLeading(),
                  ui::ProposedSize::exactly(fs[i].size()));
}

ui::View MVWideColumns::body(ui::Context& ctx) const {
  const bool stacked = ctx.environment().get<mvPageWidth>() == MVPageWidth::compact;
  std::vector<ui::View> children;
  children.reserve(2);
  children.push_back(leading);
  if (!single) children.push_back(trailing);
  return ui::LayoutView(MVWideColumnsLayout(minList, list, stacked), std::move(children));
}

ui::View MVWideColumn(double maxWidth, double margin, ui::Alignment alignment, ui::View content) {
  return content.frame({.maxWidth = maxWidth, .alignment = alignment})
      .padding(ui::Edges::horizontal(), margin)
      .frame({.maxWidth = ui::infinity});
}

ui::View mvWideReadable(ui::View content, double width) {
  struct Readable {
    ui::View content;
    double width;
    ui::View body(ui::Context& ctx) const {
      if (ctx.environment().get<mvLayout>() != MVLayout::wide) return content;
      return MVWideColumn(width, 0, ui::Alignment::center(), content);
    }
  };
  return ui::View(Readable{std::move(content), width});
}

}  // namespace MarvaneDesign
