#include "agent/services/shell/agent_store.hpp"

#include <cmath>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"

namespace MarvaneShell {

namespace json = platform::json;

void AgentStore::write(std::string_view name, platform::ByteView bytes) const {
  try {
    platform::fs::writeFileAtomically(folder_() / name, bytes);
  } catch (const platform::fs::FsError&) {
    // The old file stays; the next write tries again.
  }
}

void AgentStore::writePolicyMirror(platform::ByteView bytes) const { write(kPolicyMirror, bytes); }

void AgentStore::writeUsage(const UsageDays& days) const {
  json::Json byDay = json::Json::object();
  for (const auto& [day, apps] : days) {
    json::Json seconds = json::Json::object();
    for (const auto& [app, used] : apps) {
      if (std::isfinite(used)) seconds[app] = used;
    }
    byDay[day] = std::move(seconds);
  }
  json::Json ledger = json::Json::object();
  ledger["days"] = std::move(byDay);
  write(kUsage, platform::toBytes(json::dump(ledger)));
}

std::optional<AgentStore::Warned> AgentStore::readWarned() const {
  const auto bytes = platform::fs::readFileIfPresent(folder_() / kWarned);
  if (!bytes || !*bytes) return std::nullopt;
  return json::decode<Warned>(**bytes);
}

void AgentStore::writeWarned(const Warned& warned) const { write(kWarned, json::encode(warned)); }

void to_json(json::Json& out, const AgentStore::Warned& warned) {
  out = json::Json::object();
  json::write(out, "day", warned.day);
  json::Json apps = json::Json::array();
  for (const auto& app : warned.apps) apps.push_back(app);
  out["apps"] = std::move(apps);
}

void from_json(const json::Json& in, AgentStore::Warned& warned) {
  json::requireObject(in, "warned record");
  warned.day = json::read<std::string>(in, "day");
  const auto apps = json::read<std::vector<std::string>>(in, "apps");
  warned.apps = std::set<std::string>(apps.begin(), apps.end());
}

}  // namespace MarvaneShell
