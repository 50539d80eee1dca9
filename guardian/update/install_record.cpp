/*
 * Judges a started install by comparing its record with the installed build, the job's state and
 * the time it is given, and converts the record to and from JSON under the same four keys.
 */
#include "guardian/update/install_record.hpp"

#include "platform/json/json.hpp"

namespace MacUpdate {

namespace json = platform::json;

InstallRecord::Outcome InstallRecord::outcome(std::optional<std::int64_t> installedBuild,
                                              bool jobRunning, platform::Date now) const {
  // Tested before the deadline, so an application that reached the build late still counts as
  // installed.
  if (installedBuild && *installedBuild >= build) return Outcome::installed;
  const double elapsed = now.since(started);
  // Past the deadline even a running job no longer counts as waiting.
  if (elapsed > deadline) return Outcome::timedOut;
  // A start ahead of now gets the grace only as far ahead as the grace reaches.
  if (jobRunning || (elapsed > -startGrace && elapsed < startGrace)) return Outcome::waiting;
  return Outcome::failed;
}

void to_json(json::Json& out, const InstallRecord& value) {
  out = json::Json::object();
  json::write(out, "version", value.version);
  json::write(out, "build", value.build);
  json::write(out, "from", value.from);
  json::write(out, "started", json::Since2001{value.started});
}

void from_json(const json::Json& in, InstallRecord& value) {
  json::requireObject(in, "install record");
  value.version = json::read<std::string>(in, "version");
  value.build = json::read<std::int64_t>(in, "build");
  value.from = json::read<std::int64_t>(in, "from");
  value.started = json::read<json::Since2001>(in, "started").date;
}

}  // namespace MacUpdate
