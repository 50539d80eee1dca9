#pragma once

// The record of a started install, "install.json" in the work folder: the only link between
// the install flow that starts the installer job and the watch that follows it.
//
//   auto outcome = record.outcome(installedBuild, jobRunning, clock.now());

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/date.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacUpdate {

struct InstallRecord {
  enum class Outcome { waiting, installed, failed, timedOut };

  std::string version;
  std::int64_t build = 0;
  std::int64_t from = 0;  // the build installed when the install started
  platform::Date started;

  // The longest an install may take, and how long a job that is not (yet) seen running is
  // given after its start.
  static constexpr double deadline = 1800;
  static constexpr double startGrace = 30;

  // installed once the application has at least the record's build; timedOut past the
  // deadline; waiting while the job runs or within the start grace; failed otherwise. With a
  // start time after now (a clock set back) the grace holds only while the start lies less
  // than the grace ahead; beyond it the install waits only while its job is seen running.
  Outcome outcome(std::optional<std::int64_t> installedBuild, bool jobRunning,
                  platform::Date now) const;

  bool operator==(const InstallRecord&) const = default;
};

// The file's form: "started" in seconds since 2001 with its fraction.
void to_json(platform::json::Json& out, const InstallRecord& value);
void from_json(const platform::json::Json& in, InstallRecord& value);

}  // namespace MacUpdate
