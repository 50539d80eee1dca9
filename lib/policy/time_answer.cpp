#include "lib/policy/time_answer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/crypto/random.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

constexpr int kOk = 200;
constexpr int kUnavailable = 503;
constexpr std::string_view kSigningOff = "signing_off";

bool contains(const platform::Bytes& body, std::string_view word) {
  // The word is ASCII and an ASCII byte is never part of an ill-formed UTF-8
  // sequence, so searching the raw bytes finds exactly what a search of the
  // repaired text would find.
  return std::search(body.begin(), body.end(), word.begin(), word.end()) != body.end();
}

}  // namespace

std::string TimeAnswer::nonce() {
  static_assert(nonceAlphabet.size() == 64, "64 divides 2^64, so the modulo is uniform");
  std::array<std::uint8_t, nonceLength * sizeof(std::uint64_t)> random{};
  platform::crypto::fillRandom(random);
  std::string text;
  text.reserve(nonceLength);
  for (std::size_t i = 0; i < nonceLength; ++i) {
    std::uint64_t number = 0;
    std::memcpy(&number, random.data() + i * sizeof(number), sizeof(number));
    text += nonceAlphabet[number % nonceAlphabet.size()];
  }
  return text;
}

std::variant<SignedUnlock, TimeProblem> TimeAnswer::read(std::optional<int> status,
                                                         const std::optional<platform::Bytes>& body,
                                                         bool failed) {
  if (!status || failed) return TimeProblem::unreachable;
  if (*status == kOk) {
    if (!body) return TimeProblem::notMarvane;
    auto envelope = platform::json::decode<SignedUnlock>(*body);
    if (!envelope || envelope->payload.empty() || envelope->sig.empty()) {
      return TimeProblem::notMarvane;
    }
    return std::move(*envelope);
  }
  if (*status == kUnavailable && body && contains(*body, kSigningOff)) {
    return TimeProblem::signingOff;
  }
  return TimeProblem::notMarvane;
}

}  // namespace MacPolicy
