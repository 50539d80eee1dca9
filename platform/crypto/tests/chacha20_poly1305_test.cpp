/*
 * Checks authenticated encryption with seal() and open() against a published example, then with
 * altered, cut, wrongly sized, empty and large inputs. seal() returns the ciphertext with the tag
 * appended, and open() takes that same layout. A message that fails authentication gives an empty
 * optional, while a key or nonce of the wrong size throws CryptoError. The fixture's inputs are
 * const, so tests that tamper with them work on copies.
 */
#include "platform/crypto/chacha20_poly1305.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/tests/test_bytes.hpp"

namespace platform::crypto::chacha20poly1305 {
namespace {

using testing::unhex;

// The published example of RFC 8439 section 2.8.2.
struct platform_crypto_chacha20poly1305 : ::testing::Test {
  const Bytes key = unhex("808182838485868788898a8b8c8d8e8f909192939495969798999a9b9c9d9e9f");
  const Bytes nonce = unhex("070000004041424344454647");
  const Bytes aad = unhex("50515253c0c1c2c3c4c5c6c7");
  const Bytes plaintext = toBytes(
      "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
      "future, sunscreen would be it.");
  const std::string ciphertext =
      "d31a8d34648e60db7b86afbc53ef7ec2a4aded51296e08fea9e2b5a736ee62d63dbea45e8ca9671282fafb69da92"
      "728b1a71de0a9e060b2905d6a5b67ecd3b3692ddbd7f2d778b8c9803aee328091b58fab324e4fad675945585808b"
      "4831d7bc3ff4def08e4b7a9de576d26586cec64b6116";
  const std::string tag = "1ae10b594f09e26a7e902ecbd0600691";
};

TEST_F(platform_crypto_chacha20poly1305, PublishedVectorSeals) {
  EXPECT_EQ(toHex(seal(key, nonce, plaintext, aad)), ciphertext + tag);
}

TEST_F(platform_crypto_chacha20poly1305, PublishedVectorOpens) {
  const auto opened = open(key, nonce, unhex(ciphertext + tag), aad);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(*opened, plaintext);
}

TEST_F(platform_crypto_chacha20poly1305, AnyTamperingIsRefused) {
  // The sealed message is 114 bytes of ciphertext followed by the 16-byte tag, so the loop below
  // flips bytes 0, 113, 114 and 129: both ends of each part.
  const Bytes sealed = unhex(ciphertext + tag);
  // A flipped bit in the first and last ciphertext byte, and in the tag.
  for (const std::size_t byte :
       {std::size_t{0}, plaintext.size() - 1, plaintext.size(), sealed.size() - 1}) {
    Bytes changed = sealed;
    changed[byte] ^= 0x01;
    EXPECT_FALSE(open(key, nonce, changed, aad).has_value()) << "byte " << byte;
  }
  Bytes changedAad = aad;
  changedAad.back() ^= 0x80;
  EXPECT_FALSE(open(key, nonce, sealed, changedAad).has_value());
  // Leaving the additional data out must fail just as changing it does, since the tag covers it
  // although it is not part of the sealed bytes.
  EXPECT_FALSE(open(key, nonce, sealed, {}).has_value());

  Bytes otherKey = key;
  otherKey[31] ^= 0x01;
  EXPECT_FALSE(open(otherKey, nonce, sealed, aad).has_value());
  Bytes otherNonce = nonce;
  otherNonce[0] ^= 0x01;
  EXPECT_FALSE(open(key, otherNonce, sealed, aad).has_value());

  // Cut short: the last byte gone, the tag alone moved, or nothing but part of a tag.
  EXPECT_FALSE(open(key, nonce, ByteView(sealed).first(sealed.size() - 1), aad).has_value());
  // Exactly one tag's length is a well-formed sealed empty message, so this one has to fail on
  // authentication; the 15 bytes on the next line are too short to hold a tag.
  EXPECT_FALSE(open(key, nonce, ByteView(sealed).last(kTagSize), aad).has_value());
  EXPECT_FALSE(open(key, nonce, ByteView(sealed).first(kTagSize - 1), aad).has_value());
  EXPECT_FALSE(open(key, nonce, {}, aad).has_value());
}

TEST_F(platform_crypto_chacha20poly1305, KeysAndNoncesOfWrongSizeThrow) {
  struct Case {
    std::size_t keySize, nonceSize;
    CryptoError::Kind kind;
  };
  // Each row breaks only one of the two sizes, so the expected kind does not depend on which one
  // is checked first.
  const Case cases[] = {{31, 12, CryptoError::Kind::badKeySize},
                        {33, 12, CryptoError::Kind::badKeySize},
                        {0, 12, CryptoError::Kind::badKeySize},
                        {32, 8, CryptoError::Kind::badNonceSize},
                        {32, 24, CryptoError::Kind::badNonceSize}};
  for (const Case& c : cases) {
    const Bytes badKey(c.keySize, 1), badNonce(c.nonceSize, 2);
    try {
      seal(badKey, badNonce, plaintext, aad);
      // ADD_FAILURE records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "sealed with key " << c.keySize << ", nonce " << c.nonceSize;
    } catch (const CryptoError& e) {
      EXPECT_EQ(e.kind(), c.kind);
    }
    // The sealed text is genuine here, so the exception can only come from the sizes; returning an
    // empty optional would not pass.
    EXPECT_THROW(open(badKey, badNonce, unhex(ciphertext + tag), aad), CryptoError);
  }
}

TEST_F(platform_crypto_chacha20poly1305, EmptyPlaintextAndAadStillAuthenticate) {
  const Bytes sealed = seal(key, nonce, {}, {});
  // With nothing to encrypt, the output is the tag alone. The assertion stops the test before
  // open() is given something of another shape.
  ASSERT_EQ(sealed.size(), kTagSize);
  const auto opened = open(key, nonce, sealed, {});
  ASSERT_TRUE(opened.has_value());
  EXPECT_TRUE(opened->empty());
  EXPECT_FALSE(open(key, nonce, sealed, toBytes("a")).has_value());
}

TEST_F(platform_crypto_chacha20poly1305, RoundTripsAcrossSizes) {
  // ChaCha20 works in 64-byte blocks: 63, 64 and 65 sit around one block's edge, and the larger
  // sizes run over many blocks.
  for (const std::size_t size : {1, 63, 64, 65, 1000, 70000}) {
    Bytes message(size);
    // The cast wraps modulo 256: i = 8 gives 255, and i = 9 gives 286, stored as 30.
    for (std::size_t i = 0; i < size; ++i) message[i] = static_cast<std::uint8_t>(i * 31 + 7);
    const Bytes sealed = seal(key, nonce, message, toBytes("header"));
    ASSERT_EQ(sealed.size(), size + kTagSize);
    // The tag is cut off first, because the longer sealed text would differ from the message even
    // if nothing had been encrypted.
    EXPECT_NE(Bytes(sealed.begin(), sealed.end() - kTagSize), message);
    // An empty optional never equals a value, so a refused message fails this comparison too.
    EXPECT_EQ(open(key, nonce, sealed, toBytes("header")), message) << size;
  }
}

}  // namespace
}  // namespace platform::crypto::chacha20poly1305
