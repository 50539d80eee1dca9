/*
 * Stacks a name, a plain text field and, when given, a counter line. Typing goes through the
 * caller's binding, while a focus state kept in the context drives both the keyboard and the
 * border colour, so the two change together.
 */
#include "agent/screens/challenge_page/named_field.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneChallengePage {

using namespace MarvaneDesign;

namespace {

constexpr double kNamedFieldRadius = 16;

}  // namespace

ui::View MVNamedField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  auto focused = ctx.state(kFocused, false);
  // Background and border share this shape, so their corners match.
  const ui::Shape shape = ui::RoundedRectangle(kNamedFieldRadius);
  std::vector<ui::View> parts{
      ui::Text(label)
          .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
          .foregroundStyle(MVColor::text3),
      ui::TextField(hint, text)
          .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
          .modifier(ui::focused(focused.binding()))
          .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::body))
          .foregroundStyle(MVColor::text)
          .padding(ui::Edges::horizontal(), 14)
          .frame({.minHeight = 52})
          .background(ui::fill(shape, MVColor::surface))
          .overlay(ui::strokeBorder(shape, focused.get() ? MVColor::brand : MVColor::line, 2))
          .accessibilityLabel(label)};
  // No count means no line, but a count holding an empty string still adds one, with its spacing.
  if (count)
    parts.push_back(ui::Text(*count)
                        .font(mvFont(MVFace::nunitoExtraBold, 12, ui::TextStyle::caption))
                        .foregroundStyle(MVColor::text3)
                        .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::trailing()}));
  // Copied so that the callback below captures values and not this field, which may be gone by the
  // time the view appears.
  const bool takeFocus = focusOnAppear;
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                    std::move(parts))
      .modifier(ui::onAppear([focused, takeFocus] {
        if (takeFocus) focused.set(true);
      }));
}

}  // namespace MarvaneChallengePage
