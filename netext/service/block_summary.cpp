/*
 * Tallies blocks in memory and logs the totals once per interval. Reasons go to atomic slots and
 * other words to a map under a lock; the timer's flush empties both and merges them into one
 * sorted line.
 */
#include "netext/service/block_summary.hpp"

#include <utility>

namespace netext::service {

BlockSummary::BlockSummary(platform::Executor& queue, platform::Logger filterLog)
    : counts_(std::make_shared<Counts>()) {
  // The timer holds the counts weakly: once the summary is gone a late run does nothing.
  std::weak_ptr<Counts> weak = counts_;
  timer_ = queue.scheduleRepeating(interval, [weak, log = std::move(filterLog)] {
    if (const auto counts = weak.lock()) flush(*counts, log);
  });
}

BlockSummary::~BlockSummary() { timer_.cancel(); }

void BlockSummary::add(std::string_view word) {
  std::lock_guard guard(counts_->lock);
  // The map's std::less<> allows a lookup by string_view, so a string is built only for a new
  // word.
  auto it = counts_->words.find(word);
  if (it == counts_->words.end()) it = counts_->words.emplace(std::string(word), 0).first;
  ++it->second;
}

std::string BlockSummary::text(const std::map<std::string, long, std::less<>>& counts) {
  std::string out;
  for (const auto& [word, count] : counts) {
    if (!out.empty()) out += ' ';
    out += word + "=" + std::to_string(count);
  }
  return out;
}

void BlockSummary::add(rules::BlockReason reason) {
  const auto index = static_cast<std::size_t>(reason);
  if (index < counts_->reasons.size()) {
    // Relaxed order is enough because no other data depends on the counter.
    counts_->reasons[index].fetch_add(1, std::memory_order_relaxed);
  } else {
    add(platform::rawValue(reason));
  }
}

void BlockSummary::flush(Counts& counts, const platform::Logger& log) {
  std::map<std::string, long, std::less<>> taken;
  {
    std::lock_guard guard(counts.lock);
    // Swapping keeps the lock short; merging and logging run without it.
    taken.swap(counts.words);
  }
  for (std::size_t i = 0; i < counts.reasons.size(); ++i) {
    // Reading and zeroing in one step loses no concurrent add: it counts in this line or the next.
    const long count = counts.reasons[i].exchange(0, std::memory_order_relaxed);
    if (count == 0) continue;
    // The same word may also have been added as text: 2 there and 3 here give 5.
    taken[std::string(platform::rawValue(static_cast<rules::BlockReason>(i)))] += count;
  }
  if (taken.empty()) return;
  log.notice("last minute: %{public}s", {platform::logPublic(text(taken))});
}

}  // namespace netext::service
