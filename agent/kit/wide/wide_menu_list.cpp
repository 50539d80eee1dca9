/*
 * Draws a scrolling menu panel and the heads, rows and dividers that callers put in it. The list
 * hands one column to its layout twice: a hidden copy that is measured and a visible copy inside a
 * scroll view that takes the measured size. A row keeps just its own hover flag, while picked and
 * lit come from its owner, so a click runs the action and the check mark moves when the owner
 * builds the row again.
 */
#include "agent/kit/wide/wide_menu_list.hpp"

#include <algorithm>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/layout.hpp"
#include "agent/ui/scrolling.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneDesign {

namespace {

// Sizes the panel to its column's own height, up to 520 points and the height offered, and
// shows the column in a scroll view of that size. The first child is the column itself,
// hidden, measured only.
struct MenuPanelLayout final : ui::Layout {
  // The smallest of three heights wins. A 300-point column gives 300, a 700-point column gives
  // 520, and either one gives 200 when only 200 is offered.
  ui::Size sizeThatFits(ui::ProposedSize proposal,
                        const ui::LayoutSubviews& subviews) const override {
    // The unset height asks the column how tall it wants to be at the panel's width. Index 0 is
    // the hidden copy and index 1 the scroll view, so the order in which body passes them must
    // stay.
    const double wanted = subviews[0].sizeThatFits({MVWideMenuMetrics::width, std::nullopt}).height;
    double height = std::min(wanted, MVWideMenuMetrics::maxHeight);
    // With no height offered, the 520-point limit alone applies.
    if (proposal.height) height = std::min(height, *proposal.height);
    return {MVWideMenuMetrics::width, height};
  }
  void placeSubviews(ui::Rect bounds, ui::ProposedSize,
                     const ui::LayoutSubviews& subviews) const override {
    // The hidden copy has done its work once it is measured, so it is placed with no height while
    // the scroll view gets the full bounds.
    subviews[0].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize::exactly({bounds.width, 0}));
    subviews[1].place({bounds.x, bounds.y}, ui::UnitPoint::topLeading(),
                      ui::ProposedSize::exactly(bounds.size()));
  }
};

}  // namespace

ui::View MVWideMenuList::body(ui::Context&) const {
  // Equal least and greatest widths pin the column to 392 points. The padding lies inside that,
  // which leaves 392 - 2 * 6 = 380 for the content. Using one view for both copies keeps the
  // measured height true to what is shown.
  const ui::View column =
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, content)
          .padding({.top = 4, .leading = 6, .bottom = 6, .trailing = 6})
          .frame({.minWidth = MVWideMenuMetrics::width,
                  .maxWidth = MVWideMenuMetrics::width,
                  .alignment = ui::Alignment::leading()});
  // The hidden copy takes no hits, so pointer events are left to the column in the scroll view.
  return ui::LayoutView(MenuPanelLayout{}, {column.hidden().allowsHitTesting(false),
                                            ui::ScrollView(column).modifier(ui::scrollIndicators(
                                                ui::ScrollIndicatorVisibility::visible))})
      .background(ui::View(MVColor::surface));
}

ui::View MVWideMenuHead::body(ui::Context&) const {
  std::vector<ui::View> parts{mvLineBox(ui::Text(platform::text::uppercased(title)),
                                        {.face = faceName(MVFace::nunitoBlack),
                                         .size = 11,
                                         .relativeTo = ui::TextStyle::caption2})
                                  .tracking(0.88)
                                  .foregroundStyle(MVColor::text3)
                                  .accessibilityAddTraits(ui::AccessibilityTrait::header),
                              ui::Spacer(8)};
  // The link needs both its text and a handler. An empty std::function tests false, so text
  // without a handler draws no button that would do nothing.
  if (link && onLink)
    parts.push_back(ui::Button(mvLineBox(ui::Text(*link), {.face = faceName(MVFace::nunitoBlack),
                                                           .size = 12,
                                                           .relativeTo = ui::TextStyle::caption})
                                   .foregroundStyle(MVColor::ink),
                               onLink)
                        .buttonStyle(mvWidePlain));
  // Equal limits keep the head 26 points high with or without a link. The words sit at its bottom,
  // 4 points up, and the link shares the title's baseline although its type is larger.
  return ui::HStack({.alignment = ui::VerticalAlignment::lastTextBaseline()}, std::move(parts))
      .padding({.leading = 12, .bottom = 4, .trailing = 12})
      .frame({.minHeight = 26, .maxHeight = 26, .alignment = ui::Alignment::bottom()});
}

ui::View MVWideMenuRow::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kHovering{"hovering"};
  auto hovering = ctx.state(kHovering, false);
  std::vector<ui::View> words{mvLineBox(ui::Text(title), {.face = faceName(MVFace::nunitoBlack),
                                                          .size = 14,
                                                          .relativeTo = ui::TextStyle::subheadline})
                                  .foregroundStyle(picked ? MVColor::ink : MVColor::text)
                                  .lineLimit(1)};
  // An empty string counts as no second line, so the title stays centred against the lead with no
  // blank line under it.
  if (line && !line->empty())
    words.push_back(mvLineBox(ui::Text(*line), {.face = faceName(MVFace::nunitoExtraBold),
                                                .size = 12.5,
                                                .relativeTo = ui::TextStyle::caption})
                        .foregroundStyle(picked ? MVColor::text2 : MVColor::text3)
                        .lineLimit(1));
  // The words take all the spare width, which pushes the check mark to the far end and stretches
  // the button up to the trailing slot.
  std::vector<ui::View> label{
      lead.frame(30, 30),
      ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 0}, std::move(words))
          .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})};
  if (picked)
    label.push_back(ui::Symbol("checkmark")
                        .font(mvSystemFont(13, ui::FontWeight::heavy))
                        .foregroundStyle(MVColor::ink));
  // The rectangular content shape makes the gaps between lead, words and check mark clickable too.
  ui::View button =
      ui::Button(ui::HStack({.spacing = 11}, std::move(label)).contentShape(ui::Rectangle()),
                 action)
          .buttonStyle(mvWidePlain);
  // Tells accessibility what the check mark and the tint show by sight.
  if (picked) button = button.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  // Picked comes first, so a picked row keeps its tint under the pointer. Otherwise lit and hover
  // give the same fill.
  const ui::Color fill = picked                    ? MVColor::brandTint
                         : (lit || hovering.get()) ? MVColor::text.opacity(0.06)
                                                   : ui::Color::clear();
  // The trailing view stands beside the button, so clicking it does not run the row's action.
  // Hover is watched on the whole row, so the fill stays while the pointer crosses from the button
  // to the trailing view. The animation is tied to the hover flag.
  return ui::HStack({.spacing = 11}, {button, trail})
      .padding({.leading = 10, .trailing = 12})
      .frame({.minHeight = 50})
      .background(ui::fill(ui::RoundedRectangle(10), fill))
      .onHover([hovering](bool inside) { hovering.set(inside); })
      .animation(MVMotion::snapSpring, hovering.get());
}

// The padding is part of the divider, so it takes 6 + 1 + 6 = 13 points of the column's height.
ui::View MVWideMenuDivider() {
  return ui::fill(ui::Rectangle(), MVColor::line)
      .frame(std::nullopt, 1)
      .padding({.top = 6, .leading = 8, .bottom = 6, .trailing = 8})
      .accessibilityHidden();
}

}  // namespace MarvaneDesign
