/*
 * Stacks the mascot, the words, the caller's content and the actions of a decision sheet. The
 * second action appears only when `secondary` holds a word, and `busy` affects that action alone:
 * the primary button stays enabled while it runs. The callbacks are passed on as they are, so the
 * caller has to update `busy` and close the sheet.
 */
#include "agent/screens/profile/ember_sheet.hpp"

#include <vector>

#include "agent/kit/design/controls/button_style.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/pictures/media_pieces.hpp"

namespace MarvaneProfile {

using namespace MarvaneDesign;

namespace {

constexpr double kSheetGap = 14;
constexpr double kSheetEmber = 120;
constexpr double kSheetWordsGap = 6;
constexpr double kSheetWordsInset = 8;
constexpr double kSheetTitle = 26;
constexpr double kSheetLine = 16;
constexpr double kSheetLineSpacing = 4;
constexpr double kSheetActionsGap = 6;
constexpr double kSheetSpinner = 16;

ui::View sheetWords(const MVEmberSheet& s, const ui::EnvironmentValues& env) {
  // The title's typeface depends on the app language, which is why the environment is passed in;
  // the line below uses one face throughout. That line is fixed only vertically, so it wraps to
  // the available width and keeps its full height.
  return ui::VStack({.spacing = kSheetWordsGap},
                    {ui::Text(s.title)
                         .font(mvFont(displayFace(env.get<appLanguage>()), kSheetTitle,
                                      ui::TextStyle::title2))
                         .foregroundStyle(MVColor::text)
                         .accessibilityAddTraits(ui::AccessibilityTrait::header),
                     ui::Text(s.line)
                         .font(mvFont(MVFace::nunitoBold, kSheetLine, ui::TextStyle::body))
                         .lineSpacing(kSheetLineSpacing)
                         .foregroundStyle(MVColor::text2)
                         .fixedSize({.horizontal = false, .vertical = true})})
      .multilineTextAlignment(ui::TextAlignment::center)
      .padding(ui::Edges::horizontal(), kSheetWordsInset);
}

ui::View secondButton(const MVEmberSheet& s) {
  // Reads `secondary` without checking it, so call this only when it holds a value, as body does.
  ui::View label = ui::Text(*s.secondary);
  // The spinner lies over the word instead of replacing it, so the button keeps its size when
  // `busy` changes.
  if (s.busy)
    label = label.overlay(
        mvMediaSpinner(kSheetSpinner, MVColor::text3).accessibilityIdentifier("sheet-spinner"));
  const MVButtonVariant variant = s.look == MVEmberSheet::Second::danger
                                      ? MVButtonVariant::ghostDanger
                                      : MVButtonVariant::ghost;
  // Disabling the button while busy keeps a second press from starting the action again.
  return ui::Button(label, s.onSecondary)
      .buttonStyle(mv(variant, MVButtonStyle::Size::medium, true))
      .disabled(s.busy);
}

}  // namespace

ui::View MVEmberSheet::body(ui::Context& ctx) const {
  std::vector<ui::View> actions{
      ui::Button(primary, onPrimary).buttonStyle(MVButtonStyle::primary())};
  // Added only when present, so a sheet with one action has no empty entry in its stack.
  if (secondary) actions.push_back(secondButton(*this));
  return ui::VStack({.spacing = kSheetGap},
                    {ember.frame(kSheetEmber, kSheetEmber).frame({.maxWidth = ui::infinity}),
                     sheetWords(*this, ctx.environment()),
                     extra.frame({.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                     ui::VStack({.spacing = kSheetActionsGap}, std::move(actions))});
}

}  // namespace MarvaneProfile
