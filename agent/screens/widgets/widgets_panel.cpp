/*
 * Stacks a row of selectable tiles, a caption, an action and a foot on a rounded surface. The
 * panel does not change its own selection: a tap passes the tile's kind to onSelect, and the
 * highlight moves once the owner supplies a new selected value. The kinds of action and foot
 * choose between a pressable control and plain text, and both controls report through onAction.
 */
#include "agent/screens/widgets/widgets_panel.hpp"

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/widget_page_colors.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneWidgets {

using namespace MarvaneDesign;

namespace {

constexpr double kPanelRadius = 32;
// A minimum, like the other heights of caption, notice and foot here: short text keeps the panel
// from shrinking, and larger text may still grow.
constexpr double kPanelCaptionHeight = 40;
constexpr double kPanelAddedHeight = 54;
constexpr double kPanelFootHeight = 38;
constexpr double kPanelFootShrink = 0.8;

ui::View panelTiles(const MVWidgetsPanel& panel) {
  std::vector<ui::View> row;
  for (const MVWidgetTile& tile : panel.tiles) {
    // Spacers go only between tiles, so the first and last sit at the edges and the rest share the
    // free width evenly; five tiles get four spacers.
    if (!row.empty()) row.push_back(ui::Spacer(0));
    row.push_back(ui::View(MVWidgetTileView{.tile = tile,
                                            .on = tile.kind == panel.selected,
                                            .stage = panel.stage,
                                            .onTap =
                                                [select = panel.onSelect, kind = tile.kind] {
                                                  if (select) select(kind);
                                                }})
                      .id(std::string(tile.id())));
  }
  return ui::HStack({.alignment = ui::VerticalAlignment::bottom(), .spacing = 0}, std::move(row))
      .frame({.maxWidth = ui::infinity,
              .minHeight = MVWidgetsPanel::kRowHeight,
              .maxHeight = MVWidgetsPanel::kRowHeight,
              .alignment = ui::Alignment::bottom()});
}

ui::View panelCaption(const MVWidgetsPanel& panel) {
  return ui::Text(MVWidgetsPanel::captionText(panel.caption, panel.captionName))
      .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text2)
      .multilineTextAlignment(ui::TextAlignment::center)
      .lineSpacing(2)
      .fixedSize({.horizontal = false, .vertical = true})
      .padding(ui::Edges::horizontal(), 4)
      .frame({.maxWidth = ui::infinity, .minHeight = kPanelCaptionHeight});
}

ui::View panelAction(const MVWidgetsPanel& panel) {
  // The glyph is used only in this branch; the notice below draws its own check mark and cannot be
  // pressed.
  if (panel.action.kind == MVWidgetsAction::Kind::button)
    return ui::Button(ui::HStack({.spacing = 8}, {ui::Symbol(panel.action.glyph)
                                                      .font(mvSystemFont(17, ui::FontWeight::bold))
                                                      .accessibilityHidden(true),
                                                  ui::Text(panel.action.text)}),
                      [act = panel.onAction] {
                        if (act) act();
                      })
        .buttonStyle(MVButtonStyle::primary());
  return ui::HStack({.spacing = 8},
                    {ui::Symbol("checkmark")
                         .font(mvSystemFont(18, ui::FontWeight::black))
                         .accessibilityHidden(true),
                     ui::Text(panel.action.text)
                         .font(mvFont(MVFace::nunitoBlack, 16, ui::TextStyle::headline))
                         .multilineTextAlignment(ui::TextAlignment::center)
                         .lineLimit(2)})
      .foregroundStyle(MVColor::leafInk)
      .padding(ui::Edges::horizontal(), 14)
      .frame({.maxWidth = ui::infinity, .minHeight = kPanelAddedHeight})
      .background(ui::fill(ui::RoundedRectangle(16), MVColor::leafTint)
                      .accessibilityIdentifier("panel.added"))
      .padding({.bottom = 4})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View panelFoot(const MVWidgetsPanel& panel) {
  if (panel.foot.kind == MVWidgetsFoot::Kind::line)
    return ui::Text(panel.foot.text)
        .font(mvFont(MVFace::nunitoBold, 13, ui::TextStyle::footnote))
        .foregroundStyle(MVColor::text3)
        .multilineTextAlignment(ui::TextAlignment::center)
        .lineLimit(2)
        .modifier(ui::minimumScaleFactor(kPanelFootShrink))
        .frame({.maxWidth = ui::infinity, .minHeight = kPanelFootHeight});
  return ui::Button(ui::Text(panel.foot.text)
                        .font(mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline))
                        .foregroundStyle(MVColor::ink)
                        .lineLimit(1)
                        .padding(ui::Edges::horizontal(), 16)
                        .frame({.minHeight = kPanelFootHeight}),
                    [act = panel.onAction] {
                      if (act) act();
                    })
      .buttonStyle(MVIconButtonStyle{})
      .frame({.maxWidth = ui::infinity});
}

}  // namespace

// Splits the caption into up to three runs: text before the name, the name in a heavier font and
// stronger colour, and text after it. For "Meet Duvaz now" and "Duvaz" the match is at 5, so the
// runs are "Meet ", "Duvaz" and " now". The match is exact, case included.
ui::AttributedText MVWidgetsPanel::captionText(const std::string& caption,
                                               const std::string& name) {
  ui::AttributedText text;
  // Searching for an empty string succeeds at 0, which would add an empty styled run; treating it
  // as not found leaves the caption plain.
  const std::size_t at = name.empty() ? std::string::npos : caption.find(name);
  if (at == std::string::npos) return text.append(caption);
  if (at > 0) text.append(caption.substr(0, at));
  text.append(name, {.font = mvFont(MVFace::nunitoBlack, 14, ui::TextStyle::subheadline),
                     .color = MVColor::text});
  // Skipped when the name ends the caption, so no empty run is added.
  if (at + name.size() < caption.size()) text.append(caption.substr(at + name.size()));
  return text;
}

ui::View MVWidgetsPanel::body(ui::Context&) const {
  return ui::VStack({.spacing = 8},
                    {panelTiles(*this), panelCaption(*this),
                     ui::VStack({.spacing = 0}, {panelAction(*this), panelFoot(*this)})})
      .padding({.top = 8, .leading = 14, .bottom = 8, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(kPanelRadius), MVColor::surface)
                      .accessibilityIdentifier("panel.surface"))
      .shadow(MVWidgetPageColor::panelShadow.opacity(0.22), 18, 0, 6)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected));
}

}  // namespace MarvaneWidgets
