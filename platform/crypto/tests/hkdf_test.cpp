/*
 * Checks HKDF with SHA-256 against published vectors, both as the single call hkdfSha256() and as
 * its two steps, where the key from hkdfSha256Extract() feeds hkdfSha256Expand(). Further tests
 * cover empty salts and inputs, prefixes and the limits on output length. Derived keys come back
 * as SecretBytes, so they are compared as hexadecimal text through view().
 */
#include "platform/crypto/hkdf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/tests/test_bytes.hpp"

namespace platform::crypto {
namespace {

using testing::unhex;

// n bytes counting up from first: 00 01 02 ..., as RFC 5869 writes its inputs.
std::string counting(int first, int n) {
  // The cast keeps the low eight bits. The highest run used here, counting(0xb0, 80), ends exactly
  // at ff, so none of the vectors wraps back to 00.
  Bytes bytes;
  for (int i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(first + i));
  return toHex(bytes);
}

// n bytes of 0x0b.
std::string elevens(int n) { return toHex(Bytes(static_cast<std::size_t>(n), 0x0b)); }

// The strings after name are hexadecimal, while length counts bytes, so okm must have twice as
// many digits: 42 bytes are 84 digits. prk is the value between the two steps.
struct HkdfVector {
  std::string name, ikm, salt, info;
  std::size_t length;
  std::string prk, okm;
};

// RFC 5869 appendix A, test cases 1 to 3 (SHA-256).
const std::vector<HkdfVector>& vectors() {
  static const std::vector<HkdfVector> kVectors = {
      {"case 1", elevens(22), "000102030405060708090a0b0c", "f0f1f2f3f4f5f6f7f8f9", 42,
       "077709362c2e32df0ddc3f0dc47bba6390b6c73bb50f9c3122ec844ad7c2b3e5",
       "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
      {"case 2", counting(0x00, 80), counting(0x60, 80), counting(0xb0, 80), 82,
       "06a6b88c5853361a06104c9ceb35b45cef760014904671014a193f40c15fc244",
       "b11e398dc80327a1c8e7f78c596a49344f012eda2d4efad8a050cc4c19afa97c59045a99cac7827271cb41c65e"
       "590e09da3275600c2f09b8367793a9aca3db71cc30c58179ec3e87c14c01d5c1f3434f1d87"},
      {"case 3", elevens(22), "", "", 42,
       "19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04",
       "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
  };
  return kVectors;
}

TEST(platform_crypto_hkdf, PublishedVectors) {
  for (const auto& v : vectors()) {
    SCOPED_TRACE(v.name);
    const Bytes ikm = unhex(v.ikm);
    const Bytes salt = unhex(v.salt);
    const Bytes info = unhex(v.info);
    // The single call is checked first, then each step by itself, so a failure shows whether
    // extraction or expansion went wrong.
    EXPECT_EQ(toHex(hkdfSha256(ikm, salt, info, v.length).view()), v.okm);
    const SecretBytes prk = hkdfSha256Extract(ikm, salt);
    EXPECT_EQ(toHex(prk.view()), v.prk);
    EXPECT_EQ(toHex(hkdfSha256Expand(prk.view(), info, v.length).view()), v.okm);
  }
}

TEST(platform_crypto_hkdf, EmptySaltIsTheDefaultOfZeros) {
  const Bytes ikm(22, 0x0b);
  // HMAC pads a short key with zeros to its 64-byte block, so no salt and 32 zero bytes become the
  // same key.
  EXPECT_EQ(toHex(hkdfSha256Extract(ikm, {}).view()),
            toHex(hkdfSha256Extract(ikm, Bytes(32, 0)).view()));
}

TEST(platform_crypto_hkdf, ShorterOutputIsAPrefixOfLonger) {
  const Bytes ikm = toBytes("input keying material");
  const SecretBytes longer = hkdfSha256(ikm, toBytes("salt"), toBytes("info"), 100);
  // Output is made in 32-byte blocks, and 33 takes one byte of the second block. The requested
  // length is not mixed into the derivation, so a shorter result only cuts the stream earlier.
  const SecretBytes shorter = hkdfSha256(ikm, toBytes("salt"), toBytes("info"), 33);
  EXPECT_EQ(toHex(longer.view().first(33)), toHex(shorter.view()));
}

TEST(platform_crypto_hkdf, LengthLimits) {
  const Bytes ikm(32, 1);
  // Zero is a valid length and gives an empty result, not an error.
  EXPECT_TRUE(hkdfSha256(ikm, {}, {}, 0).empty());
  EXPECT_EQ(hkdfSha256(ikm, {}, {}, kHkdfSha256MaxLength).size(), kHkdfSha256MaxLength);
  // HKDF numbers its blocks with a single byte, hence the standard's limit of 255 * 32 = 8160
  // bytes. The second length, 2^40, would become 0 if cut to 32 bits, and 0 is accepted, so it
  // also catches a narrowed length.
  for (const std::size_t length : {kHkdfSha256MaxLength + 1, std::size_t{1} << 40}) {
    try {
      hkdfSha256(ikm, {}, {}, length);
      FAIL() << "derived " << length << " bytes";
    } catch (const CryptoError& e) {
      EXPECT_EQ(e.kind(), CryptoError::Kind::badLength);
    }
    // Expansion must enforce the limit itself, because callers can reach it without hkdfSha256();
    // ikm merely stands in as a 32-byte key.
    EXPECT_THROW(hkdfSha256Expand(ikm, {}, length), CryptoError);
  }
}

TEST(platform_crypto_hkdf, EmptyInputKeyingMaterialIsAllowed) {
  // RFC 5869 puts no lower bound on the input; HMAC over an empty key is defined.
  const SecretBytes okm = hkdfSha256({}, toBytes("salt"), {}, 32);
  EXPECT_EQ(okm.size(), 32u);
  EXPECT_EQ(toHex(okm.view()),
            toHex(hkdfSha256Expand(hkdfSha256Extract({}, toBytes("salt")).view(), {}, 32).view()));
}

}  // namespace
}  // namespace platform::crypto
