/*
 * Draws a key-shaped button with a popover, both driven by one open flag in the view's state. A
 * click flips the flag, the popover is bound to the same flag, and the key's edge takes the brand
 * colour while it is set. The value shown is whatever text the caller passes, so a choice made in
 * the picker appears only when the caller draws the button again with new text.
 */
#include "agent/kit/wide/wide_value_button.hpp"

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

ui::View MVWideValueButton::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kOpen{"open"};
  auto open = ctx.state(kOpen, false);
  const bool shown = open.get();
  ui::View words = mvLineBox(ui::Text(text), {.face = faceName(MVFace::nunitoExtraBold),
                                              .size = 15,
                                              .relativeTo = ui::TextStyle::body})
                       .foregroundStyle(MVColor::text)
                       .lineLimit(1)
                       .modifier(ui::minimumScaleFactor(0.8));
  // Filling widens the words, which pushes the chevron to the trailing edge; otherwise they keep
  // their own width.
  words = fill ? words.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})
               : words.frame({.alignment = ui::Alignment::leading()});
  const ui::Shape key = ui::RoundedRectangle(14);
  const ui::Color& edge = shown ? MVColor::brand : MVColor::line;
  // The bottom padding of 3 matches the lip's depth, so the key takes 44 + 3 = 47 points of
  // height, and the content shape, set after it, covers all 47.
  ui::View face = ui::HStack({.spacing = 9}, {ui::Symbol(systemImage)
                                                  .font(mvSystemFont(16, ui::FontWeight::semibold))
                                                  .foregroundStyle(MVColor::ink)
                                                  .accessibilityHidden(),
                                              words,
                                              ui::Symbol("chevron.down")
                                                  .font(mvSystemFont(10, ui::FontWeight::heavy))
                                                  .foregroundStyle(MVColor::text3)
                                                  .accessibilityHidden()})
                      .padding({.leading = 14, .trailing = 12})
                      .frame(std::nullopt, 44)
                      .background(ui::View(LipShape{.shape = key,
                                                    .face = MVColor::surface,
                                                    .lip = edge,
                                                    .border = edge,
                                                    .borderWidth = 2,
                                                    .depth = 3,
                                                    .pressed = false}))
                      .padding({.bottom = 3})
                      .contentShape(key);
  // The flag is read at the click, not taken from shown, which holds the value from the last draw.
  // Ignoring the children hides their text from assistive tools, so the label and the button trait
  // are given explicitly.
  return ui::Button(face, [open] { open.set(!open.get()); })
      .buttonStyle(mvWidePlain)
      .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
      .accessibilityLabel(label)
      .accessibilityAddTraits(ui::AccessibilityTrait::button)
      .modifier(ui::popover(open.binding(), picker.padding(12)));
}

}  // namespace MarvaneDesign
