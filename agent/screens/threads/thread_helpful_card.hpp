#pragma once

// A compact reply card of the most-helpful section: the author's mark, alias and time, the
// reply cut to `lines` lines, and the helpful count at the bottom, in ink when the reader
// marked it. A tap goes to the reply.
//
//   MVThreadHelpfulCard{.card = {.id = "r1", .alias = "Fern", .text = "Walk it off",
//                                .helpful = "13", .label = "Fern: Walk it off", .action = go},
//                       .lines = 4}

#include <functional>
#include <optional>
#include <string>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadMostHelpfulCard {
  std::string id;  // unique within its section
  std::string alias;
  std::optional<std::string> time{};  // shown only when it has words
  std::string text;
  std::optional<std::string> helpful{};
  bool on = false;  // the reader marked it helpful
  std::string label;
  std::function<void()> action{};
};

struct MVThreadHelpfulCard {
  MVThreadMostHelpfulCard card;
  int lines = 4;  // at least 1

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
