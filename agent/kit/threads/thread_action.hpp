#pragma once

// One action under a thread post or reply, the one description every view of a post's
// actions reads (the post, the reply rows, the feed's rows, the desktop capsules and menus),
// each drawing them its own way. An action is known by its kind.
//
//   MVThreadAction{.kind = MVThreadAction::Kind::helpful, .title = "Helpful", .count = "12",
//                  .on = true, .perform = markHelpful}

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/raw_values.hpp"

namespace MarvaneDesign {

struct MVThreadAction {
  enum class Kind { helpful, reply, share, report, more };

  // One entry of an action's menu; a divider goes before it when it starts a group and is not
  // the first entry.
  struct MenuItem {
    std::string title{};
    std::string systemImage{};
    bool destructive = false;
    bool startsGroup = false;
    std::function<void()> perform{};
    // Its identity in a list: its title.
    const std::string& id() const { return title; }
  };

  Kind kind = Kind::helpful;
  std::string title;
  std::optional<std::string> count{};  // formatted by the caller
  bool on = false;                     // the reader has taken the action
  std::vector<MenuItem> menu{};
  std::function<void()> perform{};

  // One maker per kind. Only `more` carries a menu; its press opens the menu, so its own
  // perform does nothing.
  static MVThreadAction helpful(std::string title, std::optional<std::string> count, bool on,
                                std::function<void()> perform);
  static MVThreadAction reply(std::string title, std::function<void()> perform);
  static MVThreadAction share(std::string title, std::function<void()> perform);
  static MVThreadAction report(std::string title, std::function<void()> perform);
  static MVThreadAction more(std::string title, std::vector<MenuItem> menu);
};

inline constexpr platform::RawValueTable<MVThreadAction::Kind, 5> kThreadActionKinds{{
    {MVThreadAction::Kind::helpful, "helpful"},
    {MVThreadAction::Kind::reply, "reply"},
    {MVThreadAction::Kind::share, "share"},
    {MVThreadAction::Kind::report, "report"},
    {MVThreadAction::Kind::more, "more"},
}};
constexpr const auto& rawValueTable(MVThreadAction::Kind) { return kThreadActionKinds; }

// Whether a divider goes before the entry at `index` of `items`.
bool dividerBefore(const std::vector<MVThreadAction::MenuItem>& items, std::size_t index);

}  // namespace MarvaneDesign
