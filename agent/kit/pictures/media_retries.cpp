/*
 * Holds each resumption in a table shared with its token's cancel handler until one of two events
 * takes it out. Retrying and cancelling both remove the entry before running it, so whichever
 * comes first leaves nothing for the other.
 */
#include "agent/kit/pictures/media_retries.hpp"

namespace MarvaneDesign {

void MVMediaRetries::next(const std::string& key, const ui::TaskToken& token,
                          std::function<void()> resume) {
  if (token.isCancelled()) {
    resume();
    return;
  }
  const std::uint64_t id = nextId_++;
  (*waiting_)[key].emplace(id, std::move(resume));
  // The weak pointer lets a token outlive the table: a cancellation that comes later finds no
  // table and runs nothing.
  token.onCancel([table = std::weak_ptr<Table>(waiting_), key, id] {
    const auto t = table.lock();
    if (!t) return;
    const auto group = t->find(key);
    if (group == t->end()) return;
    const auto entry = group->second.find(id);
    if (entry == group->second.end()) return;
    auto resumeNow = std::move(entry->second);
    group->second.erase(entry);
    if (group->second.empty()) t->erase(group);
    resumeNow();
  });
}

void MVMediaRetries::retry(const std::string& key) {
  const auto group = waiting_->find(key);
  if (group == waiting_->end()) return;
  // Taking the group out first lets a resumption call next for the same key again: it joins a
  // fresh group, not this loop.
  auto waiters = std::move(group->second);
  waiting_->erase(group);
  for (auto& [id, resume] : waiters) resume();
}

std::size_t MVMediaRetries::waiting(const std::string& key) const {
  const auto group = waiting_->find(key);
  return group == waiting_->end() ? 0 : group->second.size();
}

}  // namespace MarvaneDesign
