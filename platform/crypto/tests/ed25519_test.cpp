/*
 * Checks Ed25519 key derivation, signing and verification against published vectors, then with
 * altered and wrongly sized inputs and with fresh key pairs. The two directions report bad input
 * differently: verify() answers false for anything malformed, while sign() and
 * publicKeyFromPrivate() throw CryptoError for a private key of the wrong size. Several tests take
 * a vector from the shared table by its position.
 */
#include "platform/crypto/ed25519.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/tests/test_bytes.hpp"

namespace platform::crypto::ed25519 {
namespace {

using testing::unhex;

// All fields except name hold hexadecimal text, which the tests decode with unhex() or compare
// with toHex() output.
struct SignatureVector {
  std::string name;
  std::string privateKey;
  std::string publicKey;
  std::string message;
  std::string signature;
};

// RFC 8032 section 7.1: TEST 1, 2, 3 and TEST SHA(abc).
const std::vector<SignatureVector>& vectors() {
  // Built on the first call and kept for the whole run, so tests may hold references into it.
  // Tests use entries 0, 1 and 2 by index; reordering the table changes what they check.
  static const std::vector<SignatureVector> kVectors = {
      {"TEST 1", "9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60",
       "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
       "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf"
       "9b46bd25bf5f0595bbe24655141438e7a100b"},
      {"TEST 2", "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb",
       "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
       "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f"
       "11d8c387b2eaeb4302aeeb00d291612bb0c00"},
      {"TEST 3", "c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7",
       "fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025", "af82",
       "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f290ae67f760984"
       "dc6594a7c15e9716ed28dc027beceea1ec40a"},
      {"TEST SHA(abc)", "833fe62409237b9d62ec77587520911e9a759cec1d19755b7da901b96dca3d42",
       "ec172b93ad5e563bf4932c70e1245034c35467ef2efd4d64ebf819683467e2bf",
       "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3f"
       "eebbd454d4423643ce80e2a9ac94fa54ca49f",
       "dc2a4459e7369633a52b1bf277839a00201009a3efbf3ecb69bea2186c26b58909351fc9ac90b3ecfdfbc7c6643"
       "1e0303dca179c138ac17ad9bef1177331a704"},
  };
  return kVectors;
}

TEST(platform_crypto_ed25519, PublishedVectors) {
  for (const auto& v : vectors()) {
    SCOPED_TRACE(v.name);
    const Bytes privateKey = unhex(v.privateKey);
    const Bytes message = unhex(v.message);
    EXPECT_EQ(toHex(publicKeyFromPrivate(privateKey)), v.publicKey);
    // Ed25519 signatures are deterministic: the same key and message give the same 64 bytes, so
    // the output can be compared with the published one and not merely verified.
    EXPECT_EQ(toHex(sign(privateKey, message)), v.signature);
    EXPECT_TRUE(verify(unhex(v.publicKey), message, unhex(v.signature)));
  }
}

TEST(platform_crypto_ed25519, AnyChangeToMessageSignatureOrKeyFailsVerification) {
  // This entry's message is the two bytes af 82, so there is a first byte to flip below.
  const auto& v = vectors()[2];
  const Bytes publicKey = unhex(v.publicKey);
  const Bytes message = unhex(v.message);
  const Bytes signature = unhex(v.signature);

  Bytes changedMessage = message;
  changedMessage[0] ^= 0x01;
  EXPECT_FALSE(verify(publicKey, changedMessage, signature));
  Bytes longerMessage = message;
  // The original message is still an exact prefix here, so this fails only if the length counts as
  // part of what was signed.
  longerMessage.push_back(0);
  EXPECT_FALSE(verify(publicKey, longerMessage, signature));

  // A flipped bit in R, in S, and the top bit of S (a non-canonical scalar).
  for (const std::size_t byte : {std::size_t{0}, std::size_t{40}, std::size_t{63}}) {
    Bytes changed = signature;
    // S fills bytes 32 to 63 in little-endian order, so byte 63 is its most significant. Here 0a
    // becomes 8a, which lifts S far above the group order of about 2^252.
    changed[byte] ^= byte == 63 ? 0x80 : 0x01;
    EXPECT_FALSE(verify(publicKey, message, changed)) << "byte " << byte;
  }

  // This is a valid key from another vector, so the refusal comes from the signature check and not
  // from a key that cannot be decoded.
  const Bytes otherKey = unhex(vectors()[0].publicKey);
  EXPECT_FALSE(verify(otherKey, message, signature));
}

TEST(platform_crypto_ed25519, InputsOfWrongSizeAreRefusedWithoutThrowing) {
  const auto& v = vectors()[1];
  const Bytes publicKey = unhex(v.publicKey);
  const Bytes message = unhex(v.message);
  const Bytes signature = unhex(v.signature);
  // The views let first() shorten an input without copying; they point into publicKey and
  // signature, which must outlive them.
  const ByteView key(publicKey);
  const ByteView sig(signature);

  EXPECT_FALSE(verify(key.first(31), message, signature));
  EXPECT_FALSE(verify({}, message, signature));
  // The first 32 bytes are still the right key, so code that read only those and ignored the
  // length would wrongly accept it. The 65-byte signature below tests the same thing.
  Bytes longKey = publicKey;
  longKey.push_back(0);
  EXPECT_FALSE(verify(longKey, message, signature));
  EXPECT_FALSE(verify(publicKey, message, sig.first(63)));
  EXPECT_FALSE(verify(publicKey, message, {}));
  Bytes longSignature = signature;
  longSignature.push_back(0);
  EXPECT_FALSE(verify(publicKey, message, longSignature));
  // 32 bytes that encode no point (y is not below the field prime).
  EXPECT_FALSE(verify(Bytes(32, 0xff), message, signature));
}

TEST(platform_crypto_ed25519, PrivateKeyOfWrongSizeThrows) {
  // The accepted size, 32, is left out; 31 and 33 are its direct neighbours.
  for (const std::size_t size : {0, 31, 33, 64}) {
    const Bytes key(size, 7);
    try {
      sign(key, toBytes("m"));
      // FAIL leaves the test at once, so the first size accepted by mistake ends the loop.
      FAIL() << "signed with a key of " << size << " bytes";
    } catch (const CryptoError& e) {
      EXPECT_EQ(e.kind(), CryptoError::Kind::badKeySize);
    }
    EXPECT_THROW(publicKeyFromPrivate(key), CryptoError);
  }
}

TEST(platform_crypto_ed25519, GeneratedKeyPairsSignAndVerify) {
  const KeyPair a = generateKeyPair();
  const KeyPair b = generateKeyPair();
  EXPECT_EQ(a.privateKey.size(), kPrivateKeySize);
  EXPECT_NE(toHex(a.privateKey.view()), toHex(b.privateKey.view()));
  // The two halves must belong together: deriving the public key again from the private one has to
  // give the stored one.
  EXPECT_EQ(a.publicKey, publicKeyFromPrivate(a.privateKey.view()));

  const Bytes message = toBytes("the bundle's seal");
  const Signature signature = sign(a.privateKey.view(), message);
  EXPECT_TRUE(verify(a.publicKey, message, signature));
  // The other pair's key is well formed, so only the mismatch with the signer can make this false.
  EXPECT_FALSE(verify(b.publicKey, message, signature));
}

}  // namespace
}  // namespace platform::crypto::ed25519
