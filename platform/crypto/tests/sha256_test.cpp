#include "platform/crypto/sha256.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"

namespace platform::crypto {
namespace {

struct DigestVector {
  std::string message;
  std::string digest;
};

// FIPS 180-2 examples: the empty message, "abc", the 448-bit message, and a
// million "a"s (which crosses many blocks).
const std::vector<DigestVector>& digestVectors() {
  static const std::vector<DigestVector> kVectors = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  return kVectors;
}

TEST(platform_crypto_sha256, PublishedVectors) {
  for (const auto& v : digestVectors()) {
    EXPECT_EQ(toHex(sha256(toBytes(v.message))), v.digest) << v.message.size() << " bytes";
  }
}

TEST(platform_crypto_sha256, StreamingEqualsWholeAcrossOddChunkings) {
  // Chunk sizes around the 64-byte block edge and odd ones that straddle it.
  const std::vector<std::size_t> chunkSizes = {1, 3, 7, 55, 63, 64, 65, 127, 4096};
  for (const auto& v : digestVectors()) {
    const Bytes message = toBytes(v.message);
    for (const std::size_t chunk : chunkSizes) {
      if (message.size() > 100000 && chunk < 55) continue;  // keeps the million-byte case quick
      Sha256 hasher;
      for (std::size_t at = 0; at < message.size(); at += chunk) {
        hasher.update(ByteView(message).subspan(at, std::min(chunk, message.size() - at)));
      }
      EXPECT_EQ(toHex(hasher.finish()), v.digest) << message.size() << " bytes by " << chunk;
    }
  }
}

TEST(platform_crypto_sha256, FinishStartsANewMessage) {
  Sha256 hasher;
  hasher.update(toBytes("ab")).update(toBytes("c"));
  EXPECT_EQ(hasher.finish(), sha256(toBytes("abc")));
  // Nothing of "abc" carries over into the next message.
  EXPECT_EQ(hasher.finish(), sha256({}));
  hasher.update(toBytes("abc"));
  EXPECT_EQ(hasher.finish(), sha256(toBytes("abc")));
}

TEST(platform_crypto_sha256, MoveCarriesTheStateAndLeavesTheSourceUnusable) {
  Sha256 first;
  first.update(toBytes("ab"));
  Sha256 second = std::move(first);
  second.update(toBytes("c"));
  EXPECT_EQ(second.finish(), sha256(toBytes("abc")));
  try {
    // Using the moved-from hasher is the point of this test.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    first.update(toBytes("x"));
    FAIL() << "a moved-from hasher was usable";
  } catch (const CryptoError& e) {
    EXPECT_EQ(e.kind(), CryptoError::Kind::movedFrom);
  }
}

}  // namespace
}  // namespace platform::crypto
