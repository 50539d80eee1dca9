#include "guardian/key/key_envelope.hpp"

#include <gtest/gtest.h>

#include "guardian/key/hpke.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/crypto/crypto_error.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/crypto/x25519.hpp"
#include "platform/json/base64.hpp"

namespace MacKey {
namespace {

using platform::Bytes;
using platform::crypto::SecretBytes;

Bytes hex(std::string_view text) { return *platform::crypto::fromHex(text); }

// RFC 9180, appendix A.2.1: DHKEM(X25519, HKDF-SHA256), HKDF-SHA256,
// ChaCha20-Poly1305, base mode.
struct Vector {
  Bytes info = hex("4f6465206f6e2061204772656369616e2055726e");
  Bytes skEm = hex("f4ec9b33b792c372c1d2c2063507b684ef925b8c75a42dbcbf57d63ccd381600");
  Bytes skRm = hex("8057991eef8f1f1af18f4a9491d16a1ce333f695d4db8e38da75975c4478e0fb");
  Bytes pkRm = hex("4310ee97d88cc1f088a5576c77ab0cf5c3ac797f3d95139c6c84b5429c59662a");
  std::string enc = "1afa08d3dec047a643885163f1180476fa7ddb54c6a8029ea33f95796bf2ac4a";
  std::string sharedSecret = "0bbe78490412b4bbea4812666f7916932b828bba79942424abb65244930d69a7";
  std::string key = "ad2744de8e17f4ebba575b3f5f5a8fa1f69c2a07f6e7500bc60ca6e3e3ec1c91";
  std::string baseNonce = "5c4d98150661b848853b547f";
  Bytes aad = hex("436f756e742d30");
  Bytes pt = hex("4265617574792069732074727574682c20747275746820626561757479");
  std::string ct =
      "1c5250d8034ec2b784ba2cfd69dbdb8af406cfe3ff938e131f0def8c8b60b4db21993c62ce81883d2dd1b51a28";
};

TEST(Hpke, MatchesTheRfcVectorWithTheEphemeralKeyInjected) {
  const Vector v;
  const auto sealed = Hpke::sealWithEphemeral(v.pkRm, v.info, v.aad, v.pt, SecretBytes(v.skEm));
  EXPECT_EQ(platform::crypto::toHex(sealed.enc), v.enc);
  EXPECT_EQ(platform::crypto::toHex(sealed.ct), v.ct);
  const auto dh = platform::crypto::x25519::sharedSecret(v.skEm, v.pkRm);
  const auto shared = Hpke::encapsulatedSecret(dh.view(), sealed.enc, v.pkRm);
  EXPECT_EQ(platform::crypto::toHex(shared.view()), v.sharedSecret);
  const auto context = Hpke::keySchedule(shared, v.info);
  EXPECT_EQ(platform::crypto::toHex(context.key.view()), v.key);
  EXPECT_EQ(platform::crypto::toHex(context.baseNonce.view()), v.baseNonce);
  const auto opened = Hpke::open(SecretBytes(v.skRm), hex(v.enc), v.info, v.aad, hex(v.ct));
  ASSERT_TRUE(opened);
  EXPECT_EQ(Bytes(opened->view().begin(), opened->view().end()), v.pt);
  EXPECT_FALSE(Hpke::open(SecretBytes(v.skRm), hex(v.enc), v.info, hex("00"), hex(v.ct)));
}

struct Recipient {
  platform::crypto::x25519::KeyPair pair = platform::crypto::x25519::generateKeyPair();
  Bytes publicKey() const { return Bytes(pair.publicKey.begin(), pair.publicKey.end()); }
};

KeyEnvelope sealFor(const Recipient& recipient, std::string_view secret,
                    std::string_view account = "Person@Example.com",
                    std::string_view device = "Device-1") {
  return KeyEnvelope::seal(SecretBytes::fromText(secret), recipient.publicKey(), "0123456789abcdef",
                           account, device, "mac_admin");
}

TEST(KeyEnvelope, SealsFreshlyEachTimeAndOpens) {
  const Recipient recipient;
  const auto first = sealFor(recipient, "aaaBcdefghjkmnpqrstuvwxyz2");
  const auto second = sealFor(recipient, "aaaBcdefghjkmnpqrstuvwxyz2");
  EXPECT_NE(first.enc, second.enc);
  EXPECT_NE(first.ct, second.ct);
  EXPECT_NE(first.digest(), second.digest());
  EXPECT_EQ(first.schema, "sealed-secret/v1");
  EXPECT_EQ(first.suite, "X25519-SHA256-ChaCha20Poly1305");
  EXPECT_EQ(first.enc.size(), 44u);
  EXPECT_EQ(first.ct.size(), 56u);  // 26 + 16 bytes
  for (const auto& envelope : {first, second}) {
    EXPECT_EQ(
        envelope.open(recipient.pair.privateKey, "Person@Example.com", "Device-1", "mac_admin")
            .textView(),
        "aaaBcdefghjkmnpqrstuvwxyz2");
  }
}

TEST(KeyEnvelope, BindsTheLowerCasedAccountTheDeviceAndTheKind) {
  const Recipient recipient;
  const auto envelope = sealFor(recipient, "secret", "ÅSA@Example.com", "Device-1");
  const auto& key = recipient.pair.privateKey;
  EXPECT_EQ(envelope.open(key, "åsa@example.com", "Device-1", "mac_admin").textView(), "secret");
  const auto failsWith = [&](std::string_view account, std::string_view device,
                             std::string_view kind) {
    try {
      envelope.open(key, account, device, kind);
    } catch (const KeyEnvelopeError& error) {
      return error.kind();
    }
    ADD_FAILURE() << "opened";
    return KeyEnvelopeError::Kind::malformed;
  };
  EXPECT_EQ(failsWith("åsa@example.com", "device-1", "mac_admin"),
            KeyEnvelopeError::Kind::notOpened);
  EXPECT_EQ(failsWith("åsa@example.com", "Device-1", "other"), KeyEnvelopeError::Kind::notOpened);
  const Bytes aad = KeyEnvelope::aad("ÅSA", "D", "k");
  EXPECT_EQ(std::string(aad.begin(), aad.end()), std::string("åsa\0D\0k", 8));
  const Bytes info = KeyEnvelope::info("mac_admin");
  EXPECT_EQ(std::string(info.begin(), info.end()), "marvane key/v1 mac_admin");
}

TEST(KeyEnvelope, RefusesMalformedEnvelopesButStillDigestsThem) {
  const Recipient recipient;
  auto envelope = sealFor(recipient, "secret");
  auto wrongSchema = envelope;
  wrongSchema.schema = "sealed-secret/v2";
  auto badEnc = envelope;
  badEnc.enc = " " + badEnc.enc;
  for (const auto& bad : {wrongSchema, badEnc}) {
    try {
      bad.open(recipient.pair.privateKey, "Person@Example.com", "Device-1", "mac_admin");
      ADD_FAILURE() << "opened";
    } catch (const KeyEnvelopeError& error) {
      EXPECT_EQ(error.kind(), KeyEnvelopeError::Kind::malformed);
    }
  }
  EXPECT_EQ(wrongSchema.digest(), envelope.digest());
  const auto ct = *platform::json::base64Decode(envelope.ct);
  EXPECT_EQ(badEnc.digest(), platform::crypto::toHex(platform::crypto::sha256(ct)));
  auto neither = badEnc;
  neither.ct = "!";
  EXPECT_EQ(neither.digest(), platform::crypto::toHex(platform::crypto::sha256({})));
  EXPECT_EQ(envelope.digest().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(envelope.digest().size(), 64u);
}

TEST(KeyEnvelope, AnEmptySecretSealsToATagAlone) {
  const Recipient recipient;
  const auto envelope = sealFor(recipient, "");
  EXPECT_EQ(envelope.ct.size(), 24u);
  EXPECT_EQ(envelope.open(recipient.pair.privateKey, "person@example.com", "Device-1", "mac_admin")
                .size(),
            0u);
}

TEST(KeyEnvelope, CodesAsFiveSortedStringKeys) {
  const Recipient recipient;
  const auto envelope = sealFor(recipient, "secret");
  const auto bytes = MacIPC::IPCMessage::encode(envelope);
  const std::string json(bytes.begin(), bytes.end());
  EXPECT_EQ(json.find("{\"ct\":"), 0u);
  EXPECT_LT(json.find("\"enc\""), json.find("\"keyID\""));
  EXPECT_LT(json.find("\"schema\""), json.find("\"suite\""));
  EXPECT_EQ(MacIPC::IPCMessage::decode<KeyEnvelope>(bytes), envelope);
  const std::string numeric = R"({"ct":"","enc":"","keyID":1,"schema":"","suite":""})";
  EXPECT_EQ(MacIPC::IPCMessage::decode<KeyEnvelope>(platform::ByteView(
                reinterpret_cast<const std::uint8_t*>(numeric.data()), numeric.size())),
            std::nullopt);
  EXPECT_THROW(KeyEnvelope::seal(SecretBytes::fromText("x"), Bytes(31, 1), "id", "a", "d", "k"),
               platform::crypto::CryptoError);
}

}  // namespace
}  // namespace MacKey
