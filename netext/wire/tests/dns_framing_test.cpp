#include "netext/wire/dns_framing.hpp"

#include <gtest/gtest.h>

namespace netext::wire {
namespace {

using platform::Bytes;

TEST(DNSFramingTake, CutsWholeFramesOnly) {
  const struct {
    const char* what;
    Bytes buffer;
    std::optional<Bytes> message;
    Bytes left;
  } cases[] = {
      {"empty", {}, std::nullopt, {}},
      {"one byte", {0x00}, std::nullopt, {0x00}},
      {"empty message", {0x00, 0x00}, Bytes{}, {}},
      {"frame and a half",
       {0x00, 0x02, 0xAA, 0xBB, 0x00, 0x03, 0xCC},
       Bytes{0xAA, 0xBB},
       {0x00, 0x03, 0xCC}},
      {"short by one", {0x00, 0x03, 1, 2}, std::nullopt, {0x00, 0x03, 1, 2}},
      {"exact", {0x00, 0x03, 1, 2, 3}, Bytes{1, 2, 3}, {}},
      {"two frames", {0x00, 0x01, 9, 0x00, 0x01, 8}, Bytes{9}, {0x00, 0x01, 8}},
  };
  for (const auto& c : cases) {
    Bytes buffer = c.buffer;
    EXPECT_EQ(DNSFraming::take(buffer), c.message) << c.what;
    EXPECT_EQ(buffer, c.left) << c.what;
  }
}

TEST(DNSFramingTake, LongestFrame) {
  Bytes buffer{0xFF, 0xFF};
  buffer.resize(2 + 65534, 7);
  EXPECT_FALSE(DNSFraming::take(buffer));
  buffer.push_back(7);
  const auto message = DNSFraming::take(buffer);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->size(), 65535u);
  EXPECT_TRUE(buffer.empty());
}

TEST(DNSFramingFrame, LengthLimit) {
  const auto framed = DNSFraming::frame(Bytes(65535, 1));
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->size(), 65537u);
  EXPECT_EQ((*framed)[0], 0xFF);
  EXPECT_EQ((*framed)[1], 0xFF);
  EXPECT_FALSE(DNSFraming::frame(Bytes(65536, 1)));
  EXPECT_EQ(DNSFraming::frame(Bytes{}), (Bytes{0, 0}));
  EXPECT_EQ(DNSFraming::frame(Bytes(258, 5))->at(0), 0x01);
  EXPECT_EQ(DNSFraming::frame(Bytes(258, 5))->at(1), 0x02);
}

TEST(DNSFramingFrame, FramesReadBack) {
  Bytes stream;
  for (const Bytes& message : {Bytes{1}, Bytes{}, Bytes(300, 2)}) {
    const auto framed = DNSFraming::frame(message);
    stream.insert(stream.end(), framed->begin(), framed->end());
  }
  EXPECT_EQ(DNSFraming::take(stream), Bytes{1});
  EXPECT_EQ(DNSFraming::take(stream), Bytes{});
  EXPECT_EQ(DNSFraming::take(stream), Bytes(300, 2));
  EXPECT_FALSE(DNSFraming::take(stream));
}

}  // namespace
}  // namespace netext::wire
