#pragma once

// The agent's own files in the shared folder: the mirror of the policy the network extension
// last answered, the app-usage ledger and the record of what was already warned today.
//
//   AgentStore store([&] { return sharedFolder.url(); });
//   store.writePolicyMirror(replyBytes);         // exactly the bytes received
//   store.writeUsage({{"2026-12-19", {{"org.example.game", 640.5}}}});
//   auto warned = store.readWarned().value_or(AgentStore::Warned{.day = today});
//
// Every file is written whole and atomically; a failed write leaves the old file in place and
// is not reported (the next write tries again).

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/bytes.hpp"
#include "platform/json/json_fwd.hpp"

namespace MarvaneShell {

class AgentStore {
 public:
  static constexpr std::string_view kPolicyMirror = "policy.mirror.json";
  static constexpr std::string_view kUsage = "usage.json";
  static constexpr std::string_view kWarned = "warned.json";

  // Day key ("%04d-%02d-%02d") to application identifier to seconds used that day: the days of
  // the usage ledger.
  using UsageDays = std::map<std::string, std::map<std::string, double>>;

  // The applications already warned on one local day.
  struct Warned {
    std::string day;
    std::set<std::string> apps = {};
    bool operator==(const Warned&) const = default;
  };

  // `folder` gives the shared folder, found again at every use.
  explicit AgentStore(std::function<std::filesystem::path()> folder) : folder_(std::move(folder)) {}

  std::filesystem::path folder() const { return folder_(); }

  void writePolicyMirror(platform::ByteView bytes) const;

  // {"days": {day: {app: seconds}}}. Seconds that are not finite are left out: JSON has no
  // form for them (they would be written as null and the whole ledger lost on the next read).
  void writeUsage(const UsageDays& days) const;

  std::optional<Warned> readWarned() const;
  void writeWarned(const Warned& warned) const;

 private:
  void write(std::string_view name, platform::ByteView bytes) const;

  std::function<std::filesystem::path()> folder_;
};

// Keys "day" and "apps" (an array of texts).
void to_json(platform::json::Json& out, const AgentStore::Warned& warned);
void from_json(const platform::json::Json& in, AgentStore::Warned& warned);

}  // namespace MarvaneShell
