// Feeds arbitrary bytes to the code seal's parsers: as a whole seal file
// (checked against a pinned key), and as a payload signed with that key,
// which must then be believed exactly when it decodes as a seal. A seal
// that decodes must encode and decode back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "platform/codesign/seal.hpp"
#include "platform/codesign/seal_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/json/json.hpp"

namespace {

using namespace platform;

// A fixed seed: the fuzzer signs what it makes up, it protects nothing.
const Bytes kSeed(crypto::ed25519::kPrivateKeySize, 7);

codesign::TeamKeys pinnedFor(const std::string& team) {
  codesign::TeamKeys keys;
  keys.keys[team].push_back(crypto::ed25519::publicKeyFromPrivate(kSeed));
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input(data, size);
  (void)codesign::checkSealFile(input, pinnedFor("R5KX8WQ3TE"));

  const auto seal = json::decode<codesign::Seal>(input);
  if (seal) {
    const Bytes encoded = json::encode(*seal);
    if (encoded.empty() || json::decode<codesign::Seal>(encoded) != seal) std::abort();
    for (const auto& [path, digest] : seal->files) {
      if (!codesign::isSealPath(path)) std::abort();
    }
  }

  const auto signature = crypto::ed25519::sign(kSeed, codesign::sealSigningMessage(input));
  const codesign::SealFile file{Bytes(input.begin(), input.end()),
                                Bytes(signature.begin(), signature.end())};
  const auto check = codesign::checkSealFile(json::encode(file), pinnedFor(seal ? seal->team : ""));
  const auto* believed = std::get_if<codesign::Seal>(&check);
  if (seal.has_value() != (believed != nullptr)) std::abort();
  if (believed && *believed != *seal) std::abort();
  return 0;
}
