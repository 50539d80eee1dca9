/*
 * Builds one attributed sentence from three runs, the text before the number, the number and the
 * text after it, and sets it in a wrapping line box. When the number is empty or does not occur,
 * the sentence is a single plain run.
 */
#include "agent/screens/challenge_cards/step_strip_text.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/wide/wide_line_box.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

ui::View MVStepStripText::body(ui::Context& ctx) const {
  ui::AttributedText runs;
  // Searching for an empty string would succeed at 0, so that case is sent to the plain branch by
  // hand.
  const std::size_t at = number.empty() ? std::string::npos : text.find(number);
  if (at == std::string::npos) {
    runs.append(text, {.color = MVColor::text2});
  } else {
    const std::string language = ctx.environment().get<appLanguage>();
    runs.append(text.substr(0, at), {.color = MVColor::text2});
    // For "3 seeds a week" and "3" the position is 0: the run before is empty and the one after is
    // " seeds a week".
    runs.append(number,
                {.font = mvDisplay(language, 22, ui::TextStyle::title3), .color = MVColor::text});
    runs.append(text.substr(at + number.size()), {.color = MVColor::text2});
  }
  return mvLineBox(ui::Text(std::move(runs)),
                   MVLineBox::weighted(MVWeight::extraBold, 15, 1.3, ui::TextStyle::callout))
      .multilineTextAlignment(ui::TextAlignment::center)
      .fixedSize({.horizontal = false, .vertical = true})
      .accessibilityAddTraits(ui::AccessibilityTrait::updatesFrequently);
}

}  // namespace MarvaneChallengeCards
