#pragma once

// One of the reader's own contributions on their threads page: a thread they started (its
// byline, title, pills and counts) or a reply they wrote (its words, and the thread it
// answers or the pill that says it was removed), with a delete button at the top trailing
// corner. The row opens the contribution when `onOpen` is given.
//
//   MVMyThreadRow::thread({.title = "Nights", .alias = "Fern", .deleteLabel = "Delete thread",
//                          .onDelete = remove, .onOpen = open})

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "agent/kit/threads/thread_pills.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVMyThreadRow {
  struct Thread {
    std::string title;
    std::optional<std::string> community{};
    std::vector<MarvaneDesign::MVThreadPill::Item> pills{};  // distinct: known by value
    std::optional<std::string> counts{};
  };
  struct Reply {
    std::string text;
    std::optional<std::string> threadTitle{};
    std::optional<MarvaneDesign::MVThreadPill::Item> removed{};
  };
  using Kind = std::variant<Thread, Reply>;

  Kind kind = Thread{};
  std::optional<std::string> alias{};
  std::optional<std::string> phrase{};  // a thread row's byline only
  std::string deleteLabel;
  std::function<void()> onDelete{};
  std::function<void()> onOpen{};  // none: the row does not open

  // The two kinds, by what each holds.
  struct ThreadWords {
    std::string title;
    std::optional<std::string> alias{};
    std::optional<std::string> phrase{};
    std::optional<std::string> community{};
    std::vector<MarvaneDesign::MVThreadPill::Item> pills{};
    std::optional<std::string> counts{};
    std::string deleteLabel;
    std::function<void()> onDelete{};
    std::function<void()> onOpen{};
  };
  static MVMyThreadRow thread(ThreadWords words);
  struct ReplyWords {
    std::string text;
    std::optional<std::string> alias{};
    std::optional<std::string> threadTitle{};
    std::optional<MarvaneDesign::MVThreadPill::Item> removed{};
    std::string deleteLabel;
    std::function<void()> onDelete{};
    std::function<void()> onOpen{};
  };
  static MVMyThreadRow reply(ReplyWords words);

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
