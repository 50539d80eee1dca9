#pragma once

// Reads the backend's answer about the sealed key password of a device:
// {"data": {"state": "sealed"|"released", "sealed_until", "wait_ready_at",
// "envelope_digest", "passwords", "reason"}}, and its error body {"error": …}.
//
//   if (auto status = DeviceKeyStatus::read(body)) show(status->state, status->digest);

#include <optional>
#include <string>
#include <string_view>

#include "guardian/key/key_return.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"

namespace MacKey::DeviceKeyStatus {

struct Status {
  KeyReturn::ServerState state;
  std::optional<std::string> digest;  // as the backend wrote it, letter case kept

  bool operator==(const Status&) const = default;
};

// Nothing for a body that is not the status, a state that is neither word
// (exact case), a sealed state without a readable seal date, or a released
// state without passwords. Dates are internet dates, with or without a
// fraction of a second ("2026-12-17T18:00:00Z", "…T18:00:00.250+01:00").
std::optional<Status> read(platform::ByteView body);

// The error text of an error body; nothing for any other body.
std::optional<std::string> refusal(platform::ByteView body);

}  // namespace MacKey::DeviceKeyStatus
