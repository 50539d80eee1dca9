#pragma once

// The messages of the guardian's administrator-key service. Every request
// and reply is one JSON document carried as bytes, written and read with the
// shared codec (IPCMessage::encode / decode): keys sorted, absent optional
// fields left out, byte strings as Base64. A required key that is missing, a
// value of the wrong JSON type or an outcome word outside the listed ones
// makes the whole document undecodable; unknown keys are ignored.
//
// MakeRequest carries the everyday account's password. It is held in
// SecretBytes, never written to a log, and has coders of its own that hand
// the JSON back as SecretBytes and wipe the coder's text they can reach; the
// shared codec does not take it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bytes.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/xpc/connection.hpp"

namespace MacIPC::GuardianKey {

// The fixed service name; it carries no team, edition tag or version.
inline constexpr std::string_view machService = "in.corvella.marvane.mac.guardian.key";

// The service's frame cap, both ways. Its largest request is makeKey's: an
// account name (at most 32 bytes on Linux), a password (PAM answers hold at
// most 512 bytes, 1,024 as JSON text at worst), a device identifier and the
// backend account (an e-mail address, at most 254 bytes) come to under 2 KB
// as a frame. A sealed envelope in makeKey's reply is a few hundred bytes.
// The largest reply is plantedAccess's, which names the administrators that
// cannot sign in: 47 bytes of frame per 32-byte name. 64 KiB holds 1,400 of
// them (65,513 bytes), far more than a machine has.
inline constexpr platform::xpc::FrameCap frameCap{64 * 1024};

// The step word of a reply to a request that did not decode.
inline constexpr std::string_view kRequestStep = "request";

// The request of makeKey:reply:.
struct MakeRequest {
  std::string me;                            // the everyday account, demoted later
  platform::crypto::SecretBytes myPassword;  // that account's password, UTF-8
  std::string device;                        // bound into the sealed envelope
  std::string account;                       // the backend account, bound lower-cased
};

// The JSON of the request, as a secret; empty when it has no JSON form (the
// password is not UTF-8).
platform::crypto::SecretBytes encode(const MakeRequest& request);
// The request read from JSON bytes; nothing when they do not read as one.
// The caller's bytes are the caller's to wipe.
std::optional<MakeRequest> decodeMakeRequest(platform::ByteView bytes) noexcept;

// The reply of makeKey:reply:.
struct MakeReply {
  enum class Outcome { made, wrongPassword, sealingOff, failed, busy };

  Outcome outcome = Outcome::failed;
  std::optional<std::string> account = std::nullopt;       // with made
  std::optional<platform::Bytes> envelope = std::nullopt;  // with made
  std::optional<std::string> step = std::nullopt;          // with failed
  std::optional<std::string> leftAccount = std::nullopt;   // an account left switched off

  // "failed" at the step "request": the answer to a request that did not decode.
  static MakeReply undecodableRequest();

  bool operator==(const MakeReply&) const = default;
};

std::string_view word(MakeReply::Outcome outcome);
std::optional<MakeReply::Outcome> makeOutcomeFrom(std::string_view word);

// The request of confirmKey:reply:.
struct ConfirmRequest {
  std::string account;
  std::string digest;  // the backend's digest of the envelope, lower-case hexadecimal

  bool operator==(const ConfirmRequest&) const = default;
};

// The request of abandonKey:reply:.
struct AbandonRequest {
  std::string account;

  bool operator==(const AbandonRequest&) const = default;
};

// The reply of confirmKey:reply: and abandonKey:reply:.
struct ConfirmReply {
  bool demoted = false;
  std::optional<std::string> step = std::nullopt;
  std::optional<std::string> leftAccount = std::nullopt;

  bool operator==(const ConfirmReply&) const = default;
};

// The request of plantedAccess:reply:.
struct PlantedRequest {
  std::string me;
  std::string keyAccount;

  bool operator==(const PlantedRequest&) const = default;
};

// The reply of plantedAccess:reply:.
struct PlantedReply {
  std::vector<std::string> found;
  std::optional<std::vector<std::string>> inertAdmins = std::nullopt;

  // An empty `found` and no `inertAdmins`: the answer to a request that did
  // not decode.
  static PlantedReply undecodableRequest();

  bool operator==(const PlantedReply&) const = default;
};

// The reply of leave:reply:.
struct LeaveReply {
  enum class Outcome { left, refused };

  Outcome outcome = Outcome::refused;
  std::optional<std::string> reason = std::nullopt;   // with refused: the refusal word
  std::optional<bool> profileRemoved = std::nullopt;  // with left

  bool operator==(const LeaveReply&) const = default;
};

std::string_view word(LeaveReply::Outcome outcome);
std::optional<LeaveReply::Outcome> leaveOutcomeFrom(std::string_view word);

void to_json(platform::json::Json& out, const MakeReply& value);
void from_json(const platform::json::Json& in, MakeReply& value);
void to_json(platform::json::Json& out, const ConfirmRequest& value);
void from_json(const platform::json::Json& in, ConfirmRequest& value);
void to_json(platform::json::Json& out, const AbandonRequest& value);
void from_json(const platform::json::Json& in, AbandonRequest& value);
void to_json(platform::json::Json& out, const ConfirmReply& value);
void from_json(const platform::json::Json& in, ConfirmReply& value);
void to_json(platform::json::Json& out, const PlantedRequest& value);
void from_json(const platform::json::Json& in, PlantedRequest& value);
void to_json(platform::json::Json& out, const PlantedReply& value);
void from_json(const platform::json::Json& in, PlantedReply& value);
void to_json(platform::json::Json& out, const LeaveReply& value);
void from_json(const platform::json::Json& in, LeaveReply& value);

}  // namespace MacIPC::GuardianKey
