/*
 * Cuts the items into index ranges, one for each drawn row, and builds the card from those ranges.
 * The column count is clamped once in body and the same number goes to the rules and the cells,
 * which keeps the two agreed on where the columns lie. The ranges hold places, not items, so they
 * fit only a list of the size they were cut from.
 */
#include "agent/screens/wide_threads/wide_community_grid.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_list.hpp"

namespace MarvaneWideThreads {

using namespace MarvaneDesign;
namespace GridMetrics = MVWideCommunityGridMetrics;

namespace {

constexpr double kGridCellGap = 20;
constexpr double kGridRowSide = 10;

// Lays out a rule for each column and makes those over empty places transparent, so a visible rule
// still takes up one column only. With filled 1 and columns 2 the opacities are 1 and 0.
ui::View rowRule(std::size_t filled, int columns) {
  std::vector<ui::View> rules;
  for (int column = 0; column < columns; ++column)
    rules.push_back(
        ui::View(MVThreadDivider{}).opacity(static_cast<std::size_t>(column) < filled ? 1 : 0));
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = GridMetrics::dividerGap},
             std::move(rules))
      .padding(ui::Edges::horizontal(), GridMetrics::dividerInset);
}

ui::View cells(const std::vector<MVWideCommunityGrid::Item>& items,
               std::pair<std::size_t, std::size_t> range, int columns) {
  std::vector<ui::View> row;
  for (std::size_t i = range.first; i < range.second; ++i) {
    if (i > range.first)
      row.push_back(ui::View(ui::Color::clear()).frame(kGridCellGap, std::nullopt));
    row.push_back(items[i]
                      .row
                      .frame({.maxWidth = ui::infinity,
                              .maxHeight = ui::infinity,
                              .alignment = ui::Alignment::leading()})
                      .id(items[i].id));
  }
  // One filler is enough because body never passes more than two columns. Five items end in the
  // range {4, 5}: 1 < 2 adds the gap and an empty cell, which hold the last item to its own
  // column.
  if (range.second - range.first < static_cast<std::size_t>(columns)) {
    row.push_back(ui::View(ui::Color::clear()).frame(kGridCellGap, std::nullopt));
    row.push_back(ui::View(ui::Color::clear()).frame({.maxWidth = ui::infinity, .maxHeight = 1}));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 0}, std::move(row))
      .fixedSize({.horizontal = false, .vertical = true})
      .padding(ui::Edges::horizontal(), kGridRowSide);
}

}  // namespace

int MVWideCommunityGrid::columnsFor(int asked) { return asked >= 2 ? 2 : 1; }

std::vector<std::pair<std::size_t, std::size_t>> MVWideCommunityGrid::chunked(std::size_t count,
                                                                              int columns) {
  // The clamp keeps the step at 1 or more, so the loop below ends even when columns is 0 or
  // negative.
  const auto step = static_cast<std::size_t>(columnsFor(columns));
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  for (std::size_t first = 0; first < count; first += step)
    rows.emplace_back(first, std::min(count, first + step));
  return rows;
}

ui::View MVWideCommunityGrid::body(ui::Context&) const {
  const int drawn = columnsFor(columns);
  std::vector<ui::View> rows;
  const auto ranges = chunked(items.size(), drawn);
  for (std::size_t k = 0; k < ranges.size(); ++k) {
    std::vector<ui::View> parts;
    // A rule belongs to the row beneath it and takes that row's count, so a short last row gets a
    // rule over its filled column only.
    if (k > 0) parts.push_back(rowRule(ranges[k].second - ranges[k].first, drawn));
    parts.push_back(cells(items, ranges[k], drawn));
    rows.push_back(ui::VStack({.spacing = 0}, std::move(parts)).id(k));
  }
  ui::View list = MVThreadList{.face = MVThreadList::Face::surface,
                               .content = ui::VStack({.spacing = 0}, std::move(rows))};
  if (drawn == 2)
    list = list.overlay(ui::fill(ui::Rectangle(), MVColor::line)
                            .frame(1, std::nullopt)
                            .padding(ui::Edges::vertical(), GridMetrics::dividerInset)
                            .accessibilityHidden());
  return list;
}

}  // namespace MarvaneWideThreads
