#pragma once

#include <optional>
#include <string>
#include <variant>

#include "lib/policy/signed_envelope.hpp"
#include "lib/policy/time_problem.hpp"
#include "platform/core/bytes.hpp"

namespace MacPolicy {

// The time request's nonce and the reading of the backend's HTTP answer.
struct TimeAnswer {
  TimeAnswer() = delete;

  // The characters a nonce is made of.
  static constexpr std::string_view nonceAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  static constexpr std::size_t nonceLength = 32;

  // A fresh nonce from the secure random source: 32 characters of the
  // alphabet, each uniform and independent.
  static std::string nonce();

  // The signed envelope of a successful answer, or why there is none. A
  // missing status means the answer was not an HTTP response.
  static std::variant<SignedUnlock, TimeProblem> read(std::optional<int> status,
                                                      const std::optional<platform::Bytes>& body,
                                                      bool failed);
};

}  // namespace MacPolicy
