/*
 * Lays out thread cards in one padded column, drawn from two local builders. The first returns
 * plain card values, which the body wraps as views; the second returns finished views, because it
 * mixes cards, skeletons and a card with its own layout direction. The everyday cards come first,
 * and the harder ones are added after them only when `edge` is set. The board keeps no state, and
 * the actions set here do nothing.
 */
#include "agent/screens/community/threads_board_cards.hpp"

#include <utility>
#include <vector>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/kit/threads/thread_card.hpp"
#include "agent/screens/community/threads_board_samples.hpp"

namespace MarvaneCommunity {

using namespace MarvaneDesign;

namespace {

// The four cards differ in which optional fields they fill. The second and fourth leave out
// `publicMark`, and the fourth also leaves out both counts, so the column shows cards with and
// without those parts. A field left out of a designated initializer takes its default.
std::vector<MVThreadCard> everydayCards() {
  const auto none = [] {};
  return {
      {.alias = "Quiet Cedar",
       .community = "Urges",
       .time = "2h",
       .title = "Nights are the hardest. What do you do at 1 am?",
       .excerpt =
           "Day 9. Mornings are fine, I'm busy. But in bed with my phone the urge comes every "
           "single night.",
       .helpful = "48 helpful",
       .replies = "23 replies",
       .publicMark = "Public",
       .action = none},
      {.alias = "Warm Meadow",
       .community = "First 30 days",
       .time = "5h",
       .title = "Day 30 tomorrow and I'm scared I'll mess it up tonight",
       .excerpt = "Thirty days is the longest I've ever gone. Tonight feels heavier than usual.",
       .helpful = "96 helpful",
       .replies = "41 replies",
       .action = none},
      {.alias = "Kind Lantern",
       .community = "Relationships",
       .time = "1d",
       .title = "How do I tell my girlfriend what I'm working on?",
       .excerpt = "I want to be honest with her. I just don't know where to start.",
       .helpful = "1.2k helpful",
       .replies = "210 replies",
       .publicMark = "Public",
       .action = none},
      {.alias = "Brave Comet",
       .community = "Sleep",
       .time = "1d",
       .title = "Phone out of the bedroom: week 2",
       .excerpt = "Still sleeping better. The alarm clock was the best two euros I ever spent.",
       .action = none},
  };
}

// Returns views rather than cards, since the skeletons are another type and the environment call
// is made on a view. The long title and the long word come from the shared samples; the second
// card uses the long word as its title and has no community or excerpt.
std::vector<ui::View> edgeCards() {
  const auto none = [] {};
  // The right-to-left setting is applied to a single card, so its neighbours keep the direction
  // they inherit. Non-Latin text is written as UTF-8 bytes in hex escapes, and neighbouring
  // literals join into one string, so a break between literals adds no character.
  std::vector<ui::View> cards{
      ui::View(MVThreadCard{.alias = "Still River",
                            .community = "A community with a very long name for its card",
                            .time = "4h",
                            .title = MVThreadsBoard::longTitle(),
                            .excerpt = MVThreadsBoard::longWord(),
                            .helpful = "1 helpful",
                            .replies = "1 reply",
                            .publicMark = "Public",
                            .action = none}),
      ui::View(MVThreadCard{.alias = "Gentle Fern",
                            .time = "3h",
                            .title = MVThreadsBoard::longWord(),
                            .helpful = "49 helpful",
                            .replies = "50 replies",
                            .action = none}),
      ui::View(MVThreadsBoard::checkedCard()),
      ui::View(MVThreadCard{
                   .alias = "\xD9\x86\xD8\xB3\xD9\x8A\xD9\x85 \xD9\x87\xD8\xA7\xD8\xAF\xD8\xA6",
                   .community = "\xD8\xA7\xD9\x84\xD8\xB1\xD8\xBA\xD8\xA8\xD8\xA7\xD8\xAA",
                   .time = "\xD9\xA2 \xD8\xB3",
                   .title = "\xD8\xA7\xD9\x84\xD9\x84\xD9\x8A\xD8\xA7\xD9\x84\xD9\x8A "
                            "\xD9\x87\xD9\x8A \xD8\xA7\xD9\x84\xD8\xA3\xD8\xB5\xD8\xB9\xD8\xA8.",
                   .helpful = "\xD9\xA4\xD9\xA8 \xD9\x85\xD9\x81\xD9\x8A\xD8\xAF",
                   .replies = "\xD9\xA2\xD9\xA3 \xD8\xB1\xD8\xAF\xD9\x8B\xD8\xA7",
                   .publicMark = "\xD8\xB9\xD8\xA7\xD9\x85",
                   .action = none})
          .environment(&ui::EnvironmentValues::layoutDirection, ui::LayoutDirection::rightToLeft),
      ui::View(MVThreadCardSkeleton{.excerpt = true}),
      ui::View(MVThreadCardSkeleton{})};
  return cards;
}

}  // namespace

// The context has no name because nothing here reads state. With `edge` off the column holds 4
// views; with it on, 4 + 6 = 10.
ui::View MVThreadsBoardCards::body(ui::Context&) const {
  std::vector<ui::View> cards;
  // The loop keeps the returned temporary vector alive until it ends, and `auto&` gives non-const
  // elements, so each card can be moved out instead of copied.
  for (auto& card : everydayCards()) cards.push_back(ui::View(std::move(card)));
  // These elements are views already, so they are moved across without being wrapped again.
  if (edge)
    for (auto& card : edgeCards()) cards.push_back(std::move(card));
  // The calls wrap from the inside out: padding around the stack, then the frame that may grow to
  // the full space, then the background. Putting the background before the frame would colour only
  // the padded cards and not the area around them.
  return ui::VStack({.spacing = 8}, std::move(cards))
      .padding(12)
      .frame(
          {.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
      .background(ui::fill(ui::Rectangle(), MVColor::page));
}

}  // namespace MarvaneCommunity
