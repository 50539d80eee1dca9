/*
 * Supplies the parts of a check-in form: a choice tile and its label, a number stepper, two
 * message rows and three text field looks. The tile and the stepper hold no chosen value; a tap
 * raises a local counter, which sets off the haptic tick, and then calls back to the owner. What
 * they show changes when the owner rebuilds them with new values. The field functions wrap a field
 * passed in, stripping its built-in style before adding their own.
 */
#include "agent/kit/sheets/check_in.hpp"

#include <string>

#include "agent/core/string_table.hpp"
#include "agent/kit/challenge/challenge_icon.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/piece_colors.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/flat_card_press.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_field.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// A rounded square on a lip `lip` points deep: the lip below, the face, an inner edge.
ui::View lippedGround(double radius, ui::Color lip, ui::Color face, ui::Color edge, double moved) {
  // `moved` is the depth: the lip is the same shape as the face, drawn first and shifted down by
  // that much, so just its lower rim shows. The shift takes no room in the layout.
  const ui::Shape shape = ui::RoundedRectangle(radius);
  return ui::ZStack({ui::fill(shape, lip).offset(0, moved).accessibilityIdentifier("lip"),
                     ui::fill(shape, face).accessibilityIdentifier("face"),
                     ui::strokeBorder(shape, edge, 2).accessibilityIdentifier("edge")});
}

// The tick follows a change in `taps`, so callers pass a counter that rises with each tap; a value
// that stayed the same would give none.
ui::View tickOn(ui::View view, int taps) {
  return view.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, taps));
}

}  // namespace

// Taps are counted whether or not the tile is selected, so tapping the chosen one ticks again and
// calls the action again. The owner decides what a repeat means.
ui::View MVPickTile::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  const std::function<void()> act = action;
  auto tap = [taps, act] {
    taps.set(taps.get() + 1);
    if (act) act();
  };
  const ui::Color face = selected ? MVColor::brandWash : MVColor::surface;
  ui::View button;
  if (flat) {
    ui::View label = ui::VStack({.spacing = 4}, {content})
                         .frame({.maxWidth = ui::infinity})
                         .padding({.top = 10, .bottom = 9})
                         .contentShape(ui::Rectangle());
    button = ui::Button(label, tap)
                 .buttonStyle(MVFlatCardPress{face, selected ? MVColor::brand : MVColor::line,
                                              !selected, 14});
  } else {
    const ui::Color edge = selected ? MVColor::brand : MVColor::line;
    const ui::Color lip = selected ? MVPalette::brand600 : MVColor::line;
    // The ground is part of the label here, whereas the flat branch hands its colours to the
    // button style.
    ui::View label = ui::VStack({.spacing = 2}, {content})
                         .frame({.maxWidth = ui::infinity})
                         .padding({.top = 10, .bottom = 8})
                         .background(lippedGround(18, lip, face, edge, 3))
                         .contentShape(ui::Rectangle());
    // The plain style: a press gives only the plain feedback, the lip stays where it is.
    button = ui::Button(label, tap).buttonStyle(sheets::plainPress);
  }
  button = tickOn(button, taps.get());
  return selected ? button.accessibilityAddTraits(ui::AccessibilityTrait::selected) : button;
}

// Long words shrink to as little as 0.6 of their size, 13 down to 7.8, to stay on one line. The
// fixed height of 23 holds even then, so labels side by side line up.
ui::View MVPickLabel::body(ui::Context&) const {
  return ui::Text(text)
      .font(mvFont(MVFace::nunitoBlack, 13, ui::TextStyle::footnote))
      .foregroundStyle(selected ? MVColor::ink : MVColor::text3)
      .lineLimit(1)
      .modifier(ui::minimumScaleFactor(0.6))
      .padding(ui::Edges::horizontal(), 2)
      .frame(std::nullopt, 23);
}

// At or past the upper end the text shows that end with a plus. With an upper end of 20, 19 gives
// "19" while 20 and 25 both give "20+", provided the word table leaves the formats as they are.
// `value` itself is not changed.
std::string MVStepper::shownText(ui::Context& ctx) const {
  const bool top = value >= range.upper();
  const long long shown = top ? range.upper() : value;
  const std::string format = kitWord(ctx.environment().get<mvWords>(), top ? "%lld+" : "%lld");
  return MarvaneCore::formatLocalized(format, {std::to_string(shown)});
}

