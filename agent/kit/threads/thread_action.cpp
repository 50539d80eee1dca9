/*
 * Builds the actions under a post, one maker per kind, each moving its strings and callbacks into
 * the result and leaving the fields it does not name at their defaults.
 */
#include "agent/kit/threads/thread_action.hpp"

#include <utility>

namespace MarvaneDesign {

MVThreadAction MVThreadAction::helpful(std::string title, std::optional<std::string> count, bool on,
                                       std::function<void()> perform) {
  return {.kind = Kind::helpful,
          .title = std::move(title),
          .count = std::move(count),
          .on = on,
          .perform = std::move(perform)};
}

MVThreadAction MVThreadAction::reply(std::string title, std::function<void()> perform) {
  return {.kind = Kind::reply, .title = std::move(title), .perform = std::move(perform)};
}

MVThreadAction MVThreadAction::share(std::string title, std::function<void()> perform) {
  return {.kind = Kind::share, .title = std::move(title), .perform = std::move(perform)};
}

MVThreadAction MVThreadAction::report(std::string title, std::function<void()> perform) {
  return {.kind = Kind::report, .title = std::move(title), .perform = std::move(perform)};
}

MVThreadAction MVThreadAction::more(std::string title, std::vector<MenuItem> menu) {
  // An empty lambda rather than an unset function, since calling an unset std::function throws.
  return {.kind = Kind::more, .title = std::move(title), .menu = std::move(menu), .perform = [] {}};
}

bool dividerBefore(const std::vector<MVThreadAction::MenuItem>& items, std::size_t index) {
  // The range is tested before the entry is read, so an index past the end gives false. With
  // groups starting at entries 0 and 2, only entry 2 gets a divider.
  return index > 0 && index < items.size() && items[index].startsGroup;
}

}  // namespace MarvaneDesign
