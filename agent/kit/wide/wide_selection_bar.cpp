/*
 * Lays out one row: a text column that takes the spare width, then a cancel button and an action
 * button, all on a tinted rounded box with a border and shadow. The body reads neither state nor
 * environment, so what is drawn follows from the caller's fields alone. Presses go straight to the
 * caller's two callbacks, and the bar does not hide itself afterwards.
 */
#include "agent/kit/wide/wide_selection_bar.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/kit/wide/wide_page_header.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/keyboard.hpp"

namespace MarvaneDesign {

ui::View MVWideSelectionBar::body(ui::Context&) const {
  std::vector<ui::View> words{mvLineBox(ui::Text(title), {.face = faceName(MVFace::nunitoBlack),
                                                          .size = 14,
                                                          .relativeTo = ui::TextStyle::callout})
                                  .foregroundStyle(MVColor::text)
                                  .lineLimit(std::nullopt)};
  // Pushed only when present, so a bar without a note has no empty second row and no 1-point gap.
  // The title may wrap freely, while the note stops at two lines.
  if (note)
    words.push_back(mvLineBox(ui::Text(*note), {.face = faceName(MVFace::nunitoBold),
                                                .size = 12,
                                                .relativeTo = ui::TextStyle::footnote})
                        .foregroundStyle(MVColor::text2)
                        .lineLimit(2)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // Padding and height come before the fill and the content shape, so the capsule covers the
  // 16-point sides and the full 34 points rather than hugging the letters.
  ui::View actionFace = mvLineBox(ui::Text(action), {.face = faceName(MVFace::nunitoBlack),
                                                     .size = 14,
                                                     .relativeTo = ui::TextStyle::callout})
                            .foregroundStyle(MVColor::onBrand)
                            .padding({.leading = 16, .trailing = 16})
                            .frame(std::nullopt, 34)
                            .background(ui::fill(ui::Capsule(), MVColor::brand))
                            .contentShape(ui::Capsule());
  // One shape serves fill and border, so their corners coincide. The border lies over the buttons
  // and must let presses through.
  const ui::Shape box = ui::RoundedRectangle(16);
  return ui::HStack({.spacing = 12},
                    {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
                                std::move(words))
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     ui::Button(ui::Text(cancel), onCancel)
                         .buttonStyle(MVWideQuietButtonStyle{})
                         .modifier(ui::keyboardShortcut(ui::cancelActionKey())),
                     ui::Button(actionFace, onAction)
                         .buttonStyle(mvWidePlain)
                         .disabled(!enabled)
                         .opacity(enabled ? 1 : 0.5)})
      .padding({.top = 10, .leading = 18, .bottom = 10, .trailing = 10})
      .background(ui::fill(box, MVColor::brandTint))
      .overlay(ui::strokeBorder(box, MVColor::brand, 2).allowsHitTesting(false))
      .shadow(ui::Color::black().opacity(0.18), 14, 0, 6)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

}  // namespace MarvaneDesign
