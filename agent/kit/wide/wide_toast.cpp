/*
 * Draws the notice as one row in a capsule: the text and, only when action is set, a divider and a
 * text button that calls onAction. It holds no state; hovering is passed straight to the caller.
 */
#include "agent/kit/wide/wide_toast.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneDesign {

ui::View MVWideToast::body(ui::Context&) const {
  std::vector<ui::View> row{ui::Text(text)
                                .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::callout))
                                .foregroundStyle(MVColor::text)
                                .lineLimit(2)
                                .fixedSize({.horizontal = false, .vertical = true})};
  if (action) {
    row.push_back(ui::fill(ui::Rectangle(), MVColor::brand.opacity(0.5))
                      .frame(1, 18)
                      .accessibilityHidden()
                      .accessibilityIdentifier("toastDivider"));
    ui::View label = mvLineBox(ui::Text(*action), {.face = faceName(MVFace::nunitoBlack),
                                                   .size = 14,
                                                   .relativeTo = ui::TextStyle::callout})
                         .foregroundStyle(MVColor::ink)
                         .contentShape(ui::Rectangle());
    // This style returns the label as it is, so the button adds no look of its own to the capsule.
    row.push_back(ui::Button(label, onAction).buttonStyle([](const ui::ButtonConfiguration& c) {
      return c.label;
    }));
  }
  const auto capsule = ui::Capsule();
  // Copied so that the lambda keeps the callback itself rather than a pointer to this view, which
  // may be gone by then.
  const auto hover = onHover;
  return ui::HStack({.spacing = 12}, std::move(row))
      .padding(ui::Edges::horizontal(), 18)
      .frame({.minHeight = 44})
      .background(ui::fill(capsule, MVColor::brandTint))
      .overlay(ui::strokeBorder(capsule, MVColor::brand, 2).allowsHitTesting(false))
      .shadow(ui::Color::black().opacity(0.18), 14, 0, 6)
      .onHover([hover](bool over) {
        // Calling an empty std::function throws, and onHover is empty by default.
        if (hover) hover(over);
      })
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneDesign
