/*
 * Checks that BlockSummary gathers blocks by word and logs one line for a minute that had some.
 * Words and reasons go into the same counts, from whichever thread adds them, and a timer on the
 * queue writes the line and starts afresh. The manual queue makes a minute pass at once, and the
 * memory sink holds the lines to compare.
 */
#include "netext/service/block_summary.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace netext::service {
namespace {

class BlockSummaryTest : public ::testing::Test {
 protected:
  std::vector<std::string> lines() const { return sink->texts(); }

  // The order of the members matters: the queue is built on the clock and the logger on the sink.
  platform::ManualClock clock;
  platform::ManualExecutor queue{clock};
  std::shared_ptr<platform::MemorySink> sink = std::make_shared<platform::MemorySink>();
  platform::Logger log{sink, "in.corvella.marvane.mac.net", "filter"};
};

TEST_F(BlockSummaryTest, WritesOneLineAMinuteWithWordsInOrder) {
  BlockSummary summary(queue, log);
  for (const char* word : {"quic", "sharedForBlockedApp", "adultList", "needsMarvane"}) {
    summary.add(word);
  }
  // Counted by reason (as the DNS proxy counts), under the same word.
  summary.add(rules::BlockReason::adultList);
  summary.add(rules::BlockReason::adultList);
  queue.advance(59);
  EXPECT_TRUE(lines().empty()) << "no line before a whole minute";
  queue.advance(1);
  ASSERT_EQ(lines().size(), 1u);
  // The words were added in another order, and the line sorts them. adultList is 3: once as a word
  // and twice as a reason.
  EXPECT_EQ(lines()[0], "last minute: adultList=3 needsMarvane=1 quic=1 sharedForBlockedApp=1");
  EXPECT_EQ(sink->entries()[0].category, "filter");

  // The next minute starts empty: a minute without blocks writes nothing.
  queue.advance(60);
  EXPECT_EQ(lines().size(), 1u);
  summary.add("tor");
  queue.advance(60);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[1], "last minute: tor=1");
}

TEST_F(BlockSummaryTest, CountsFromManyThreads) {
  BlockSummary summary(queue, log);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 250; ++i) {
        // Even threads add the word and odd ones the reason, so both ways in compete for one
        // count: 4 * 250 = 1000, and a lost addition would show.
        if (t % 2 == 0) {
          summary.add("adultList");
        } else {
          summary.add(rules::BlockReason::adultList);
        }
      }
    });
  }
  // All additions must be in before the minute ends, or some would fall into the next line.
  for (auto& thread : threads) thread.join();
  queue.advance(60);
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "last minute: adultList=1000");
}

TEST_F(BlockSummaryTest, StopsWithTheSummary) {
  {
    BlockSummary summary(queue, log);
    summary.add("quic");
  }
  // The count still pending is dropped, not written at the end, and no timer stays behind to call
  // a summary that is gone.
  queue.advance(120);
  EXPECT_TRUE(lines().empty());
  EXPECT_EQ(queue.activeTimers(), 0u);
}

}  // namespace
}  // namespace netext::service
