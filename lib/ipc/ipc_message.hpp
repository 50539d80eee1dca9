#pragma once

// The messages of the network extension's service and of the call-back the
// agent exports, and the one JSON codec of every payload and stored JSON text
// that names it: compact, keys sorted, absent values left out, dates as
// milliseconds since 1970, byte strings as Base64.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "platform/core/bytes.hpp"
#include "platform/core/date.hpp"
#include "platform/json/json.hpp"

namespace MacIPC::IPCMessage {

// The greeting of the main application and the extension's answer to it.
struct Hello {
  IPCVersion version;
  std::string role;
  std::int64_t build = 0;

  bool operator==(const Hello&) const = default;
};

// A proposed change of the enforced policy.
struct Proposal {
  std::string op;
  platform::Bytes policy;                                // a whole PolicyDocument as JSON
  std::optional<platform::Bytes> unlock = std::nullopt;  // a SignedUnlock as JSON
  std::optional<std::int64_t> baseVersion = std::nullopt;
  std::optional<std::string> device = std::nullopt;
  std::optional<bool> removing = std::nullopt;
  std::optional<std::string> proof = std::nullopt;

  bool operator==(const Proposal&) const = default;
};

// The extension's answer to a proposal.
struct Decision {
  enum class Outcome { accepted, waiting, rejected, refusedUnlock, stale };

  Outcome outcome = Outcome::rejected;
  std::optional<platform::Bytes> policy = std::nullopt;  // the client copy, as JSON
  std::optional<platform::Date> until = std::nullopt;
  std::vector<std::string> fields;

  bool operator==(const Decision&) const = default;
};

std::string_view word(Decision::Outcome outcome);
std::optional<Decision::Outcome> outcomeFrom(std::string_view word);

// Why a lock proof was refused; travels only as the single entry of
// Decision::fields.
enum class ProofRefusal { proofWrong, proofTooMany, proofNotNeeded };

std::string_view word(ProofRefusal refusal);
std::optional<ProofRefusal> proofRefusalFrom(std::string_view word);

// One block told to the agent.
struct BlockEvent {
  std::string reason;  // a BlockReason word
  bool fromBrowser = false;
  platform::Date at;
  std::optional<std::string> host = std::nullopt;

  bool operator==(const BlockEvent&) const = default;
};

// The browsers whose door is shut for the calling user.
struct Doors {
  std::vector<std::string> shut;

  bool operator==(const Doors&) const = default;
};

// A user's seconds of use on one local day ("2026-03-07"), per key: an app's identifier, or a
// site's key.
struct DayUsage {
  std::string day;
  std::map<std::string, double> seconds;

  bool operator==(const DayUsage&) const = default;
};

// The sites whose daily limit is used up, and the sender's totals of today: the extension keeps
// the larger of each, where the user cannot write.
struct SiteRest {
  std::vector<std::string> hosts;
  std::optional<DayUsage> usage = std::nullopt;
  // The sender's own ledger could not be read or saved.
  bool ledgerFailing = false;

  bool operator==(const SiteRest&) const = default;
};

// The answer to a site rest: how many sites rest, and the totals kept for the caller's day
// (left out by an extension that keeps none).
struct RestTaken {
  std::int64_t taken = 0;
  std::optional<DayUsage> usage = std::nullopt;

  bool operator==(const RestTaken&) const = default;
};

void to_json(platform::json::Json& out, const Hello& value);
void from_json(const platform::json::Json& in, Hello& value);
void to_json(platform::json::Json& out, const Proposal& value);
void from_json(const platform::json::Json& in, Proposal& value);
void to_json(platform::json::Json& out, const Decision& value);
void from_json(const platform::json::Json& in, Decision& value);
void to_json(platform::json::Json& out, const BlockEvent& value);
void from_json(const platform::json::Json& in, BlockEvent& value);
void to_json(platform::json::Json& out, const Doors& value);
void from_json(const platform::json::Json& in, Doors& value);
void to_json(platform::json::Json& out, const SiteRest& value);
void from_json(const platform::json::Json& in, SiteRest& value);
void to_json(platform::json::Json& out, const DayUsage& value);
void from_json(const platform::json::Json& in, DayUsage& value);
void to_json(platform::json::Json& out, const RestTaken& value);
void from_json(const platform::json::Json& in, RestTaken& value);

// The JSON bytes of any value with a JSON form; empty bytes when it has
// none (never a part).
template <class T>
platform::Bytes encode(const T& value) noexcept {
  return platform::json::encode(value);
}

// The value of type T read from the bytes; nothing when they do not read
// as T. Empty bytes never read as anything.
template <class T>
std::optional<T> decode(platform::ByteView bytes) noexcept {
  return platform::json::decode<T>(bytes);
}

}  // namespace MacIPC::IPCMessage
