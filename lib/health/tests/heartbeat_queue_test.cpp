/*
 * Exercises the queue that holds heartbeat events until they are posted: insertion in time order,
 * dropping of repeats, the limit of 200 events, batches of at most 50 and removal after delivery.
 * The cycle under test is add, next, delivered: next leaves its events in the queue, and they go
 * only when the same batch is handed to delivered. Events may be added between those two calls.
 * Two helpers support the tests, one filling a queue with numbered events and the other reducing
 * events to their kinds so that an order can be compared in one expression.
 */
#include "lib/health/heartbeat_queue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MacHealth {
namespace {

using platform::Date;
using Event = Heartbeat::Event;

std::vector<std::string> kinds(const std::vector<Event>& events) {
  std::vector<std::string> out;
  for (const auto& event : events) out.push_back(event.kind);
  return out;
}

// A queue of `count` events of `kind`, one second apart from `from` on.
HeartbeatQueue filled(std::size_t count, const std::string& kind, double from = 1000) {
  HeartbeatQueue queue;
  // The index goes into both the kind and the time, so no two events count as repeats: filled(3,
  // "r", 9000) gives r0 at 9000, r1 at 9001 and r2 at 9002.
  for (std::size_t i = 0; i < count; ++i) {
    queue.add(Event{kind + std::to_string(i), Date(from + static_cast<double>(i))});
  }
  return queue;
}

TEST(HeartbeatQueueTest, KeepsTimeOrderAndTheArrivalOrderOfEqualTimes) {
  HeartbeatQueue queue;
  queue.add(Event{"c", Date(30)});
  queue.add(Event{"a", Date(10)});
  // b2 arrives before b1 on purpose. Sorting equal times by kind would turn them round, so the
  // expected b2, b1, b3 shows that a newcomer goes behind the events of its own time.
  queue.add(Event{"b2", Date(20)});
  queue.add(Event{"b1", Date(20)});
  queue.add(Event{"b3", Date(20)});
  EXPECT_EQ(kinds(queue.events), (std::vector<std::string>{"a", "b2", "b1", "b3", "c"}));
}

TEST(HeartbeatQueueTest, TheSameKindInTheSameMillisecondIsQueuedOnce) {
  HeartbeatQueue queue;
  // Dates count seconds, so 10.0001 and 10.0009 both fall in millisecond 10000. The first arrival
  // stays as it was, and the detail of the repeat is lost.
  queue.add(Event{"woke", Date(10.0001)});
  queue.add(Event{"woke", Date(10.0009), "a different detail"});
  EXPECT_EQ(queue.events.size(), 1u);
  EXPECT_FALSE(queue.events[0].detail);

  queue.add(Event{"woke", Date(10.001)});         // the next millisecond
  queue.add(Event{"will_sleep", Date(10.0001)});  // another kind
  EXPECT_EQ(queue.events.size(), 3u);
}

TEST(HeartbeatQueueTest, MillisecondsAreFlooredBeforeTimesAreCompared) {
  HeartbeatQueue queue;
  // -0.4 ms floors to millisecond -1 and 0.4 ms to millisecond 0: two
  // events, where cutting towards zero would make them one.
  queue.add(Event{"x", Date(-0.0004)});
  queue.add(Event{"x", Date(0.0004)});
  EXPECT_EQ(queue.events.size(), 2u);
}

TEST(HeartbeatQueueTest, AFullQueueShedsTheOldestOrdinaryEventFirst) {
  HeartbeatQueue queue = filled(199, "ordinary", 1000);
  queue.add(Event{"crash_loop", Date(1)});  // the oldest, but a tamper word
  ASSERT_EQ(queue.events.size(), 200u);
  // This is the 201st event, so one has to go. crash_loop at time 1 is passed over, and ordinary0
  // at 1000 is the oldest of the rest, which moves ordinary1 up to index 1.
  queue.add(Event{"late", Date(5000)});
  ASSERT_EQ(queue.events.size(), 200u);
  EXPECT_EQ(queue.events.front().kind, "crash_loop");
  EXPECT_EQ(queue.events[1].kind, "ordinary1");
  EXPECT_EQ(queue.events.back().kind, "late");
}

TEST(HeartbeatQueueTest, AmongTamperWordsOnlyTheOrdinaryNewcomerIsShed) {
  HeartbeatQueue tamper;
  // The times must differ here: 200 events of one kind at one time would be queued as a single
  // event and the queue would not be full.
  for (int i = 0; i < 200; ++i) tamper.add(Event{"app_deleted", Date(1000 + i)});
  const auto before = tamper.events;

  HeartbeatQueue queue = tamper;
  // woke is the only ordinary event among the 201, so it is shed itself, whatever its time.
  queue.add(Event{"woke", Date(500)});
  EXPECT_EQ(queue.events, before);
}

TEST(HeartbeatQueueTest, AmongTamperWordsATamperNewcomerShedsTheOldestOfAll) {
  HeartbeatQueue tamper;
  for (int i = 0; i < 200; ++i) tamper.add(Event{"sip_off", Date(1000 + i)});

  HeartbeatQueue later = tamper;
  later.add(Event{"guest_on", Date(2000)});
  ASSERT_EQ(later.events.size(), 200u);
  EXPECT_EQ(later.events.front().at, Date(1001));
  EXPECT_EQ(later.events.back().kind, "guest_on");

  HeartbeatQueue earliest = tamper;
  // At time 1 the newcomer is the oldest of the 201 tamper events, so the same rule sheds it and
  // the queue ends as it began.
  earliest.add(Event{"guest_on", Date(1)});
  EXPECT_EQ(earliest.events, tamper.events);
}

TEST(HeartbeatQueueTest, NextIsAtMostOneBatchOfTheOldest) {
  EXPECT_TRUE(HeartbeatQueue{}.next().empty());
  EXPECT_EQ(filled(49, "e").next().size(), 49u);
  const HeartbeatQueue many = filled(120, "e");
  const auto batch = many.next();
  ASSERT_EQ(batch.size(), 50u);
  EXPECT_EQ(batch.front().kind, "e0");
  EXPECT_EQ(batch.back().kind, "e49");
}

TEST(HeartbeatQueueTest, DeliveredRemovesOnlyTheBatchsEvents) {
  HeartbeatQueue queue = filled(120, "e");
  const auto batch = queue.next();
  queue.add(Event{"during-post", Date(1)});  // queued while the post was under way
  // 120 + 1 - 50 = 71. during-post now stands at the front, so removing the first 50 by position
  // would lose it unsent and keep e49.
  queue.delivered(batch);
  ASSERT_EQ(queue.events.size(), 71u);
  EXPECT_EQ(queue.events.front().kind, "during-post");
  EXPECT_EQ(queue.events[1].kind, "e50");

  // The identity decides, not the detail.
  HeartbeatQueue detailed;
  detailed.add(Event{"woke", Date(5), "one"});
  // 5 and 5.0004 share millisecond 5000 and the kind matches, so the events count as the same one.
  detailed.delivered({Event{"woke", Date(5.0004), "other"}});
  EXPECT_TRUE(detailed.events.empty());

  // A batch whose events are gone changes nothing.
  HeartbeatQueue rest = filled(3, "r", 9000);
  const auto kept = rest;
  rest.delivered(batch);
  EXPECT_EQ(rest, kept);
}

TEST(HeartbeatQueueTest, Json) {
  HeartbeatQueue queue;
  queue.add(Event{"woke", Date(1.5)});
  queue.add(Event{"filter_off", Date(2), "reason_3"});
  const auto json = platform::json::toJson(queue);
  EXPECT_EQ(
      platform::json::dump(json),
      R"({"events":[{"at":1500,"kind":"woke"},{"at":2000,"detail":"reason_3","kind":"filter_off"}]})");
  EXPECT_EQ(platform::json::get<HeartbeatQueue>(json), queue);
  EXPECT_EQ(platform::json::dump(platform::json::toJson(HeartbeatQueue{})), R"({"events":[]})");
  // An empty queue still writes its events key, and reading insists on it. One event without kind
  // and time makes the whole queue unreadable.
  EXPECT_FALSE(platform::json::decode<HeartbeatQueue>(platform::toBytes("{}")));
  EXPECT_FALSE(platform::json::decode<HeartbeatQueue>(platform::toBytes(R"({"events":[{}]})")));
}

}  // namespace
}  // namespace MacHealth
