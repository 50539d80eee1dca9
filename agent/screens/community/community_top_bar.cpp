/*
 * Builds the bar as two layers aligned at the top: a blank one that holds the open row's height
 * while folded, and over it a column of row, optional strip and hairline. MVCommunityTopBar::body
 * only caps the text size and hands a copy of itself to TopBarBody, which works out the heights
 * once per pass and gives them to the slot helpers. The folded flag picks the sizes, the contents
 * of the slots and the alignment, and is the value the animation watches.
 */
#include "agent/screens/community/community_top_bar.hpp"

#include <cmath>
#include <utility>

#include "agent/kit/chat/chat_pane.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/screens/community/community_words.hpp"
#include "agent/screens/community/top_bar_icon_button.hpp"
#include "agent/screens/community/top_metrics.hpp"
#include "agent/screens/threads/community_switch.hpp"
#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;
namespace Metrics = MVCommunityTopMetrics;

namespace {

// Width of the blank that stands in for an empty end of the folded row. The switch stretches over
// the rest, so with a blank at both ends it sits centred.
constexpr double kTopSlotWidth = 44;

// The sides' heights and the row's at the reader's (capped) text size.
struct TopBarSizes {
  // restRow is the open row's height whatever the state, because a folded bar still has to hold
  // that much space; row is the height for the present state and equals restRow when open.
  double restSide, foldedSide, restRow, row;
};

TopBarSizes topBarSizes(const ui::EnvironmentValues& env, bool folded) {
  // A text scale that is NaN, infinite, zero or negative counts as 1, so it can't spoil the frames
  // built from these heights. A scale of 1.5 makes both side heights half as tall again before
  // rowHeight sees them.
  const double scale = std::isfinite(env.textScale) && env.textScale > 0 ? env.textScale : 1;
  const double rest = Metrics::restSide * scale, small = Metrics::foldedSide * scale;
  return {rest, small, Metrics::rowHeight(rest, small, Metrics::Fold::open),
          Metrics::rowHeight(rest, small, folded ? Metrics::Fold::folded : Metrics::Fold::open)};
}

ui::View slotSpacer() { return ui::View().frame(kTopSlotWidth, 1).accessibilityHidden(); }

ui::View leadingSlot(const MVCommunityTopBar& bar, const TopBarSizes& sizes,
                     const ui::EnvironmentValues& env) {
  // Only a folded bar passes its row height to the button; open, the button gets none. The sort
  // priorities 3 here, 2 on the heading and 1 on the switch give the reading order, with the
  // trailing content left at the default.
  if (bar.onBack)
    return ui::View(
               MVTopBarIconButton{.icon = MVTopIcon::back,
                                  .label = kitWord(env.get<mvWords>(), CommunityWords::kBack.key),
                                  .size = bar.folded ? 20.0 : 22.0,
                                  .color = MVColor::text,
                                  .rowHeight = bar.folded ? std::optional(sizes.row) : std::nullopt,
                                  .action = bar.onBack})
        .modifier(ui::accessibilitySortPriority(3));
  return bar.folded ? slotSpacer() : ui::View();
}

ui::View sidesSwitch(const MVCommunityTopBar& bar, const TopBarSizes& sizes) {
  ui::View sw = ui::View(MarvaneThreads::MVCommunitySwitch{.options = bar.sides,
                                                           .selected = bar.selected,
                                                           .label = bar.sidesLabel,
                                                           .folded = bar.folded,
                                                           .progress = bar.progress,
                                                           .onSelect = bar.onSelect});
  // The frame is there open and folded alike (open it lets the switch be its own size): a
  // frame that came and went would make the switch a new view, which fades in rather than
  // moving with the fold.
  const std::optional<double> row = bar.folded ? std::optional<double>(sizes.row) : std::nullopt;
  sw = sw.frame({.maxWidth = bar.folded ? std::optional<double>(ui::infinity) : std::nullopt,
                 .minHeight = row,
                 .maxHeight = row});
  // The higher layout priority has the row settle the switch's width before that of its
  // neighbours.
  return sw.layoutPriority(2).modifier(ui::accessibilitySortPriority(1));
}

ui::View trailingSlot(const MVCommunityTopBar& bar) {
  if (bar.folded) return slotSpacer();
  // With no trailing content an empty view takes its place, so the spacer still fills the rest of
  // the row and the other slots stay at the leading side.
  return ui::HStack(
      {.spacing = 0},
      {ui::Spacer(0),
       bar.trailing.value_or(ui::View()).layoutPriority(1).transition(ui::Transition::opacity())});
}

ui::View topRow(const MVCommunityTopBar& bar, const TopBarSizes& sizes,
                const ui::EnvironmentValues& env) {
  const ui::VerticalAlignment align =
      bar.folded ? ui::VerticalAlignment::top() : ui::VerticalAlignment::center();
  const ui::Alignment frameAlign = bar.folded ? ui::Alignment::top() : ui::Alignment::center();
  // Lying in the row's background, the heading takes the row's size without adding to its layout,
  // and it lets touches through to what is around it.
  const ui::View heading = ui::View(ui::Color::clear())
                               .allowsHitTesting(false)
                               .accessibilityElement()
                               .accessibilityLabel(bar.heading)
                               .accessibilityAddTraits(ui::AccessibilityTrait::header)
                               .modifier(ui::accessibilitySortPriority(2));
  // With reduced motion the id flips with the fold, so the row becomes a new view and cross-fades
  // by its opacity transition. Otherwise the id is false in both states and the same row changes
  // shape.
  return ui::HStack({.alignment = align, .spacing = 4},
                    {leadingSlot(bar, sizes, env), sidesSwitch(bar, sizes), trailingSlot(bar)})
      .padding(ui::Edges::horizontal(), Metrics::rowInset)
      .frame({.maxWidth = ui::infinity,
              .minHeight = sizes.row,
              .maxHeight = sizes.row,
              .alignment = frameAlign})
      .background(heading)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .id(bar.folded && env.reduceMotion)
      .transition(ui::Transition::opacity());
}

ui::View hairline() {
  return ui::View(MVColor::line)
      .frame(std::nullopt, 1)
      .allowsHitTesting(false)
      .accessibilityHidden();
}

// Behind the column: the tap that opens a folded bar, then the pane.
ui::View unfoldArea(const MVCommunityTopBar& bar) {
  const auto onUnfold = bar.onUnfold;
  // A clear colour needs the content shape to catch taps over its whole area. Hit testing is on
  // only while folded, so an open bar's empty parts do nothing when tapped.
  return ui::View(ui::Color::clear())
      .contentShape(ui::Rectangle())
      .onTapGesture([onUnfold] {
        if (onUnfold) onUnfold();
      })
      .allowsHitTesting(bar.folded)
      .accessibilityHidden();
}

ui::View pane() {
  return ui::View(ui::Color::clear())
      .modifier(chatPane(ui::Rectangle(), MVChatEdge::bottom, MVChatPaneRim::off));
}

// A view of its own so that its environment is read beneath the text-size cap; read in
// MVCommunityTopBar::body, the scale would be the one from above the cap.
struct TopBarBody {
  MVCommunityTopBar bar;

