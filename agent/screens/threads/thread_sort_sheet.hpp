#pragma once

// The narrow sheet in which the reader picks how threads are sorted and which thread
// languages show: a head, the sort options as radio rows, the languages as check rows with an
// optional link row after them, a note and a done button. It reports every choice and changes
// none of its inputs: a choice shows when the caller renders the sheet again.
//
//   MVThreadSortSheet{.title = "Sort threads", .closeLabel = "Close", .sortLabel = "Sort by",
//                     .sorts = sorts, .sort = "helpful", .onSort = pick, ...}

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "agent/ui/view.hpp"

namespace MarvaneThreads {

struct MVThreadSortSheet {
  // One sort or language choice, known by its id (unique within its list).
  struct Option {
    std::string id;
    std::string title;
    std::optional<std::string> line{};
    friend bool operator==(const Option&, const Option&) = default;
  };

  std::string title;
  std::string closeLabel;
  std::string sortLabel;
  std::vector<Option> sorts{};
  std::string sort;  // the id of the current sort
  std::function<void(const std::string&)> onSort{};
  std::string languagesLabel;
  std::vector<Option> languages{};
  std::set<std::string> shown{};  // the ids of the languages shown
  std::function<void(const std::string&, bool)> onLanguage{};
  std::optional<Option> more{};  // a link row after the languages
  std::function<void()> onMore{};
  std::string note;  // empty: none
  std::string done;
  std::function<void()> onDone{};
  std::function<void()> onClose{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneThreads
