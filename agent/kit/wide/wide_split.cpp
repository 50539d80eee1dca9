/*
 * Arranges a list and a detail either as two panes or as one, and supplies the pieces that go
 * around them. The split reads the page width from the environment and leaves navigation to the
 * caller: it holds no record of which pane is open. The empty detail is an ordinary view to pass
 * as the detail, and the selected look is a function wrapped around a finished row. The top row
 * joins the wordmark to whatever view the caller gives it.
 */
#include "agent/kit/wide/wide_split.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/page_layout.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"

namespace MarvaneDesign {

namespace {

ui::View topFilling(ui::View v) {
  return v.frame(
      {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

}  // namespace

ui::View MVWideSplit::body(ui::Context& ctx) const {
  const bool compact = ctx.environment().get<mvPageWidth>() == MVPageWidth::compact;
  // A single pane needs both a compact page and a value in showsDetail; the first test asks
  // whether there is a value, the second reads it. Left unset, both panes show even on a compact
  // page, and on wider pages the value has no effect.
  if (showsDetail && compact) return topFilling(*showsDetail ? detail : list);
  // The list is first held to its width, then stretched to the full height, so the pane's ground
  // reaches the bottom under a short list. With a 300 list on a 1000-point page the detail gets
  // 699, after the 1-point divider.
  return ui::HStack({.spacing = 0},
                    {list.frame(listWidth, std::nullopt)
                         .frame({.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
                         .background(ui::View(MVColor::paneFill)),
                     ui::fill(ui::Rectangle(), MVColor::line)
                         .frame({.minWidth = 1, .maxWidth = 1, .maxHeight = ui::infinity})
                         .accessibilityHidden()
                         .accessibilityIdentifier("splitDivider"),
                     topFilling(detail)});
}

ui::View MVWideEmptyDetail::body(ui::Context&) const {
  std::vector<ui::View> stack{ui::Symbol(systemImage)
                                  .font(mvSystemFont(28, ui::FontWeight::semibold))
                                  .foregroundStyle(MVColor::ink.opacity(0.6))
                                  .frame(64, 64)
                                  .background(ui::fill(ui::Circle(), MVColor::brandTint))
                                  .accessibilityHidden(),
                              mvTextStyle(ui::Text(title), MVTextStyle::subtitle)
                                  .foregroundStyle(MVColor::text)
                                  .multilineTextAlignment(ui::TextAlignment::center)};
  if (line)
    stack.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text3)
                        .multilineTextAlignment(ui::TextAlignment::center));
  // A label without an action, or an action without a label, draws no button.
  if (button && action)
    stack.push_back(
        ui::Button(ui::Text(*button), action)
            .buttonStyle(mv(MVButtonVariant::secondary, MVButtonStyle::Size::small, false))
            .padding(ui::Edges::only(ui::Edge::top), 8));
  // The content is capped at 720 points, then the outer frame fills the pane. Containing the
  // children keeps the button reachable as an element of its own.
  return ui::VStack({.spacing = 8}, std::move(stack))
      .padding(24)
      .frame({.maxWidth = 720})
      .frame({.maxWidth = ui::infinity, .maxHeight = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View mvWideSplitSelected(ui::View row, bool selected) {
  if (!selected) return row;
  // The wash is a background, so selecting a row changes neither its size nor the position of its
  // neighbours.
  return row
      .background(ui::fill(ui::RoundedRectangle(12), MVColor::brandTint)
                      .padding(ui::Edges::horizontal(), 4)
                      .accessibilityIdentifier("selectedWash"))
      .accessibilityAddTraits(ui::AccessibilityTrait::selected);
}

ui::View MVWideWordmark::body(ui::Context&) const {
  // The product's name is a mark, not a word of the interface: never translated, and in
  // the same face for every language.
  return ui::Text("Marvane")
      .font(mvFont(MVFace::fredokaSemiBold, 20, ui::TextStyle::title3))
      .foregroundStyle(MVColor::ink)
      .fixedSize();
}

ui::View MVWideTopRow::body(ui::Context&) const {
  // The gap between the wordmark and the trailing view is at least 48 points: the spacer's 16 plus
  // the stack's 16 on either side. The wordmark has a fixed size, so a long trailing view is what
  // has to give way.
  return ui::HStack({.spacing = 16}, {ui::View(MVWideWordmark{}), ui::Spacer(16), trailing})
      .padding({.top = 24, .leading = 32, .bottom = 8, .trailing = 32});
}

}  // namespace MarvaneDesign
