#pragma once

// What crosses the boundary between the main application and the guardian's update service,
// and the names the service keeps on disk:
//
//   auto request = MacIPC::IPCMessage::decode<GuardianUpdate::InstallRequest>(bytes);
//   GuardianUpdate::InstallReply reply{.outcome = Outcome::started, .status = status};
//   paths.guardianFolder() / GuardianUpdate::statusFileName;

#include <cstdint>
#include <string_view>

#include "guardian/update/update_status.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"
#include "platform/xpc/connection.hpp"

namespace MacUpdate::GuardianUpdate {

inline constexpr std::string_view machService = "in.corvella.marvane.mac.guardian.update";

// The service's frame cap, both ways. Its messages are small: a request holds at most a build
// number, and the largest reply, an install reply whose status has every field at its longest
// (a four-part version of six digits each, a 19-digit build, the longest phase and refusal
// words), is 333 bytes as a frame. 4 KiB leaves room for the status to grow twelvefold.
inline constexpr platform::xpc::FrameCap frameCap{4 * 1024};

// Names inside the guardian folder ("/Library/Application Support/Marvane").
inline constexpr std::string_view statusFileName = "update-status.json";
inline constexpr std::string_view workFolderName = "Updates";
// The one-shot install job.
inline constexpr std::string_view jobLabel = "in.corvella.marvane.mac.update";

// The identifier of the one program the service admits: the main application.
inline constexpr std::string_view applicationIdentifier = "in.corvella.marvane.mac";

struct InstallRequest {
  std::int64_t build = 0;  // only logged: the service installs the release its feed names

  bool operator==(const InstallRequest&) const = default;
};

struct InstallReply {
  enum class Outcome { started, busy, nothingNewer, noRelease };

  Outcome outcome = Outcome::noRelease;
  UpdateStatus status;

  bool operator==(const InstallReply&) const = default;
};

inline constexpr platform::RawValueTable<InstallReply::Outcome, 4> kOutcomeWords{{
    {InstallReply::Outcome::started, "started"},
    {InstallReply::Outcome::busy, "busy"},
    {InstallReply::Outcome::nothingNewer, "nothingNewer"},
    {InstallReply::Outcome::noRelease, "noRelease"},
}};
constexpr const auto& rawValueTable(InstallReply::Outcome) { return kOutcomeWords; }

void to_json(platform::json::Json& out, const InstallRequest& value);
void from_json(const platform::json::Json& in, InstallRequest& value);
void to_json(platform::json::Json& out, const InstallReply& value);
void from_json(const platform::json::Json& in, InstallReply& value);

}  // namespace MacUpdate::GuardianUpdate
