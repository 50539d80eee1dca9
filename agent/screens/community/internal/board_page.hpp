#pragma once

// What the sample boards of the room share: their page, their lists and their sets of chosen
// ids.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "agent/kit/design/controls/bottom_sheet.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/threads/large_content.hpp"
#include "agent/kit/threads/thread_list.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneCommunity::internal {

// The column 12 points from the top and the bottom, taking the space offered from the top, on a
// colour that fills it. A bar button held there at the accessibility sizes shows large over it.
inline ui::View boardPage(ui::View column, ui::Alignment alignment,
                          const ui::Color& background = MarvaneDesign::MVColor::page) {
  return column.padding(ui::Edges::vertical(), 12)
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = alignment})
      .background(ui::fill(ui::Rectangle(), background))
      .modifier(MarvaneDesign::mvLargeContentViewer());
}

// A leading column `inset` points in on every edge, from the top-leading corner, on a colour that
// fills the space; a held bar button shows large over it, as on boardPage.
inline ui::View insetBoardPage(ui::View column, double inset,
                               const ui::Color& background = MarvaneDesign::MVColor::page) {
  return column.padding(inset)
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(ui::Rectangle(), background))
      .modifier(MarvaneDesign::mvLargeContentViewer());
}

// A sheet's content in its bottom panel over the dimmed page.
inline ui::View sheetBoardPage(ui::View sheet) {
  return ui::View(MarvaneDesign::MVBottomSheetPanel{
                      .background = MarvaneDesign::MVSheetColor::bannerFace,
                      .content = std::move(sheet)})
      .frame({.maxWidth = ui::infinity,
              .maxHeight = ui::infinity,
              .alignment = ui::Alignment::bottom()})
      .background(ui::fill(ui::Rectangle(), MarvaneDesign::MVColor::scrim));
}

// `rows` in a thread list, a divider between each two.
inline ui::View dividedList(std::vector<ui::View> rows) {
  std::vector<ui::View> separated;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) separated.push_back(ui::View(MarvaneDesign::MVThreadDivider{}));
    separated.push_back(std::move(rows[i]));
  }
  return ui::View(
      MarvaneDesign::MVThreadList{.content = ui::VStack({.spacing = 0}, std::move(separated))});
}

// The boards' sets of joined communities and marked rows: a press puts the id in or takes it out.
inline void toggleIn(const ui::State<std::set<std::string>>& set, const std::string& id) {
  auto now = set.get();
  if (!now.erase(id)) now.insert(id);
  set.set(now);
}

}  // namespace MarvaneCommunity::internal
