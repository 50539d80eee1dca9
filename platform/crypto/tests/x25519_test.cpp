/*
 * Checks X25519 key derivation and agreement against published vectors, with fresh key pairs, and
 * with peer keys that must be refused. sharedSecret() doubles as the bare X25519 function in the
 * vector tests: the private key is the scalar and the peer key the u-coordinate. Failures are
 * compared by CryptoError kind through failureOf().
 */
#include "platform/crypto/x25519.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/tests/test_bytes.hpp"

namespace platform::crypto::x25519 {
namespace {

using testing::unhex;

// Returns the kind of error that sharedSecret() throws. If it does not throw, the failure is
// recorded without ending the test, and the returned kind, library, matches none that the callers
// expect, so their comparison fails as well.
CryptoError::Kind failureOf(ByteView privateKey, ByteView peerPublicKey) {
  try {
    sharedSecret(privateKey, peerPublicKey);
  } catch (const CryptoError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no error";
  return CryptoError::Kind::library;
}

TEST(platform_crypto_x25519, ScalarMultiplicationVectors) {
  // RFC 7748 section 5.2: scalar, input u-coordinate, output u-coordinate.
  // The second input has the top bit of u set, which must be ignored.
  struct Vector {
    // Each is 32 bytes in hexadecimal, least significant byte first.
    std::string scalar, u, result;
  };
  const std::vector<Vector> vectors = {
      {"a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4",
       "e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c",
       "c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"},
      {"4b66e9d4d1b4673c5ad22691957d6af5c11b6421e0ea01d42ca4169e7918ba0d",
       "e5210f12786811d3f4b7959d0538ae2c31dbe7106fc03c3efc4cd549c715a493",
       "95cbde9476e8907d7aade45cb4b873f88b595a68799fa152e6f8f7647aac7957"},
  };
  for (const auto& v : vectors) {
    // The scalars go in as published, because X25519 itself clears and sets the fixed bits: the
    // first scalar's leading byte a5 is used as a0.
    EXPECT_EQ(toHex(sharedSecret(unhex(v.scalar), unhex(v.u)).view()), v.result);
  }
}

TEST(platform_crypto_x25519, IteratedVectors) {
  // RFC 7748 section 5.2: k and u start at 9; each round k, u = X25519(k, u), k.
  Bytes k = unhex("0900000000000000000000000000000000000000000000000000000000000000");
  // The value 9 is the u-coordinate of the base point, so the first round multiplies the base
  // point by the scalar 9.
  Bytes u = k;
  for (int round = 1; round <= 1000; ++round) {
    SecretBytes next = sharedSecret(k, u);
    // u must take the old k before k is overwritten; in the other order both would hold the new
    // result and the chain would leave the published values.
    u = k;
    k.assign(next.view().begin(), next.view().end());
    // The value after one round tells a wrong basic operation from an error that shows only over
    // many rounds.
    if (round == 1) {
      EXPECT_EQ(toHex(k), "422c8e7a6227d7bca1350b3e2bb7279f7897b87bb6854b783c60e80311ae3079");
    }
  }
  EXPECT_EQ(toHex(k), "684cf59ba83309552800ef566f2f4d3c1c3887c49360e3875f2eb94d99532c51");
}

TEST(platform_crypto_x25519, DiffieHellmanVector) {
  // RFC 7748 section 6.1.
  const Bytes alicePrivate =
      unhex("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
  const Bytes bobPrivate =
      unhex("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
  // Public keys are derived, not pasted in, so the agreement below uses this code's own output as
  // its input.
  const PublicKey alicePublic = publicKeyFromPrivate(alicePrivate);
  const PublicKey bobPublic = publicKeyFromPrivate(bobPrivate);
  EXPECT_EQ(toHex(alicePublic), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
  EXPECT_EQ(toHex(bobPublic), "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
  const std::string shared = "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742";
  // Each side combines its own private key with the other's public key, and both must reach the
  // same published secret.
  EXPECT_EQ(toHex(sharedSecret(alicePrivate, bobPublic).view()), shared);
  EXPECT_EQ(toHex(sharedSecret(bobPrivate, alicePublic).view()), shared);
}

TEST(platform_crypto_x25519, GeneratedKeyPairsAgree) {
  const KeyPair a = generateKeyPair();
  const KeyPair b = generateKeyPair();
  EXPECT_EQ(a.privateKey.size(), kPrivateKeySize);
  EXPECT_NE(a.publicKey, b.publicKey);
  // The stored public key must be the one that belongs to the stored private key.
  EXPECT_EQ(a.publicKey, publicKeyFromPrivate(a.privateKey.view()));
  EXPECT_EQ(toHex(sharedSecret(a.privateKey.view(), b.publicKey).view()),
            toHex(sharedSecret(b.privateKey.view(), a.publicKey).view()));
}

TEST(platform_crypto_x25519, PeerKeysOfSmallOrderAreRefused) {
  const KeyPair own = generateKeyPair();
  // u = 0 and u = 1 are of small order, as is p + 1 (1 written non-canonically);
  // each gives the all-zero secret whatever the private key.
  Bytes pPlusOne = unhex("eeffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff7f");
  // The field prime 2^255 - 19 starts with the byte ed when written least significant byte first,
  // so p + 1 starts with ee. All three keys have 32 bytes, so they pass the size check and are
  // refused only at the agreement.
  const std::vector<Bytes> smallOrder = {Bytes(32, 0), unhex("01" + std::string(62, '0')),
                                         pPlusOne};
  for (const Bytes& peer : smallOrder) {
    EXPECT_EQ(failureOf(own.privateKey.view(), peer), CryptoError::Kind::weakKey) << toHex(peer);
  }
}

TEST(platform_crypto_x25519, KeysOfWrongSizeAreRefused) {
  const KeyPair own = generateKeyPair();
  const Bytes good(own.publicKey.begin(), own.publicKey.end());
  for (const std::size_t size : {0, 31, 33}) {
    // Only one of the two keys is wrong in each call below, so both size checks are exercised
    // separately.
    const Bytes bad(size, 9);
    EXPECT_EQ(failureOf(bad, good), CryptoError::Kind::badKeySize) << size;
    EXPECT_EQ(failureOf(own.privateKey.view(), bad), CryptoError::Kind::badKeySize) << size;
    EXPECT_THROW(publicKeyFromPrivate(bad), CryptoError);
  }
}

}  // namespace
}  // namespace platform::crypto::x25519
