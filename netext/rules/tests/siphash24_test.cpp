/*
 * Pins SipHash24 to known results, for byte vectors and for text, so that a change to its byte
 * order, length handling or use of the key shows up as a wrong value.
 */
#include "netext/rules/siphash24.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace netext::rules {
namespace {

// The reference vectors of SipHash-2-4: key 00 01 .. 0f, message 00 01 .. (n - 1).
TEST(SipHash24, MatchesTheReferenceVectors) {
  // The key bytes are read little-endian: byte 00 is the lowest of the first word and 07 its
  // highest.
  const SipHash24 hasher{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  // Lengths 7, 8, 15 and 16 stand on both sides of an eight-byte block boundary, where the padding
  // of the last block changes.
  const std::vector<std::pair<std::size_t, std::uint64_t>> vectors = {
      {0, 0x726fdb47dd0e0e31ULL},  {1, 0x74f839c593dc67fdULL},  {7, 0xab0200f58b01d137ULL},
      {8, 0x93f5f5799a932462ULL},  {15, 0xa129ca6149be45e5ULL}, {16, 0x3f2acc7f57c29bdbULL},
      {63, 0x958a324ceb064572ULL},
  };
  for (const auto& [length, expected] : vectors) {
    std::vector<std::uint8_t> message(length);
    std::iota(message.begin(), message.end(), std::uint8_t{0});
    EXPECT_EQ(hasher.hash(message), expected) << "length " << length;
  }
}

TEST(SipHash24, HashesTextAsItsUtf8BytesWithoutTerminator) {
  const SipHash24 hasher{0, 0};
  const std::string text = "example.com";
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(hasher.hash(text), hasher.hash(bytes));
  EXPECT_EQ(hasher.hash(text), 0x55b12b92dcba9fa9ULL);
  EXPECT_NE(hasher.hash(text), (SipHash24{1, 0}.hash(text)));
}

}  // namespace
}  // namespace netext::rules
