/*
 * Builds the kit's text entry in two layers. The search box assembles a row of magnifier, field
 * and trailing piece, then hands it to the chrome function, which adds font, colours, minimum
 * height and border. Focus lives in view state bound to the field, so the border follows it and a
 * focus request can set it.
 */
#include "agent/kit/wide/wide_field.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/wide/wide_keycap.hpp"
#include "agent/kit/wide/wide_plain_style.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneDesign {

ui::View mvWideFieldChrome(ui::View content, bool focused, double minHeight) {
  // One shape serves fill and border, so their corners coincide. Focus changes the border's colour
  // but not its width of 2.
  const ui::Shape box = ui::RoundedRectangle(16);
  return content.modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
      .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .tint(MVColor::brand)
      .padding({.leading = 16, .trailing = 16})
      .frame({.minHeight = minHeight})
      .background(ui::fill(box, MVColor::surface))
      .overlay(ui::strokeBorder(box, focused ? MVColor::brand : MVColor::line, 2)
                   .allowsHitTesting(false))  // clicks reach the field under the border
      .animation(MVMotion::snapSpring, focused);
}

ui::View MVWideSearchField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  auto focused = ctx.state(kFocused, false);
  // The closures below capture this copy of the binding, so they hold no pointer to the struct.
  const ui::Binding<std::string> binding = text;
  const std::string now = binding.get();

  ui::View field = ui::TextField(placeholder, binding)
                       .accessibilityLabel(label)
                       .modifier(ui::focused(focused.binding()));
  if (onSubmit) field = field.modifier(ui::onSubmit(onSubmit));

  // The field takes all spare width, which keeps the clear button or keycap at the trailing end.
  std::vector<ui::View> parts{
      ui::Symbol("magnifyingglass")
          .font(mvSystemFont(14, ui::FontWeight::bold))
          .foregroundStyle(MVColor::text3)
          .accessibilityHidden(),
      field.frame({.maxWidth = ui::infinity}).contentShape(ui::Rectangle())};
  // Text wins over the hint: the keycap shows only while the field is empty and keys are given.
  if (!now.empty()) {
    parts.push_back(ui::Button(ui::Symbol("xmark.circle.fill").foregroundStyle(MVColor::text3),
                               [binding] { binding.set(""); })
                        .buttonStyle(mvWidePlain)
                        .accessibilityLabel(clearLabel));
  } else if (keys) {
    parts.push_back(ui::View(MVWideKeycap(*keys, MVWideKeycap::Ground::page)));
  }
  return mvWideFieldChrome(ui::HStack({.spacing = 8}, std::move(parts)), focused.get(), height)
      .modifier(ui::onKeyPress([binding](const ui::KeyPress& press) {
        // Reads the text at the time of the press, not the value drawn. Returning false leaves the
        // key to other handlers.
        if (press.key != "Escape" || !takesEscape(binding.get())) return false;
        binding.set("");
        return true;
      }))
      .modifier(ui::onChange(focusRequest, [focused](int, int) { focused.set(true); }));
}

}  // namespace MarvaneDesign
