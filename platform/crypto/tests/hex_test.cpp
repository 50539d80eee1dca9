/*
 * Checks that hexadecimal text and bytes convert both ways, and that malformed text gives an empty
 * optional.
 */
#include "platform/crypto/hex.hpp"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(platform_crypto_hex, WritesLowerCaseTwoDigitsPerByte) {
  EXPECT_EQ(toHex({}), "");
  EXPECT_EQ(toHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
}

TEST(platform_crypto_hex, ReadsEitherCaseAndRefusesAnythingElse) {
  EXPECT_EQ(fromHex(""), Bytes{});
  EXPECT_EQ(fromHex("000fA0fF"), (Bytes{0x00, 0x0f, 0xa0, 0xff}));
  // Covers odd lengths, a bad character in either digit, spaces, a sign and a prefix; "0x00" has
  // an even length, so only its x rules it out.
  for (const char* bad : {"0", "abc", "0g", "g0", " 00", "00 ", "0x00", "-1", "zz"}) {
    EXPECT_FALSE(fromHex(bad).has_value()) << bad;
  }
}

TEST(platform_crypto_hex, RoundTripsEveryByte) {
  Bytes all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  EXPECT_EQ(fromHex(toHex(all)), all);
}

}  // namespace
}  // namespace platform::crypto