// Both next values are worked out while building, from `range` and the current `value`, and a tap
// just reports the one it holds. If the owner does not pass the new value back in, further taps
// report the same number again. Keeping steps within bounds is left to `range`.
ui::View MVStepper::body(ui::Context& ctx) const {
  static constexpr ui::StateKey<int> kTaps{"taps"};
  auto taps = ctx.state(kTaps, 0);
  const std::function<void(long long)> change = onChange;
  auto button = [&](MVChallengeIcon icon, long long next, const std::string& label) {
    ui::View face =
        ui::View(MVChallengeGlyph{icon, 22, 2.5, MVColor::ink})
            .frame(48, 48)
            .background(lippedGround(16, MVColor::line, MVColor::surface, MVColor::line, 3))
            .contentShape(ui::Rectangle());
    // The action holds copies because it runs after this body has returned. The bottom padding of
    // 3 makes room for the lip, which hangs 3 below the face; change the two together.
    return ui::Button(face,
                      [taps, change, next] {
                        taps.set(taps.get() + 1);
                        if (change) change(next);
                      })
        .buttonStyle(sheets::plainPress)
        .padding(ui::Edges::only(ui::Edge::bottom), 3)
        .accessibilityLabel(label);
  };
  const std::string shown = shownText(ctx);
  // Equal-width digits and the minimum width keep the buttons from shifting as the number changes,
  // say from 9 to 10.
  ui::View number = ui::Text(shown)
                        .font(mvFont(MVFace::fredokaSemiBold, 30, ui::TextStyle::largeTitle))
                        .monospacedDigit()
                        .foregroundStyle(MVColor::text)
                        .frame({.minWidth = 46})
                        .accessibilityValue(shown);
  // One tick covers both buttons, as they share `taps`. The row stays a container, so each button
  // can still be reached and read by its own label.
  return tickOn(ui::HStack({.spacing = 8},
                           {button(MVChallengeIcon::minus, range.fewer(value), fewerLabel), number,
                            button(MVChallengeIcon::plus, range.more(value), moreLabel)}),
                taps.get())
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View MVSlipNote::body(ui::Context&) const {
  const ui::Shape tile = ui::RoundedRectangle(16);
  // Clipped to the same shape as its background, so a face drawn larger than 52 points does not
  // spill over the rounded corners.
  ui::View faceTile = face.frame(52, 52)
                          .background(ui::fill(tile, MVColor::brandTint))
                          .clipShape(tile)
                          .accessibilityIdentifier("face-tile");
  ui::View texts = ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                              {ui::Text(title)
                                   .font(mvFont(MVFace::nunitoBlack, 15, ui::TextStyle::footnote))
                                   .foregroundStyle(MVColor::text),
                               ui::Text(line)
                                   .font(mvFont(MVFace::nunitoBold, 14, ui::TextStyle::footnote))
                                   .foregroundStyle(MVColor::text2)
                                   .lineSpacing(2)})
                       .fixedSize({.horizontal = false, .vertical = true});
  return ui::HStack({.spacing = 12}, {faceTile, texts, ui::Spacer(0)})
      .padding({.top = 12, .leading = 14, .bottom = 12, .trailing = 14})
      .background(ui::fill(ui::RoundedRectangle(20), MVColor::brandWash))
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

// Icon and text are read out as one element, and the full-width frame centres them.
ui::View MVFailedRow::body(ui::Context&) const {
  return ui::HStack(
             {.spacing = 8},
             {ui::View(MVChallengeGlyph{MVChallengeIcon::warning, 18, 2.25, MVColor::coralInk}),
              ui::Text(text)
                  .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::footnote))
                  .foregroundStyle(MVColor::coralInk)})
      .frame({.maxWidth = ui::infinity})
      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

namespace {

// Removes the field's built-in look, so the fill and edge added by the callers are the ones seen.
ui::View plainField(ui::View field) {
  return field.modifier(ui::textFieldStyle(ui::TextFieldStyle::plain));
}

}  // namespace

ui::View mvTextFieldStyle(ui::View field) {
  const ui::Shape shape = ui::RoundedRectangle(14);
  return mvTextStyle(plainField(std::move(field)), MVTextStyle::bodyLarge)
      .foregroundStyle(MVColor::text)
      .padding({.top = 10, .leading = 12, .bottom = 10, .trailing = 12})
      .background(ui::fill(shape, MVColor::sunk).accessibilityIdentifier("field-fill"))
      .overlay(ui::strokeBorder(shape, MVColor::line, 1.5).accessibilityIdentifier("field-edge"));
}

// The edge is present even without focus, in a clear colour. Focus therefore changes a colour and
// not the layout, and the animation can fade it in and out.
ui::View mvFormFieldStyle(ui::View field, bool focused) {
  const ui::Shape shape = ui::RoundedRectangle(16);
  return plainField(std::move(field))
      .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .tint(MVColor::brand)
      .padding(ui::Edges::horizontal(), 16)
      .frame({.minHeight = 48})
      .background(ui::fill(shape, MVColor::sunk).accessibilityIdentifier("field-fill"))
      .overlay(ui::strokeBorder(shape, focused ? MVColor::line : ui::Color::clear(), 1)
                   .accessibilityIdentifier("field-edge"))
      .animation(MVMotion::quick, focused);
}

// Padding comes before the frame, so the 72 includes it: 72 - 14 - 14 leaves at least 44 for the
// text. Top leading alignment starts a short note in the corner instead of the middle.
ui::View mvNoteFieldStyle(ui::View field) {
  const ui::Shape shape = ui::RoundedRectangle(16);
  return plainField(std::move(field))
      .font(mvFont(MVFace::nunitoBold, 16, ui::TextStyle::body))
      .foregroundStyle(MVColor::text)
      .padding({.top = 14, .leading = 16, .bottom = 14, .trailing = 16})
      .frame({.minHeight = 72, .alignment = ui::Alignment::topLeading()})
      .background(ui::fill(shape, MVColor::surface).accessibilityIdentifier("field-fill"))
      .overlay(ui::strokeBorder(shape, MVColor::line, 2).accessibilityIdentifier("field-edge"));
}

}  // namespace MarvaneDesign
