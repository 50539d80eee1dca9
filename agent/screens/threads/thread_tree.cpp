/*
 * Indents a reply by its clamped depth and lays one rail per drawn level behind it, each in a
 * fixed-width column, so rails and indent stay in step.
 */
#include "agent/screens/threads/thread_tree.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_metrics.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

ui::View treeRail() {
  return ui::fill(ui::Rectangle(), MVColor::line)
      .frame(MVThreadMetrics::hairline, std::nullopt)
      .padding(ui::Edges::only(ui::Edge::leading), MVThreadTree::railInset)
      .frame(MVThreadTree::levelWidth, std::nullopt, ui::Alignment::leading());
}

}  // namespace

int MVThreadTree::level(int depth) { return std::clamp(depth, 0, deepestLevel); }

ui::View MVThreadTree::operator()(ui::View content) const {
  const int drawn = level(depth);
  std::vector<ui::View> rails;
  for (int i = 0; i < drawn; ++i) rails.push_back(treeRail());
  // A depth of 5 is drawn as 2: 48 points of padding over two 24-point columns. As a background
  // the rails take the padded row's height and add none.
  return content.padding(ui::Edges::only(ui::Edge::leading), levelWidth * drawn)
      .background(ui::HStack({.spacing = 0}, std::move(rails)).accessibilityHidden(),
                  ui::Alignment::leading());
}

}  // namespace MarvaneThreads
