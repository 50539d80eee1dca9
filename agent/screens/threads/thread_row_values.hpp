#pragma once

// The values a narrow thread row is made of beyond its words: its place, its three actions
// and its more menu. Each is the caller's, formatted and translated; the row and its action
// strip draw them.
//
//   MVThreadRowHelpful{.title = "Helpful", .count = "12", .on = true, .action = mark}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/threads/thread_action.hpp"

namespace MarvaneThreads {

// The community or topic the thread belongs to.
struct MVThreadRowPlace {
  std::string name;   // shown in the place pill
  std::string label;  // how the pill is read
  std::function<void()> action{};
};

struct MVThreadRowHelpful {
  std::string title;
  std::optional<std::string> count{};
  bool on = false;
  bool busy = false;  // presses do nothing while it is set
  std::function<void()> action{};
};

struct MVThreadRowReplies {
  std::string title;  // shown without a count
  std::string label;  // read with a count
  std::optional<std::string> count{};
  std::function<void()> action{};
};

struct MVThreadRowShare {
  std::string label;
  std::function<void()> action{};
};

struct MVThreadRowMore {
  std::string label;
  std::vector<MarvaneDesign::MVThreadAction::MenuItem> items{};
};

}  // namespace MarvaneThreads
