#pragma once

// The opening post of a desktop thread: the place and the thread's marks on one line (the place
// above the marks when both do not fit), the title, the byline, the text and the action row. The
// title and the text can be selected and copied. Every word and action is the caller's.
//
//   MVWideThreadPost{.place = sleepPlace, .marks = {{"Day 12", MVThreadIcon::flame}},
//                    .alias = "Quiet Cedar", .details = {"2 h"}, .title = "Nights are hard",
//                    .text = "What helps you?", .actions = actions}

#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"
#include "agent/kit/threads/thread_pills.hpp"
#include "agent/screens/wide_threads/wide_thread_place.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPost {
  using Place = MVWideThreadPlace;

  std::optional<Place> place{};
  std::vector<MarvaneDesign::MVThreadPill::Item> marks{};
  std::string alias;
  std::vector<std::string> details{};  // entries of white space only are left out
  std::string title;
  std::optional<std::string> text{};  // not shown when empty
  std::vector<MarvaneDesign::MVThreadAction> actions{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
