#pragma once

// The create flow's large day counter: the count as a sentence with its number set large
// between a less and a more key, and a short line under it after a small mark. The keys
// report steps and limits; the caller answers with new words and states.
//
//   MVChallengeDayCount{.text = "30 days", .number = "30", .line = "A strong start",
//                       .accessibilityLabel = ChallengeCardsWords::dayCountLabel(...),
//                       .canLess = days > 1, .canMore = days < 365, .lessLabel = "Fewer days",
//                       .moreLabel = "More days", .onLess = less, .onMore = more,
//                       .onLimit = bump, .mark = MVSeedGlyph{.size = 18}}

#include <functional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneChallengeCards {

struct MVChallengeDayCount {
  std::string text{};    // the whole count as a sentence
  std::string number{};  // the number as it stands in `text`
  std::string line{};
  // The count read as one sentence, looked up from the room's fixed format by the screen
  // (ChallengeCardsWords::dayCountLabel), never built from the caller's words as a format.
  std::string accessibilityLabel{};
  bool canLess = true;
  bool canMore = true;
  std::string lessLabel{};
  std::string moreLabel{};
  std::function<void(bool)> onLess{};  // true for a held key's repeats
  std::function<void(bool)> onMore{};
  std::function<void()> onLimit{};
  ui::View mark = ui::EmptyView();

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneChallengeCards
