#pragma once

// A thread as a feed shows it: the writer's byline, the title, the first words, the pills and
// a footer of the helpful and reply counts with the public mark; and the skeleton that stands
// in its place while threads load. Every word is the caller's, already formatted.
//
//   MVThreadCard{.alias = "Quiet Cedar", .community = "Sleep", .time = "2 h",
//                .title = "Nights are the hardest", .replies = "4 replies", .action = open}
//   MVThreadCardSkeleton{.excerpt = true}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

struct MVThreadCard {
  std::string alias;
  std::optional<std::string> community{};
  std::optional<std::string> time{};
  std::string title;
  std::optional<std::string> excerpt{};  // no row when empty
  std::optional<std::string> helpful{};  // the count as the caller words it
  std::optional<std::string> replies{};
  std::optional<std::string> publicMark{};  // only on a public thread
  std::vector<MVThreadPill::Item> pills{};  // distinct: each is known by its value
  std::function<void()> action{};           // none: the card does not act

  // Lines a title or excerpt may take: 2, or 4 at the accessibility text sizes.
  static int lineLimit(double textScale);
  ui::View body(ui::Context& ctx) const;
};

struct MVThreadCardSkeleton {
  bool excerpt = false;  // the two excerpt bars too
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneDesign
