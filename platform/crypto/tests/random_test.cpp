#include "platform/crypto/random.hpp"

#include <gtest/gtest.h>

namespace platform::crypto {
namespace {

TEST(platform_crypto_random, GivesTheCountAskedForAndDiffersBetweenDraws) {
  EXPECT_TRUE(randomBytes(0).empty());
  const Bytes a = randomBytes(32), b = randomBytes(32);
  EXPECT_EQ(a.size(), 32u);
  // Two equal 32-byte draws would mean the generator is broken.
  EXPECT_NE(a, b);
  EXPECT_NE(a, Bytes(32, 0));
  const SecretBytes secret = randomSecret(16);
  EXPECT_EQ(secret.size(), 16u);
  EXPECT_NE(Bytes(secret.view().begin(), secret.view().end()), Bytes(16, 0));
}

TEST(platform_crypto_random, FillsTheWholeSpan) {
  // A fill that stopped short would leave zeros behind; of 4096 random bytes
  // about 16 are zero, and 100 or more practically never.
  Bytes buffer(4096, 0);
  fillRandom(buffer);
  std::size_t zeros = 0;
  for (const auto byte : buffer) zeros += byte == 0;
  EXPECT_LT(zeros, 100u);
}

}  // namespace
}  // namespace platform::crypto
