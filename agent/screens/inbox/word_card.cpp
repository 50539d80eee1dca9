/*
 * Draws a word card: a column of overline, coloured word and optional third row over a raised
 * face, with a check badge on the corner once done. body reads the app language for the word's
 * typeface, builds the column, puts the face behind it and adds the badge last. The done flag
 * drives the letters, the face's colours, the badge and the animation together.
 */
#include "agent/screens/inbox/word_card.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/controls/lip_press.hpp"
#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/kit/design/tokens/fonts.hpp"
#include "agent/kit/design/tokens/motion.hpp"
#include "agent/kit/design/tokens/palette.hpp"
#include "agent/kit/design/tokens/text_styles.hpp"
#include "platform/text/unicode.hpp"

namespace MarvaneInbox {

using namespace MarvaneDesign;

namespace {

constexpr double kWordCardRadius = 24;
constexpr double kWordCardDepth = 4;
constexpr double kWordBadgeSide = 34;

ui::View colouredWord(const MVWordCard& card, const std::string& language) {
  // Splits by the same notion of a character that greenLetters counts by, so the index and the
  // count agree and an accent never parts from its letter.
  const std::vector<std::string> letters = platform::text::characters(card.word);
  const std::size_t green = MVWordCard::greenLetters(card.word, card.typed, card.done);
  std::string typed;
  std::string rest;
  for (std::size_t i = 0; i < letters.size(); ++i) (i < green ? typed : rest) += letters[i];
  ui::AttributedText text;
  // Empty parts are left out, so an untouched or finished word is a single run and an empty word
  // has none.
  if (!typed.empty()) text.append(std::move(typed), {.color = MVColor::leafInk});
  if (!rest.empty()) text.append(std::move(rest), {.color = MVColor::ink});
  return ui::Text(std::move(text))
      .font(mvFont(displayFace(language), 34, ui::TextStyle::largeTitle));
}

ui::View wordColumn(const MVWordCard& card, const std::string& language) {
  std::vector<ui::View> rows{
      mvTextStyle(ui::Text(card.overline), MVTextStyle::overline).foregroundStyle(MVColor::text3),
      colouredWord(card, language)};
  if (card.alt)
    rows.push_back(ui::Text(*card.alt)
                       .font(mvFont(MVFace::nunitoExtraBold, 14, ui::TextStyle::subheadline))
                       .foregroundStyle(MVColor::text3));
  return ui::VStack({.spacing = 6}, std::move(rows))
      .multilineTextAlignment(ui::TextAlignment::center)
      .frame({.maxWidth = ui::infinity})
      .padding({.top = 14, .leading = 16, .bottom = 18, .trailing = 16});
}

ui::View cardFace(bool done) {
  return LipShape{.shape = ui::RoundedRectangle(kWordCardRadius),
                  .face = MVColor::surface,
                  .lip = done ? MVPalette::leaf600 : MVColor::line,
                  .border = done ? MVColor::leaf : MVColor::line,
                  .borderWidth = 2,
                  .depth = kWordCardDepth};
}

ui::View doneBadge() {
  return ui::Symbol("checkmark")
      .font(mvSystemFont(17, ui::FontWeight::black))
      .foregroundStyle(ui::Color::white())
      .frame(kWordBadgeSide, kWordBadgeSide)
      .background(ui::View(LipShape{.shape = ui::Circle(),
                                    .face = MVColor::leaf,
                                    .lip = MVPalette::leaf600,
                                    .borderWidth = 2,
                                    .depth = 3}))
      .offset(8, -12)
      .transition(ui::Transition::scaled(0.4).combined(ui::Transition::opacity()))
      .accessibilityIdentifier("word-done-badge")
      .accessibilityHidden();
}

}  // namespace

std::size_t MVWordCard::greenLetters(const std::string& word, int typed, bool done) {
  const std::size_t letters = platform::text::characterCount(word);
  if (done) return letters;
  // Must come before the cast: a negative int turned into size_t is huge, and min would then give
  // the whole word.
  if (typed <= 0) return 0;
  return std::min(static_cast<std::size_t>(typed), letters);
}

ui::View MVWordCard::body(ui::Context& ctx) const {
  const std::string language = ctx.environment().get<appLanguage>();
  // The face is set behind the column before the bottom padding is added, so those 4 points lie
  // below the face and keep room for its lip.
  ui::View card = wordColumn(*this, language)
                      .background(cardFace(done).accessibilityIdentifier("word-card-face"))
                      .padding(ui::Edges::only(ui::Edge::bottom), kWordCardDepth)
                      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
  // Laid over after the rows are combined and hidden from accessibility, so the card's label stays
  // the same when the badge appears.
  if (done) card = card.overlay(doneBadge(), ui::Alignment::topTrailing());
  return card.animation(MVMotion::pop, done);
}

}  // namespace MarvaneInbox
