/*
 * Builds the views for changing a value by steps, choosing one of several answers, following a
 * numbered step and picking a capsule. None of them stores what the user chose: a press runs the
 * caller's closure, and the new value or selection shows when the caller builds the control again.
 * The list answer and the capsule share one helper for announcing a selection, and the two stepper
 * keys share another for their look and blocking.
 */
#include "agent/screens/settings/setting_rows.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "agent/kit/sheets/plain_press.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace MarvaneDesign {

namespace {

// The enabled flag does two jobs: it picks the symbol's colour and, through disabled, keeps a
// press from running the action. The label is what assistive technology reads, since the key shows
// only a symbol.
ui::View stepperKey(const char* symbol, bool enabled, const std::string& label,
                    const std::function<void()>& action) {
  return ui::Button(ui::Symbol(symbol)
                        .font(ui::Font::system(17, ui::FontWeight::heavy))
                        .foregroundStyle(enabled ? MVColor::ink : MVColor::disabled)
                        .frame(44, 44)
                        .background(ui::fill(ui::Circle(), MVColor::wash)),
                    action)
      .buttonStyle(sheets::plainPress)
      .disabled(!enabled)
      .accessibilityLabel(label);
}

ui::View choiceMark(bool selected) {
  return ui::Symbol(selected ? "largecircle.fill.circle" : "circle")
      .font(ui::Font::system(22, ui::FontWeight::semibold))
      .foregroundStyle(selected ? MVColor::brand : MVColor::line)
      .accessibilityHidden();
}

// The predicate lets feedback through only on a change from false to true. When a choice moves
// from one row to another, the old row goes true to false and stays silent, so the user feels one
// tick instead of two.
ui::View selectedOnce(ui::View v, bool selected) {
  if (selected) v = v.accessibilityAddTraits(ui::AccessibilityTrait::selected);
  return v.modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, selected,
                                        [](bool was, bool now) { return !was && now; }));
}

}  // namespace

// Resting is folded into both flags here, so the getters and the keys in body give the same
// answer: with canLess true and rests true, canLess() returns false and the minus key is disabled.
// The caller's original flags are not kept; a row that stops resting has to be built anew.
MVStepperRow::MVStepperRow(std::string title, std::string value, bool canLess, bool canMore,
                           bool rests, std::string lessLabel, std::string moreLabel,
                           std::function<void()> onLess, std::function<void()> onMore)
    : title_(std::move(title)),
      value_(std::move(value)),
      canLess_(canLess && !rests),
      canMore_(canMore && !rests),
      rests_(rests),
      lessLabel_(std::move(lessLabel)),
      moreLabel_(std::move(moreLabel)),
      onLess_(std::move(onLess)),
      onMore_(std::move(onMore)) {}

// The animation and the haptic are both keyed to the value text, not to the key presses. A press
// that leaves the text as it was therefore gives neither, while a change from elsewhere gives
// both. The minimum width of 64 keeps the keys in place while the number gains or loses a digit,
// as from 5 to 10, and the monospaced digits keep it from jittering.
ui::View MVStepperRow::body(ui::Context&) const {
  const ui::Color ink = rests_ ? MVColor::text3 : MVColor::text;
  return ui::HStack({.alignment = ui::VerticalAlignment::center(), .spacing = 12},
                    {mvTextStyle(ui::Text(title_), MVTextStyle::subtitle)
                         .foregroundStyle(ink)
                         .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     stepperKey("minus", canLess_, lessLabel_, onLess_),
                     ui::Text(value_)
                         .font(mvFont(MVFace::fredokaSemiBold, 22, ui::TextStyle::largeTitle))
                         .monospacedDigit()
                         .foregroundStyle(ink)
                         .modifier(ui::numericTextTransition(ui::NumericDirection::countingUp))
                         .animation(MVMotion::quick, value_)
                         .frame({.minWidth = 64}),
                     stepperKey("plus", canMore_, moreLabel_, onMore_)})
      .frame({.minHeight = 56})
      .accessibilityElement(ui::AccessibilityChildBehavior::contain)
      .modifier(ui::sensoryFeedback(ui::HapticFeedback::selection, value_));
}

