/*
 * Turns the legend's entries into one wrapping view. A single pass drops repeated kinds and pairs
 * each remaining bead with its caption, and the finished items go to MVFlow, which breaks them
 * into lines.
 */
#include "agent/screens/learn/bead_legend.hpp"

#include <algorithm>

#include "agent/kit/design/controls/flow.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneLearn {

using namespace MarvaneDesign;

namespace {
constexpr double kLegendSpacing = 18;
constexpr double kLegendLineSpacing = 8;
constexpr double kLegendBeadGap = 6;
constexpr double kLegendBead = 10;
}  // namespace

ui::View MVBeadLegend::body(ui::Context&) const {
  std::vector<ui::View> items;
  // Kinds that already have an item. With entries read, started, read, the third is dropped and
  // the first label for read stays.
  std::vector<MVLessonBead::Kind> listed;
  for (const Entry& entry : entries) {
    // The kind is the entry's identity: a second one would share the first one's state.
    if (std::find(listed.begin(), listed.end(), entry.kind) != listed.end()) continue;
    listed.push_back(entry.kind);
    items.push_back(ui::HStack({.spacing = kLegendBeadGap},
                               {MVLessonBead{.kind = entry.kind, .side = kLegendBead},
                                mvTextStyle(ui::Text(entry.label), MVTextStyle::caption)
                                    .foregroundStyle(MVColor::text3)})
                        .id(static_cast<int>(entry.kind)));
  }
  return ui::LayoutView(MVFlow(kLegendSpacing, kLegendLineSpacing), std::move(items));
}

}  // namespace MarvaneLearn
