/*
 * Puts a lazy grid in a scroll view and drives its appearance from the progress `p`. Each cell
 * takes its motion from its row, the edge fades from a strength of their own, and the page as a
 * whole from a gate. Scroll geometry flows into a state value under "picker-edges", which the two
 * fades read back to decide whether they show. A press on a cell passes its emoji to the caller.
 */
#include "agent/screens/chat/chat_emoji_picker.hpp"

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/chat/chat_card_motion.hpp"
#include "agent/screens/chat/chat_plain_tap.hpp"
#include "agent/ui/lazy_stacks.hpp"
#include "agent/ui/pointer_input.hpp"
#include "agent/ui/scrolling.hpp"

namespace MarvaneChat {

namespace {

using namespace MarvaneDesign;
namespace Rules = MVChatMotionRules;

// Seven columns of 36 with no spacing make 252 points; the 8 of padding on each side brings the
// grid to 268.
constexpr double kPickerColumn = 36;
constexpr double kPickerCellHeight = 34;
constexpr double kPickerFade = 18;

ui::View pickerCell(const std::string& emoji, int row, double p,
                    const std::function<void(std::string)>& onReact) {
  // The fixed size keeps the text from being squeezed or cut to the cell, which is framed
  // separately below.
  const ui::View face =
      chatMotion(ui::Text("\u2009" + emoji + "\u2009").font(mvSystemFont(23)).fixedSize(),
                 Rules::stagger(p, row));
  return ui::Button(face.frame(kPickerColumn, kPickerCellHeight).contentShape(ui::Rectangle()),
                    [onReact, emoji] {
                      if (onReact) onReact(emoji);
                    })
      .buttonStyle(MVChatPlainTap{})
      .accessibilityLabel(emoji);
}

enum class PickerFadeEdge : bool { top, bottom };

ui::View pickerFade(PickerFadeEdge edge, bool shown, double p) {
  const bool top = edge == PickerFadeEdge::top;
  const ui::Color solid = MVChatColor::raised;
  // The same colour at zero opacity, so that along the gradient just the opacity changes and no
  // other tint shows.
  const ui::Color clear = MVChatColor::raised.opacity(0);
  const ui::View fade =
      ui::fill(ui::Rectangle(),
               ui::LinearGradient::of({top ? solid : clear, top ? clear : solid},
                                      ui::UnitPoint::top(), ui::UnitPoint::bottom()))
          .frame(std::nullopt, kPickerFade);
  // A hidden fade stays in the tree at opacity 0. Hit testing is off because the fades lie over
  // the first and last visible rows, whose emoji must still take presses.
  return chatMotion(fade, Rules::fadeStrength(p))
      .opacity(shown ? 1 : 0)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

}  // namespace

ui::View MVChatEmojiPicker::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<MVChatScrollEdges> kPickerEdges{"picker-edges"};
  const auto edges = ctx.state(kPickerEdges, MVChatScrollEdges{});
  // Copied for the cell builder below, which the lazy grid may call after this function has
  // returned.
  const MVChatEmojiList all = emojis;
  const double progress = p;
  const auto react = onReact;
  ui::LazyGridOptions grid{.spacing = 0, .lineSpacing = 2};
  grid.columns.assign(kColumns, ui::GridItem::fixed(kPickerColumn));
  const ui::View cells =
      ui::LazyVGrid(grid, ui::LazyCells{.count = all.size(),
                                        .cell =
                                            [all, progress, react](std::size_t i) {
                                              // Integer division gives the row: emoji 0 to 6 are
                                              // row 0, 7 to 13 row 1. The seven cells of a row
                                              // thus move together.
                                              return pickerCell(all[i],
                                                                static_cast<int>(i / kColumns),
                                                                progress, react);
                                            }})
          .padding(8);
  const ui::View page =
      ui::ScrollView(cells)
          .modifier(ui::scrollIndicators(ui::ScrollIndicatorVisibility::hidden))
          .modifier(ui::scrollDisabled(p < 0.5))
          .modifier(ui::onScrollGeometryChange(
              [](const ui::ScrollGeometry& g) {
                // The geometry is first reduced to the edges value; the second function then
                // stores that for the fades.
                return MVChatScrollEdges::of({.offset = g.contentOffset.y,
                                              .contentHeight = g.contentSize.height,
                                              .containerHeight = g.containerSize.height,
                                              .topInset = g.contentInsets.top,
                                              .bottomInset = g.contentInsets.bottom});
              },
              [edges](const MVChatScrollEdges&, const MVChatScrollEdges& now) { edges.set(now); }))
          .overlay(pickerFade(PickerFadeEdge::top, edges.get().up, p), ui::Alignment::top())
          .overlay(pickerFade(PickerFadeEdge::bottom, edges.get().down, p),
                   ui::Alignment::bottom());
  return chatMotion(page, Rules::pickerGate(p));
}

}  // namespace MarvaneChat
