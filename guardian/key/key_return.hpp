#pragma once

// Memorable key passwords, and what the main application shows while the
// user gets administrator rights back after a key. Pure values and
// functions.
//
//   auto password = KeyPassword::generate();  // "otter-maple-cloud-fig-42"
//   auto shown = KeyReturn::step(KeyWay::made, server, policyHoldsKey, meIsAdmin);

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "guardian/key/key_record.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/crypto/secret_bytes.hpp"

namespace MacKey {

namespace KeyPassword {

// The 256 words, each 3 to 8 lower-case letters; a word's index is its place.
const std::array<std::string_view, 256>& words();

// Four words and a number from 10 to 99 joined by "-", from the system's
// secure random source.
platform::crypto::SecretBytes generate();

// The password from four word indexes and a number (the pieces both
// sources draw).
platform::crypto::SecretBytes compose(const std::array<std::uint8_t, 4>& indexes, int number);

// The same from a caller's generator of uniform 64-bit values: the same
// generator state gives the same password.
template <class Generator>
platform::crypto::SecretBytes generate(Generator& generator) {
  std::uniform_int_distribution<int> index(0, 255);
  std::array<std::uint8_t, 4> picks{};
  for (auto& pick : picks) pick = static_cast<std::uint8_t>(index(generator));
  return compose(picks, std::uniform_int_distribution<int>(10, 99)(generator));
}

}  // namespace KeyPassword

namespace KeyReturn {

enum class Reason { date, wait, emergency, partner };
inline constexpr platform::RawValueTable<Reason, 4> kReasonWords{{{Reason::date, "date"},
                                                                  {Reason::wait, "wait"},
                                                                  {Reason::emergency, "emergency"},
                                                                  {Reason::partner, "partner"}}};
constexpr const auto& rawValueTable(Reason) { return kReasonWords; }

struct Sealed {
  platform::Date until;
  std::optional<platform::Date> waitReadyAt;
  bool operator==(const Sealed&) const = default;
};
struct Released {
  std::vector<std::string> passwords;
  Reason reason = Reason::emergency;
  bool operator==(const Released&) const = default;
};
struct Unknown {
  bool operator==(const Unknown&) const = default;
};
struct None {
  bool operator==(const None&) const = default;
};
using ServerState = std::variant<Sealed, Released, Unknown, None>;

struct AskYourAlly {
  bool operator==(const AskYourAlly&) const = default;
};
struct Unreachable {
  bool operator==(const Unreachable&) const = default;
};
struct Releasing {
  bool operator==(const Releasing&) const = default;
};
struct AdminAgain {
  bool operator==(const AdminAgain&) const = default;
};
// sealed, back (the released passwords), askYourAlly, unreachable, releasing, adminAgain.
using Step = std::variant<Sealed, Released, AskYourAlly, Unreachable, Releasing, AdminAgain>;

Step step(KeyWay way, const ServerState& server, bool policyHoldsKey,
          std::optional<bool> meIsAdmin);
bool mayForget(const ServerState& server, bool policyHoldsKey, std::optional<bool> meIsAdmin);
std::vector<std::string> ordered(const std::vector<std::string>& texts);

}  // namespace KeyReturn
}  // namespace MacKey