// The glyph and the round mark are hidden from accessibility, so the row is read by its two texts
// and the selection is told by the trait that selectedOnce adds. The rectangular content shape
// makes the empty space between the texts and the mark part of the button.
ui::View MVOptionRow::body(ui::Context&) const {
  ui::View label =
      ui::HStack(
          {.alignment = ui::VerticalAlignment::center(), .spacing = 16},
          {ui::Symbol(glyph)
               .font(ui::Font::system(20))
               .foregroundStyle(selected ? MVColor::ink : MVColor::text)
               .frame(30, std::nullopt)
               .accessibilityHidden(),
           ui::VStack(
               {.alignment = ui::HorizontalAlignment::leading(), .spacing = 1},
               {mvTextStyle(ui::Text(title), MVTextStyle::subtitle).foregroundStyle(MVColor::text),
                mvTextStyle(ui::Text(line), MVTextStyle::body).foregroundStyle(MVColor::text2)})
               .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
           choiceMark(selected)})
          .padding(ui::Edges::vertical(), 10)
          .frame({.minHeight = 64})
          .contentShape(ui::Rectangle());
  return selectedOnce(ui::Button(std::move(label), action).buttonStyle(sheets::plainPress),
                      selected);
}

ui::View MVStepRow::body(ui::Context& ctx) const {
  // The context is needed only for this number: its display font depends on the app language held
  // in the environment. A finished step shows the checkmark in a system font instead.
  ui::View mark =
      done ? ui::Symbol("checkmark")
                 .font(ui::Font::system(13, ui::FontWeight::black))
                 .foregroundStyle(ui::Color::white())
           : ui::Text(std::to_string(number))
                 .font(ui::Font::custom(displayFontName(ctx.environment().get<appLanguage>()), 15,
                                        ui::TextStyle::headline))
                 .foregroundStyle(MVColor::ink);
  std::vector<ui::View> texts{
      mvTextStyle(ui::Text(title), MVTextStyle::subtitle).foregroundStyle(MVColor::text)};
  // An absent line adds no view, so the title has no empty gap below it. The fixed vertical size
  // lets a long line wrap to its full height instead of being cut short.
  if (line)
    texts.push_back(mvTextStyle(ui::Text(*line), MVTextStyle::body)
                        .foregroundStyle(MVColor::text2)
                        .fixedSize({.horizontal = false, .vertical = true}));
  // Top alignment keeps the mark beside the title however tall the texts and the action view below
  // them become. Containing the children, rather than combining them, leaves the action reachable
  // as an element of its own.
  return ui::HStack(
             {.alignment = ui::VerticalAlignment::top(), .spacing = 12},
             {std::move(mark)
                  .frame(30, 30)
                  .background(ui::fill(ui::Circle(), done ? MVColor::leaf : MVColor::brandTint))
                  .accessibilityHidden(),
              ui::VStack(
                  {.alignment = ui::HorizontalAlignment::leading(), .spacing = 8},
                  {ui::VStack({.alignment = ui::HorizontalAlignment::leading(), .spacing = 2},
                              std::move(texts)),
                   action})
                  .frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()})})
      .padding(ui::Edges::vertical(), 8)
      .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

ui::View MVChip::body(ui::Context&) const {
  // Selection is tested first and so outranks enabled: a chip with selected true and enabled false
  // gets the full ink, and the opacity below stays at 1 for it. Only a chip that is neither is
  // drawn in the disabled ink at 0.6.
  const ui::Color ink = selected ? MVColor::ink : enabled ? MVColor::text : MVColor::disabled;
  const ui::Shape capsule = ui::Capsule();
  ui::View label = mvTextStyle(ui::Text(title), MVTextStyle::label)
                       .foregroundStyle(ink)
                       .lineLimit(1)
                       .padding(ui::Edges::horizontal(), 14);
  label = fillWidth ? label.frame({.maxWidth = ui::infinity, .minHeight = 40})
                    : label.frame({.minHeight = 40});
  label = label.background(ui::fill(capsule, selected ? MVColor::wash : MVColor::surface))
              .overlay(ui::strokeBorder(capsule, selected ? MVColor::brand : MVColor::line, 2))
              .contentShape(capsule);
  return selectedOnce(ui::Button(std::move(label), action)
                          .buttonStyle(sheets::plainPress)
                          .opacity(selected || enabled ? 1 : 0.6),
                      selected);
}

}  // namespace MarvaneDesign
