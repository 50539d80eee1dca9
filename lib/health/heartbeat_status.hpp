#pragma once

// The network extension's published state of its heartbeats: whether it holds
// usable credentials, for which account, when it last sent, what the server
// last answered and how many events wait. It travels inside the health ledger.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lib/health/raw_words.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacHealth {

struct HeartbeatStatus {
  // What the sender needs.
  enum class Need {
    fine,      // "fine": usable credentials are held
    token,     // "token": none are held yet
    newToken,  // "newToken": the server refused the held token; a new one is awaited
  };

  Need need = Need::token;
  // The account of the credentials in use.
  std::optional<std::string> account;
  // When the last post was sent.
  std::optional<platform::Date> lastSentAt;
  // The HTTP status of the last answer.
  std::optional<std::int64_t> lastStatus;
  // How many events wait in the queue.
  std::int64_t pending = 0;

  HeartbeatStatus() = default;
  HeartbeatStatus(Need need, std::optional<std::string> account,
                  std::optional<platform::Date> lastSentAt, std::optional<std::int64_t> lastStatus,
                  std::int64_t pending)
      : need(need),
        account(std::move(account)),
        lastSentAt(lastSentAt),
        lastStatus(lastStatus),
        pending(pending) {}
  // A status with only a need and a count of pending events.
  HeartbeatStatus(Need need, std::int64_t pending) : need(need), pending(pending) {}

  friend bool operator==(const HeartbeatStatus&, const HeartbeatStatus&) = default;
};

// Keys "need", "account", "lastSentAt", "lastStatus", "pending"; absent
// optionals left out. A need word other than the three fails the read.
void to_json(platform::json::Json& out, const HeartbeatStatus& status);
void from_json(const platform::json::Json& in, HeartbeatStatus& status);

}  // namespace MacHealth

namespace MacHealth {
inline constexpr platform::RawValueTable<HeartbeatStatus::Need, 3> kHeartbeatStatusNeedWords{{
    {HeartbeatStatus::Need::fine, "fine"},
    {HeartbeatStatus::Need::token, "token"},
    {HeartbeatStatus::Need::newToken, "newToken"},
}};
constexpr const auto& rawValueTable(HeartbeatStatus::Need) { return kHeartbeatStatusNeedWords; }
}  // namespace MacHealth
