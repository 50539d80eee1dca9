// The first bytes of a stream reach the filter once each, in order, however the segments came.

#include "netext/filter/stream_start.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace netext::filter {
namespace {

struct Segment {
  std::uint32_t at;  // offset from the stream's first byte
  std::string bytes;
};

// The defaulted equality lets a whole vector of these be compared at once, so a test fails on a
// wrong offset, a wrong order or bytes handed on in a different number of pieces, even if the
// joined text is right.
struct Handed {
  std::uint64_t offset;
  std::string bytes;
  bool operator==(const Handed&) const = default;
};

// Plays the segments in arrival order into one fresh stream. A segment that releases nothing adds
// no entry, so the result can be shorter than the input.
std::vector<Handed> feed(std::uint32_t firstSequence, const std::vector<Segment>& segments) {
  StreamStart stream(firstSequence);
  std::vector<Handed> handed;
  for (const auto& segment : segments) {
    const auto payload = platform::toBytes(segment.bytes);
    // The sum is unsigned 32-bit and wraps past the top to 0, as TCP sequence numbers do.
    if (auto ready = stream.addSegment(firstSequence + segment.at, payload)) {
      handed.push_back({ready->offset, platform::toString(ready->bytes)});
    }
  }
  return handed;
}

TEST(StreamStart, SegmentsAreHandedOnOnceInStreamOrder) {
  struct Case {
    const char* name;
    std::vector<Segment> segments;
    std::vector<Handed> handed;
  };
  const Case cases[] = {
      {"in order", {{0, "GET "}, {4, "/ HTTP"}}, {{0, "GET "}, {4, "/ HTTP"}}},
      {"a hello split across three segments",
       {{0, "\x16\x03"}, {2, "\x01\x02"}, {4, "\x30hello"}},
       {{0, "\x16\x03"}, {2, "\x01\x02"}, {4, "\x30hello"}}},
      {"out of order: nothing until the gap fills, then all at once",
       {{4, "5678"}, {8, "9"}, {0, "1234"}},
       {{0, "123456789"}}},
      {"sent again: nothing new", {{0, "1234"}, {0, "1234"}, {2, "34"}}, {{0, "1234"}}},
      {"overlapping the end of what was handed on: only the new bytes",
       {{0, "1234"}, {2, "3456"}},
       {{0, "1234"}, {4, "56"}}},
      {"a longer copy at the same place wins while waiting",
       {{4, "56"}, {4, "5678"}, {0, "1234"}},
       {{0, "12345678"}}},
      {"overlapping pieces past a gap are joined without repeats",
       {{6, "789"}, {4, "5678"}, {0, "1234"}},
       {{0, "123456789"}}},
      {"empty segments hand on nothing", {{0, ""}, {0, "ab"}, {2, ""}}, {{0, "ab"}}},
  };
  // Starting at 1000 rather than 0 shows that the offsets count from the stream's first byte and
  // are not raw sequence numbers.
  for (const auto& c : cases) EXPECT_EQ(feed(1000, c.segments), c.handed) << c.name;
}

TEST(StreamStart, OffsetsHoldAcrossTheWrapOfTheSequenceSpace) {
  // Two bytes fit before the wrap: "ab" takes 0xFFFFFFFE and 0xFFFFFFFF, and "cd" starts at
  // sequence 0, still offset 2.
  const std::uint32_t nearTheEnd = 0xFFFFFFFEu;
  EXPECT_EQ(feed(nearTheEnd, {{0, "ab"}, {2, "cd"}}), (std::vector<Handed>{{0, "ab"}, {2, "cd"}}));
  // "cd" arrives first with the numerically smaller sequence number, yet must wait as data ahead
  // of the start.
  EXPECT_EQ(feed(nearTheEnd, {{2, "cd"}, {0, "ab"}}), (std::vector<Handed>{{0, "abcd"}}));
}

TEST(StreamStart, BytesPastAGapWaitAndAreCounted) {
  StreamStart stream(50);
  // Sequence 60 is offset 10, so ten bytes are missing before "later".
  EXPECT_FALSE(stream.addSegment(60, platform::toBytes("later")));
  EXPECT_EQ(stream.waitingBytes(), 5u);
  // A segment from before the stream (an opening sent again) is far away and never joins.
  EXPECT_FALSE(stream.addSegment(49, platform::toBytes("x")));
  EXPECT_EQ(stream.delivered(), 0u);
  EXPECT_TRUE(stream.addSegment(50, platform::toBytes("0123456789")));
  // The ten bytes fill offsets 0 to 9 and release the five waiting ones; the "x" adds nothing.
  EXPECT_EQ(stream.delivered(), 15u);
}

// Datagrams carry no sequence number, so each offset is the total of the bytes before it: 0, then
// 5 after "query".
TEST(StreamStart, DatagramsAreTakenWholeOneAfterAnother) {
  StreamStart stream;
  EXPECT_EQ(stream.addDatagram(platform::toBytes("query")),
            (StreamStart::Ready{0, platform::toBytes("query")}));
  EXPECT_EQ(stream.addDatagram(platform::toBytes("again")),
            (StreamStart::Ready{5, platform::toBytes("again")}));
  EXPECT_EQ(stream.delivered(), 10u);
}

}  // namespace
}  // namespace netext::filter
