#pragma once

// The folding section above a thread's replies: a header naming it and counting its replies,
// with up to three alias marks, and under it the most helpful replies as cards. On the phone
// layout the cards are a carousel that rests with a card on the 16-point margin; on the wide
// layout they share the width in columns; at the accessibility text sizes they stack. Nothing
// at all without cards. The header toggles the caller's `open`; a card goes to its reply.
//
//   MVThreadMostHelpful{.title = "Most helpful", .count = "3", .label = "Most helpful, 3 replies",
//                       .cards = cards, .open = open}

#include <string>
#include <vector>

#include "agent/screens/threads/thread_helpful_card.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadMostHelpful {
  using Card = MVThreadMostHelpfulCard;

  std::string title;
  std::string count;  // after the title, the separator shown even when empty
  std::string label;
  std::vector<Card> cards{};
  ui::Binding<bool> open = ui::Binding<bool>::constant(false);

  // The header's marks: the first three aliases with words, no two the same once trimmed,
  // each as given.
  static std::vector<std::string> headerAliases(const std::vector<Card>& cards);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
