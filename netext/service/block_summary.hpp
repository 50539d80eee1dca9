#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "netext/rules/block_reason.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace netext::service {

// Counts the extension's blocks by word (a block reason, or "sharedForBlockedApp") and once a
// minute writes one line with the counts of that minute, words in ascending order:
// "last minute: adultList=3 quic=1". A minute without blocks writes nothing. Nothing is kept
// beyond the minute.
class BlockSummary {
 public:
  static constexpr double interval = 60;

  // The minute's line is written on `queue` to `filterLog`. The queue must outlive the summary.
  BlockSummary(platform::Executor& queue, platform::Logger filterLog);
  // Stops the timer; counts of a partial minute are dropped.
  ~BlockSummary();
  BlockSummary(const BlockSummary&) = delete;
  BlockSummary& operator=(const BlockSummary&) = delete;

  // One more block of the word. Any thread; the lock is held for the increment only.
  void add(std::string_view word);
  // One more block of the reason (counted under its word). Any thread, without a lock: the
  // DNS proxy counts every refused query here.
  void add(rules::BlockReason reason);

  // The text of one minute's counts: "word=count" joined by single spaces, words ascending.
  static std::string text(const std::map<std::string, long, std::less<>>& counts);

 private:
  struct Counts {
    std::mutex lock;
    std::map<std::string, long, std::less<>> words;
    std::array<std::atomic<long>, rules::blockReasonWords.size()> reasons{};
  };
  static void flush(Counts& counts, const platform::Logger& log);

  std::shared_ptr<Counts> counts_;
  platform::TimerHandle timer_;
};

}  // namespace netext::service
