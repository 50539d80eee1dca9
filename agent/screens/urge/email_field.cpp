/*
 * Stacks a label, a bordered input box and an optional error line. One focus state ties them
 * together: onAppear sets it, the text field is bound to it, and the border takes its colour from
 * it on each build. The typed text stays in the caller's binding, and Return is passed on through
 * onSend.
 */
#include "agent/screens/urge/email_field.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"

namespace MarvaneUrge {

using namespace MarvaneDesign;

namespace {

constexpr double kEmailRadius = 16;
constexpr double kEmailMinHeight = 52;

// An error outranks focus, so a focused field with an error keeps the alert colour. The result is
// a reference, so whatever colour is returned here must outlive the call; a temporary would
// dangle.
const ui::Color& emailBorder(const MVEmailField& f, bool focused) {
  if (f.error) return MVColor::alert;
  return focused ? MVColor::brand : MVColor::line;
}

ui::View emailBox(const MVEmailField& f, const ui::State<bool>& focused) {
  // The fill and the border share this shape, so their corners coincide. The border lies over the
  // field and therefore takes no pointers, or it could catch presses meant for the text.
  const ui::Shape shape = ui::RoundedRectangle(kEmailRadius);
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 8},
                    {ui::Symbol("envelope")
                         .font(mvSystemFont(16, ui::FontWeight::semibold))
                         .foregroundStyle(MVColor::text3)
                         .accessibilityHidden(),
                     ui::TextField(f.label, f.text)
                         .modifier(ui::textFieldStyle(ui::TextFieldStyle::plain))
                         .modifier(ui::focused(focused.binding()))
                         .modifier(ui::onSubmit([onSend = f.onSend] {
                           // Return does nothing when no handler was given; calling an empty
                           // std::function would throw.
                           if (onSend) onSend();
                         }))
                         .font(mvFont(MVFace::nunitoBlack, 17, ui::TextStyle::body))
                         .foregroundStyle(MVColor::text)
                         .lineLimit(1)
                         .accessibilityLabel(f.label)})
      .padding(ui::Edges::horizontal(), 14)
      .frame({.minHeight = kEmailMinHeight})
      .background(ui::fill(shape, MVColor::surface))
      .overlay(ui::strokeBorder(shape, emailBorder(f, focused.get()), 2)
                   .accessibilityIdentifier("email.border")
                   .allowsHitTesting(false));
}

}  // namespace

ui::View MVEmailField::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<bool> kFocused{"focused"};
  auto focused = ctx.state(kFocused, false);
  // The visible label is hidden from accessibility because the text field already speaks the same
  // words.
  std::vector<ui::View> rows{ui::Text(label)
                                 .font(mvFont(MVFace::nunitoExtraBold, 13, ui::TextStyle::footnote))
                                 .foregroundStyle(MVColor::text3)
                                 .accessibilityHidden(),
                             emailBox(*this, focused)};
  // Presence is what counts here: an error holding an empty string still adds its row.
  if (error)
    rows.push_back(ui::Text(*error)
                       .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                       .lineSpacing(2)
                       .foregroundStyle(MVColor::alert)
                       .lineLimit(std::nullopt)
                       .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently)
                       .accessibilityIdentifier("email.error"));
  // The callback runs after the body has returned, so it holds its own copy of the state handle.
  return ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 6},
                    std::move(rows))
      .modifier(ui::onAppear([focused] { focused.set(true); }));
}

}  // namespace MarvaneUrge
