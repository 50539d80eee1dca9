#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/policy/pinned_keys.hpp"
#include "lib/policy/signed_envelope.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"

namespace MacPolicy {

// Why a signed time answer failed verification; its word goes to the log.
enum class TimeRefusal { malformed, badSignature, unknownSchema, wrongNonce, tooSlow, unknownKey };

inline constexpr platform::RawValueTable<TimeRefusal, 6> kTimeRefusalWords{{
    {TimeRefusal::malformed, "malformed"},
    {TimeRefusal::badSignature, "badSignature"},
    {TimeRefusal::unknownSchema, "unknownSchema"},
    {TimeRefusal::wrongNonce, "wrongNonce"},
    {TimeRefusal::tooSlow, "tooSlow"},
    {TimeRefusal::unknownKey, "unknownKey"},
}};
constexpr const auto& rawValueTable(TimeRefusal) { return kTimeRefusalWords; }

// Checks a signed time answer against the pinned keys, the nonce that was
// sent and the round trip. It does not compare the server time with any local
// clock: whether a reading moves trusted time is the trusted clock's call.
struct TimeVerifier {
  // The longest round trip, in seconds, whose reading is still believed.
  static constexpr double maxRoundTrip = 20;

  // Thrown by verify with the one refusal that decided.
  class Failure : public std::runtime_error {
   public:
    explicit Failure(TimeRefusal kind);
    TimeRefusal kind() const { return kind_; }

   private:
    TimeRefusal kind_;
  };

  explicit TimeVerifier(const std::vector<platform::Bytes>& publicKeys) : keys(publicKeys) {}

  // The server time of the reading, or throws Failure. The checks run in
  // this order and the first that fails decides: the envelope opens with a
  // pinned key, the payload is a time token, of schema "time/v1", repeating
  // the nonce sent (which must not be empty), within 0 to 20 seconds.
  platform::Date verify(const SignedUnlock& envelope, std::string_view nonce,
                        double roundTrip) const;

  PinnedSigningKeys keys;
};

}  // namespace MacPolicy
