// Feeds arbitrary bytes to the rule bundle reader. The first byte chooses how: odd, the rest is
// a bundle body that the harness signs with its own key, so every check after the signature
// is reached; even, the rest is a whole file read as it is. Reading must throw only
// RuleBundle::Failure, and a bundle that reads must answer every lookup without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "platform/crypto/ed25519.hpp"

namespace {

using netext::rules::RuleBundle;
using netext::wire::IPAddress;

struct HarnessKey {
  platform::crypto::ed25519::KeyPair pair = platform::crypto::ed25519::generateKeyPair();
  std::vector<platform::Bytes> keys{platform::Bytes(pair.publicKey.begin(), pair.publicKey.end())};
};

void exercise(const RuleBundle& bundle, platform::ByteView input) {
  for (const auto section : RuleBundle::allSections) (void)bundle.count(section);
  const std::string text(input.begin(), input.end());
  for (const auto section : RuleBundle::allSections) {
    (void)bundle.contains(text, section);
    (void)bundle.contains("a.b.example.com", section);
  }
  // Addresses and ports taken from the input itself, and the edges of both spaces.
  for (std::size_t at = 0; at + 18 <= input.size() && at < 24 * 64; at += 24) {
    const auto address = IPAddress::raw(input.subspan(at, 16));
    const long port = long{input[at + 16]} << 8 | input[at + 17];
    (void)bundle.blockedAddress(*address, port);
    (void)bundle.blockedAddress(
        IPAddress::v4(input[at], input[at + 1], input[at + 2], input[at + 3]), port);
  }
  (void)bundle.blockedAddress(IPAddress{}, 0);
  (void)bundle.blockedAddress(IPAddress::v4(255, 255, 255, 255), 65535);
  (void)bundle.blockedAddress(IPAddress::v4(0, 0, 0, 0), -1);
  for (const auto& [host, target] : bundle.safeSearch()) (void)bundle.keywords().match(host);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const HarnessKey key;
  if (size == 0) return 0;
  const platform::ByteView rest(data + 1, size - 1);
  platform::Bytes file(rest.begin(), rest.end());
  if (data[0] & 1) {
    const auto signature = platform::crypto::ed25519::sign(key.pair.privateKey.view(), file);
    file.insert(file.end(), signature.begin(), signature.end());
  }
  try {
    const auto bundle = RuleBundle::read(std::move(file), key.keys);
    if (!bundle || bundle->data().size() < RuleBundle::minimumSize) std::abort();
    exercise(*bundle, rest);
  } catch (const RuleBundle::Failure&) {
  }
  return 0;
}
