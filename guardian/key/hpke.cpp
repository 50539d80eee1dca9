#include "guardian/key/hpke.hpp"

#include <string_view>

#include "platform/crypto/chacha20_poly1305.hpp"
#include "platform/crypto/hkdf.hpp"
#include "platform/crypto/x25519.hpp"

namespace MacKey::Hpke {
namespace {

using platform::Bytes;
using platform::ByteView;
using platform::crypto::SecretBytes;

constexpr std::uint16_t kKem = 0x0020;   // DHKEM(X25519, HKDF-SHA256)
constexpr std::uint16_t kKdf = 0x0001;   // HKDF-SHA256
constexpr std::uint16_t kAead = 0x0003;  // ChaCha20-Poly1305

void append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }
void append(Bytes& out, ByteView bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
void appendU16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value & 0xff));
}

Bytes kemSuite() {
  Bytes id;
  append(id, std::string_view("KEM"));
  appendU16(id, kKem);
  return id;
}

Bytes hpkeSuite() {
  Bytes id;
  append(id, std::string_view("HPKE"));
  appendU16(id, kKem);
  appendU16(id, kKdf);
  appendU16(id, kAead);
  return id;
}

// The labelled input is itself key material (the DH result, the shared
// secret), so it is built in a secret.
SecretBytes labeledExtract(ByteView suite, ByteView salt, std::string_view label, ByteView ikm) {
  Bytes labeled;
  append(labeled, std::string_view("HPKE-v1"));
  append(labeled, suite);
  append(labeled, label);
  append(labeled, ikm);
  SecretBytes input(std::move(labeled));
  return platform::crypto::hkdfSha256Extract(input.view(), salt);
}

SecretBytes labeledExpand(ByteView suite, const SecretBytes& prk, std::string_view label,
                          ByteView info, std::uint16_t length) {
  Bytes labeled;
  appendU16(labeled, length);
  append(labeled, std::string_view("HPKE-v1"));
  append(labeled, suite);
  append(labeled, label);
  append(labeled, info);
  return platform::crypto::hkdfSha256Expand(prk.view(), labeled, length);
}

Bytes concat(ByteView a, ByteView b) {
  Bytes out(a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace

SecretBytes encapsulatedSecret(ByteView dh, ByteView enc, ByteView recipientPublicKey) {
  const Bytes suite = kemSuite();
  const auto prk = labeledExtract(suite, {}, "eae_prk", dh);
  return labeledExpand(suite, prk, "shared_secret", concat(enc, recipientPublicKey), 32);
}

Context keySchedule(const SecretBytes& sharedSecret, ByteView info) {
  const Bytes suite = hpkeSuite();
  const auto pskIDHash = labeledExtract(suite, {}, "psk_id_hash", {});
  const auto infoHash = labeledExtract(suite, {}, "info_hash", info);
  Bytes context{0x00};  // mode base
  append(context, pskIDHash.view());
  append(context, infoHash.view());
  const auto secret = labeledExtract(suite, sharedSecret.view(), "secret", {});
  return {labeledExpand(suite, secret, "key", context, 32),
          labeledExpand(suite, secret, "base_nonce", context, 12)};
}

Sealed sealWithEphemeral(ByteView recipientPublicKey, ByteView info, ByteView aad,
                         ByteView plaintext, const SecretBytes& ephemeralPrivateKey) {
  namespace x25519 = platform::crypto::x25519;
  const auto ephemeralPublic = x25519::publicKeyFromPrivate(ephemeralPrivateKey.view());
  Bytes enc(ephemeralPublic.begin(), ephemeralPublic.end());
  const auto dh = x25519::sharedSecret(ephemeralPrivateKey.view(), recipientPublicKey);
  const auto shared = encapsulatedSecret(dh.view(), enc, recipientPublicKey);
  const auto context = keySchedule(shared, info);
  // Sequence number 0: the nonce is the base nonce itself.
  Bytes ct = platform::crypto::chacha20poly1305::seal(context.key.view(), context.baseNonce.view(),
                                                      plaintext, aad);
  return {std::move(enc), std::move(ct)};
}

Sealed seal(ByteView recipientPublicKey, ByteView info, ByteView aad, ByteView plaintext) {
  auto ephemeral = platform::crypto::x25519::generateKeyPair();
  return sealWithEphemeral(recipientPublicKey, info, aad, plaintext, ephemeral.privateKey);
}

std::optional<SecretBytes> open(const SecretBytes& recipientPrivateKey, ByteView enc, ByteView info,
                                ByteView aad, ByteView ct) {
  namespace x25519 = platform::crypto::x25519;
  const auto recipientPublic = x25519::publicKeyFromPrivate(recipientPrivateKey.view());
  const auto dh = x25519::sharedSecret(recipientPrivateKey.view(), enc);
  const auto shared = encapsulatedSecret(dh.view(), enc, recipientPublic);
  const auto context = keySchedule(shared, info);
  auto opened = platform::crypto::chacha20poly1305::open(context.key.view(),
                                                         context.baseNonce.view(), ct, aad);
  if (!opened) return std::nullopt;
  return SecretBytes(std::move(*opened));
}

}  // namespace MacKey::Hpke
