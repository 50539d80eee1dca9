/*
 * Stacks two or three centred texts, each styled by its own helper. The animation values are
 * applied as opacity, offset and scale, so this code keeps no clock: it draws the step it is
 * handed.
 */
#include "agent/screens/challenge_cards/ended_words.hpp"

#include <vector>

#include "agent/kit/design/tokens/challenge_colors.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/screens/challenge_cards/balanced_text.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kWordsSpacing = 10;
constexpr double kWordsSide = 24;

ui::View eyebrowWords(const MVEndedWords& w) {
  // The capitals are made in the string itself, so the caller passes the eyebrow in ordinary case.
  return ui::Text(platform::text::uppercased(w.eyebrow))
      .font(mvFont(MVFace::nunitoBlack, 12, ui::TextStyle::caption))
      .tracking(0.96)
      .foregroundStyle(MVChallengeInk::accentText)
      .multilineTextAlignment(ui::TextAlignment::center)
      .lineLimit(2)
      .opacity(w.eyebrowIn.opacity)
      .offset(0, w.eyebrowIn.y);
}

// Grows about its centre by the same factor both ways, and is marked as the header for
// accessibility.
ui::View titleWords(const MVEndedWords& w) {
  return ui::View(MVBalancedText{.text = w.title})
      .font(mvFont(MVFace::fredokaSemiBold, 30, ui::TextStyle::largeTitle))
      .monospacedDigit()
      .foregroundStyle(MVColor::text)
      .multilineTextAlignment(ui::TextAlignment::center)
      .accessibilityAddTraits(ui::AccessibilityTrait::header)
      .scaleEffect(w.titleIn.scale, w.titleIn.scale)
      .opacity(w.titleIn.opacity);
}

// Reads the optional sentence without a check, so it may only be called when there is one; body
// makes sure of that.
ui::View lineWords(const MVEndedWords& w) {
  return ui::View(MVBalancedText{.text = *w.line})
      .font(mvFont(MVFace::nunitoBold, 15, ui::TextStyle::subheadline))
      .foregroundStyle(MVColor::text2)
      .multilineTextAlignment(ui::TextAlignment::center)
      .lineSpacing(3.75)
      .opacity(w.lineIn.opacity)
      .offset(0, w.lineIn.y);
}

}  // namespace

ui::View MVEndedWords::body(ui::Context&) const {
  std::vector<ui::View> items{eyebrowWords(*this), titleWords(*this)};
  // An absent sentence adds neither a text nor the 10 point gap before it. One that is present but
  // still at opacity 0 already takes its room, so the words above do not jump when it fades in.
  if (line) items.push_back(lineWords(*this));
  return ui::VStack({.spacing = kWordsSpacing}, std::move(items))
      .frame({.maxWidth = ui::infinity})
      .padding(ui::Edges::horizontal(), kWordsSide);
}

}  // namespace MarvaneChallengeCards
