/*
 * Stacks the identity, the day line, the bar and the foot in one column and makes the whole of it
 * a single button with the card's action and label. The day line holds two rolling texts whose old
 * value, new value and progress are all fields of the card, so no animation state is kept here.
 */
#include "agent/screens/challenge_cards/challenge_active_card.hpp"

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/wide/wide_line_box.hpp"
#include "agent/screens/challenge_cards/challenge_card_foot.hpp"
#include "agent/screens/challenge_cards/internal/card_button.hpp"
#include "agent/screens/challenge_cards/rolling_text.hpp"

namespace MarvaneChallengeCards {

using namespace MarvaneDesign;

namespace {

constexpr double kActivePadding = 16;
// The column has no spacing of its own; the three Top constants are the gaps above the day line,
// the bar and the foot.
constexpr double kActiveDayTop = 14;
constexpr double kActiveBarTop = 8;
constexpr double kActiveFootTop = 14;
constexpr double kActiveOfGap = 6;
constexpr double kActiveLeftGap = 6;
constexpr double kActiveDaySize = 22;
constexpr double kActiveDayLine = 1.1;
constexpr double kActiveOfSize = 14;
constexpr double kActiveLeftSize = 13;

// Keeps a run on one line at its natural width, so a tight row does not shorten or wrap it.
ui::View oneFixedLine(ui::View text) { return text.lineLimit(1).fixedSize(); }

ui::View dayRun(const std::string& day) {
  return oneFixedLine(mvLineBoxFaced(ui::Text(day), {.size = kActiveDaySize,
                                                     .line = kActiveDayLine,
                                                     .relativeTo = ui::TextStyle::title2})
                          .foregroundStyle(MVColor::text));
}

ui::View ofRun(const std::string& of) {
  return oneFixedLine(
      mvLineBox(ui::Text(of), MVLineBox::weighted(MVWeight::extraBold, kActiveOfSize, std::nullopt,
                                                  ui::TextStyle::subheadline))
          .foregroundStyle(MVColor::text3));
}

ui::View leftRun(const std::string& left, bool lastDay) {
  return oneFixedLine(
      mvLineBox(ui::Text(left), MVLineBox::weighted(MVWeight::black, kActiveLeftSize, std::nullopt,
                                                    ui::TextStyle::footnote))
          .foregroundStyle(lastDay ? MVColor::alert : MVColor::text3));
}

ui::View dayLine(const MVChallengeActiveCard& c) {
  // Copied out so that the content closure below holds a plain bool and not a reference to the
  // card, which the closure may outlive.
  const bool lastDay = c.lastDay;
  // The runs are set in sizes 22, 14 and 13, so they are aligned on their baselines. With spacing
  // 0 the spacers make the gaps: the first is held at exactly 6, and the second starts at 6 and
  // grows, pushing the last run to the trailing edge.
  return ui::HStack(
      {.alignment = ui::VerticalAlignment::lastTextBaseline(), .spacing = 0},
      {MVRollingText{.from = c.dayFrom, .to = c.day, .progress = c.dayRoll, .content = dayRun},
       ui::Spacer(kActiveOfGap).frame(kActiveOfGap, std::nullopt), ofRun(c.of),
       ui::Spacer(kActiveLeftGap),
       MVRollingText{.from = c.leftFrom,
                     .to = c.left,
                     .progress = c.leftRoll,
                     .content = [lastDay](const std::string& t) { return leftRun(t, lastDay); }}});
}

}  // namespace

ui::View MVChallengeActiveCard::body(ui::Context&) const {
  const ui::View column =
      ui::VStack(
          {.alignment = ui::HorizontalAlignment::leading(), .spacing = 0},
          {identity.withChevron(),
           dayLine(*this).padding(ui::Edges::only(ui::Edge::top), kActiveDayTop),
           bar.padding(ui::Edges::only(ui::Edge::top), kActiveBarTop),
           ui::View(MVChallengeCardFoot{
                        .people = people, .numbers = peopleNumbers, .faces = faces, .end = pill})
               .padding(ui::Edges::only(ui::Edge::top), kActiveFootTop)})
          .padding(kActivePadding);
  // The padding is already part of the column, so it lies within the button's face.
  return internal::challengeCardButton(column, action, label);
}

}  // namespace MarvaneChallengeCards
