#include "netext/wire/peek_buffers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace netext::wire {
namespace {

FlowID id(std::uint32_t n) {
  FlowID out;
  for (int i = 0; i < 4; ++i) out.bytes[i] = static_cast<std::uint8_t>(n >> (8 * i));
  return out;
}

platform::Bytes filled(std::size_t size, std::uint8_t value) {
  return platform::Bytes(size, value);
}

TEST(PeekBuffers, PiecesGatherFromOffsetZero) {
  PeekBuffers peeks;
  EXPECT_EQ(peeks.add(filled(150, 1), 0, id(1)), filled(150, 1));
  // A piece at 100 after 150 bytes replaces the held bytes from 100 on.
  platform::Bytes expected = filled(100, 1);
  const platform::Bytes piece = filled(100, 2);
  expected.insert(expected.end(), piece.begin(), piece.end());
  EXPECT_EQ(peeks.add(piece, 100, id(1)), expected);
  // A piece right at the end appends.
  expected.push_back(3);
  EXPECT_EQ(peeks.add(platform::Bytes{3}, 200, id(1)), expected);
  // Offset 0 starts the buffer again.
  EXPECT_EQ(peeks.add(filled(5, 4), 0, id(1)), filled(5, 4));
  EXPECT_EQ(peeks.count(), 1u);
  EXPECT_EQ(peeks.order().size(), 1u);
}

TEST(PeekBuffers, AMissingPieceDropsTheBuffer) {
  PeekBuffers peeks;
  EXPECT_EQ(peeks.add(filled(10, 1), 200, id(1)), std::nullopt);
  EXPECT_FALSE(peeks.holds(id(1)));
  ASSERT_TRUE(peeks.add(filled(10, 1), 0, id(2)));
  EXPECT_EQ(peeks.add(filled(10, 1), 11, id(2)), std::nullopt);
  EXPECT_FALSE(peeks.holds(id(2)));
  EXPECT_TRUE(peeks.order().empty());
}

TEST(PeekBuffers, TheOldestBufferMakesRoom) {
  PeekBuffers peeks;
  for (std::uint32_t n = 0; n < PeekBuffers::maxFlows; ++n) {
    ASSERT_TRUE(peeks.add(filled(1, 1), 0, id(n)));
  }
  EXPECT_TRUE(peeks.holds(id(0)));
  ASSERT_TRUE(peeks.add(filled(1, 1), 0, id(PeekBuffers::maxFlows)));
  EXPECT_FALSE(peeks.holds(id(0)));
  EXPECT_TRUE(peeks.holds(id(1)));
  EXPECT_EQ(peeks.count(), PeekBuffers::maxFlows);
  EXPECT_EQ(peeks.order().size(), PeekBuffers::maxFlows);
}

TEST(PeekBuffers, ForgetClearsTheBufferAndItsPlace) {
  PeekBuffers peeks;
  ASSERT_TRUE(peeks.add(filled(3, 1), 0, id(1)));
  ASSERT_TRUE(peeks.add(filled(3, 1), 0, id(2)));
  peeks.forget(id(1));
  peeks.forget(id(7));
  EXPECT_FALSE(peeks.holds(id(1)));
  EXPECT_EQ(peeks.order(), (std::deque<FlowID>{id(2)}));
  EXPECT_EQ(peeks.add(filled(3, 1), 3, id(1)), std::nullopt);
}

TEST(PeekBuffers, PeekSizes) {
  struct Case {
    std::size_t held;
    std::optional<std::size_t> next;
  };
  const Case cases[] = {
      {0, 2048},      {1000, 2048},   {1024, 2048},   {1025, 2050},          {5000, 10000},
      {10000, 20000}, {15000, 20000}, {19999, 20000}, {20000, std::nullopt}, {50000, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(PeekBuffers::nextPeekBytes(c.held), c.next) << "held " << c.held;
  }
  EXPECT_EQ(PeekBuffers::firstPeekBytes, 2048u);
}

}  // namespace
}  // namespace netext::wire
