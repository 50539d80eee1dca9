#pragma once

// The guardian's update service: the main application asks it to install the release the feed
// names and reads how far it has got. The status lives on one serial queue; the decision and
// the install flow run on a work queue and enter the service queue for every status change:
//
//   Updater updater(deps);
//   updater.start(teamID, appBundle);                 // reads the status, resumes a watch
//   updater.install(requestBytes, reply);             // answers started, busy, ... once
//   updater.status(reply);

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "guardian/update/guardian_update.hpp"
#include "guardian/update/install_job.hpp"
#include "guardian/update/install_record.hpp"
#include "guardian/update/package_download.hpp"
#include "guardian/update/package_tools.hpp"
#include "guardian/update/release_manifest.hpp"
#include "guardian/update/update_settings.hpp"
#include "guardian/update/update_status.hpp"
#include "platform/clock/clock.hpp"
#include "platform/core/bytes.hpp"
#include "platform/log/logger.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/executor.hpp"
#include "platform/tools/tool_runner.hpp"

namespace MacUpdate {

using DataReply = std::function<void(platform::Bytes reply)>;

struct UpdaterDeps {
  platform::Paths paths;
  UpdateSettings settings;
  platform::Executor& queue;  // owns the status
  platform::Executor& work;   // runs the decision and the install flow
  const platform::Clock& clock;
  platform::tools::ToolRunner& tools;
  PackageTools& packages;
  std::function<std::optional<ReleaseManifest>()> fetchRelease;
  std::function<PackageDownload::Outcome(const ReleaseManifest&, const std::filesystem::path&,
                                         const std::function<void(double)>&)>
      download;
  // Waits on the monotonic clock (the notarization looks).
  std::function<void(double seconds)> wait;
  // The installer the job runs and what it is told besides the team, the package and the
  // target ("--team-keys FILE"); empty when there is none, so that no install can start.
  std::vector<std::string> installerCommand;
  platform::Logger log;
};

class Updater {
 public:
  // The install watch's interval.
  static constexpr double watchInterval = 15;

  explicit Updater(UpdaterDeps deps);

  // Keeps the team and the application that encloses the daemon, then, on the queue, reads
  // the status file and takes one look at an install that may be running.
  void start(std::optional<std::string> teamID, std::optional<std::filesystem::path> app);

  void status(DataReply reply);
  void install(platform::Bytes request, DataReply reply);

  // CFBundleVersion of the application (the enclosing one, else "/Applications/Marvane.app").
  std::optional<std::int64_t> installedBuild() const;

  // One look at a running install (the queue only).
  void watchInstall();

  std::filesystem::path workFolder() const;
  std::filesystem::path statusFile() const;

 private:
  void beginInstall(std::optional<std::int64_t> asked, DataReply reply);
  GuardianUpdate::InstallReply::Outcome decide();
  bool claim(const ReleaseManifest& manifest);
  // Runs a task on the service queue and waits; false when the queue has stopped.
  bool onQueue(const std::function<bool()>& task);
  void save(UpdateStatus status);
  void setPhase(UpdateStatus::Phase phase, const ReleaseManifest& manifest);
  void reportProgress(double fraction, const ReleaseManifest& manifest);
  void fail(const ReleaseManifest& manifest, const std::string& reason);
  void runInstall(const ReleaseManifest& manifest, std::int64_t from);
  PackageLook lookWhileNotarizing(const ReleaseManifest& manifest,
                                  const std::filesystem::path& package);
  std::optional<PackageRefusal> judge(const ReleaseManifest& manifest,
                                      const PackageDownload::Fetched& fetched,
                                      const PackageLook& look,
                                      const std::filesystem::path& package);
  bool startJob(const ReleaseManifest& manifest, const std::filesystem::path& package,
                std::int64_t from);
  void finishWatch(const InstallRecord& record, UpdateStatus status);
  std::string installLogTail() const;

  UpdaterDeps deps_;
  std::optional<std::string> teamID_;
  std::optional<std::filesystem::path> app_;
  UpdateStatus status_;
};

}  // namespace MacUpdate