  ui::View body(ui::Context& ctx) const {
    const ui::EnvironmentValues& env = ctx.environment();
    const TopBarSizes sizes = topBarSizes(env, bar.folded);
    std::vector<ui::View> column{topRow(bar, sizes, env)};
    if (!bar.folded && bar.below) column.push_back(*bar.below);
    column.push_back(hairline());
    // The 1 added to restRow is the hairline. Folded, the column is row + 1 high and the blank
    // layer makes up the difference; the strip's height is not held.
    std::vector<ui::View> layers;
    // Folded, the bar keeps its open row's footprint. The layer stands open too, with no
    // height: were it to come and go, the column behind it would stand at another place among
    // the layers and be made anew, fading in rather than folding.
    layers.push_back(ui::View()
                         .frame(std::nullopt, bar.folded ? sizes.restRow + 1 : 0)
                         .allowsHitTesting(false)
                         .accessibilityHidden());
    layers.push_back(ui::VStack({.spacing = 0}, std::move(column))
                         .background(unfoldArea(bar))
                         .background(pane()));
    // The short ease goes with the cross-fade of reduced motion, the spring with the row that
    // changes shape.
    const ui::Animation motion =
        env.reduceMotion ? ui::Animation::easeInOut(0.2) : ui::Animation::spring(0.34, 1, 0);
    return ui::ZStack(ui::Alignment::top(), std::move(layers)).animation(motion, bar.folded);
  }
};

}  // namespace

ui::View MVCommunityTopBar::body(ui::Context&) const {
  return ui::View(TopBarBody{*this})
      .modifier(ui::dynamicTypeSizeUpTo(ui::DynamicTypeSize::accessibility2));
}

}  // namespace MarvaneCommunity
