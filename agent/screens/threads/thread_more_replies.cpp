/*
 * Builds the link from the inside out: the mark and the title make a label, the label makes a
 * button, and the tree sets the button at the branch's depth. The caller owns `loading`, which
 * decides both what the mark shows and whether the button answers. Nothing here changes it, so the
 * caller has to set and clear it around the fetch.
 */
#include "agent/screens/threads/thread_more_replies.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/pictures/media_pieces.hpp"
#include "agent/kit/threads/thread_icon.hpp"
#include "agent/kit/threads/thread_metrics.hpp"
#include "agent/kit/threads/thread_type.hpp"
#include "agent/screens/threads/thread_tree.hpp"

namespace MarvaneThreads {

using namespace MarvaneDesign;

namespace {

constexpr double kMoreGap = 6;
constexpr double kMoreMinHeight = 44;
constexpr double kMoreBoxWidth = 20;
constexpr double kMoreBoxHeight = 16;
constexpr double kMoreChevron = 16;
// The mini spinner's side.
constexpr double kMoreSpinner = 12;
// Negative padding makes the column count less height than is drawn: a 44-point link takes up 44 -
// 2 - 8 = 34.
constexpr double kMoreReachAbove = -2;
constexpr double kMoreReachBelow = -8;

// The chevron stays in the stack at zero opacity while loading, and the fixed 20 by 16 box keeps
// the title from shifting when the spinner comes or goes.
ui::View moreMark(bool loading) {
  std::vector<ui::View> layers{ui::View(MVThreadGlyph{MVThreadIcon::chevronDown, kMoreChevron,
                                                      MVThreadMetrics::glyphStroke, MVColor::ink})
                                   .opacity(loading ? 0 : 1)};
  if (loading) layers.push_back(mvMediaSpinner(kMoreSpinner, MVColor::ink));
  return ui::ZStack(std::move(layers)).frame(kMoreBoxWidth, kMoreBoxHeight);
}

ui::View moreLabel(const MVThreadMoreReplies& more) {
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::center(), .spacing = kMoreGap},
             {moreMark(more.loading), threadType(ui::Text(more.title), MVThreadType::label)
                                          .foregroundStyle(MVColor::ink)
                                          .multilineTextAlignment(ui::TextAlignment::leading)})
      .frame({.minHeight = kMoreMinHeight})
      .contentShape(ui::Rectangle());
}

}  // namespace

ui::View MVThreadMoreReplies::body(ui::Context&) const {
  auto link = ui::Button(moreLabel(*this), action)
                  .buttonStyle(MVIconButtonStyle{})
                  .disabled(loading)
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
  return MVThreadTree{depth}(std::move(link))
      .padding({.top = kMoreReachAbove, .bottom = kMoreReachBelow});
}

}  // namespace MarvaneThreads
