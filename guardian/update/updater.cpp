/*
 * Carries an update from request to installed application and keeps the status that tells how far
 * it got. Two executors share the work: deps_.queue owns status_ and its file, while deps_.work
 * runs the slow steps, namely fetching the release, downloading, checking and starting the
 * installer job. A request passes from beginInstall() through decide() and claim() to
 * runInstall(); once the job has started, watchInstall() follows it on the queue. The install
 * record on disk links the two halves, so start() can resume the watch after a restart. start()
 * has to come before any install, since it sets the team and application path that the work steps
 * read.
 */
#include "guardian/update/updater.hpp"

#include "lib/health/bundle_build.hpp"
#include "lib/health/updating_marker.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/text/unicode.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
using platform::logPublic;
using Phase = UpdateStatus::Phase;
using ReplyOutcome = GuardianUpdate::InstallReply::Outcome;

constexpr std::string_view kInstallRecordName = "install.json";
constexpr std::string_view kInstallLogName = "install.log";

// Build 120 gives "Marvane-120.pkg". The name comes from the number alone, so no text from the
// release shapes the path.
std::string packageName(std::int64_t build) { return "Marvane-" + std::to_string(build) + ".pkg"; }

void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace

Updater::Updater(UpdaterDeps deps) : deps_(std::move(deps)) {}

fs::path Updater::workFolder() const {
  return deps_.paths.guardianFolder() / GuardianUpdate::workFolderName;
}

fs::path Updater::statusFile() const {
  return deps_.paths.guardianFolder() / GuardianUpdate::statusFileName;
}

// The saved status is loaded on the queue, where status_ belongs. If the daemon ended during a
// download there is no record to resume from, and the loaded status keeps the service busy until
// it goes stale.
void Updater::start(std::optional<std::string> teamID, std::optional<fs::path> app) {
  teamID_ = std::move(teamID);
  app_ = std::move(app);
  deps_.queue.post([this] {
    std::optional<UpdateStatus> saved;
    // An unreadable file reads as absent.
    const auto bytes = platform::fs::readFileIfPresent(statusFile(), {.owner = 0});
    if (bytes && *bytes) saved = UpdateStatus::read(**bytes);
    status_ = saved.value_or(UpdateStatus::idle());
    watchInstall();
  });
}

void Updater::status(DataReply reply) {
  deps_.queue.post([this, reply = std::move(reply)] { reply(status_.encoded()); });
}

void Updater::install(platform::Bytes request, DataReply reply) {
  // An undecodable request is not turned away: it leaves the build unset and goes on. The number
  // asked for serves the log only; decide() takes the build from the fetched release.
  const auto decoded = MacIPC::IPCMessage::decode<GuardianUpdate::InstallRequest>(request);
  std::optional<std::int64_t> asked;
  if (decoded) asked = decoded->build;
  deps_.queue.post(
      [this, asked, reply = std::move(reply)]() mutable { beginInstall(asked, std::move(reply)); });
}

void Updater::beginInstall(std::optional<std::int64_t> asked, DataReply reply) {
  // Reads status_ when called, not when created, so it must run on the queue. The reply is
  // captured by copy because the closure itself is copied into later tasks.
  const auto answer = [this, reply](ReplyOutcome outcome) {
    reply(MacIPC::IPCMessage::encode(GuardianUpdate::InstallReply{outcome, status_}));
  };
  // An early way out that spares the fetch. It reserves nothing, so two requests may both pass;
  // claim() settles which one wins.
  if (status_.isBusy(deps_.clock.now())) {
    answer(ReplyOutcome::busy);
    return;
  }
  deps_.log.notice("install asked for build %{public}ld", {logPublic(asked.value_or(0))});
  deps_.work.post([this, answer] {
    const auto outcome = decide();
    deps_.queue.post([answer, outcome] { answer(outcome); });
  });
}

// Runs on the work executor. Without a readable installed build the answer is nothingNewer, so
// this path updates an application but never makes a first install. An equal build is not newer
// either: 120 installed against 120 released stops here.
ReplyOutcome Updater::decide() {
  const auto manifest = deps_.fetchRelease();
  if (!manifest) return ReplyOutcome::noRelease;
  const auto installed = installedBuild();
  if (!installed || *installed >= manifest->build) return ReplyOutcome::nothingNewer;
  const auto& system = deps_.settings.systemVersion;
  if (!manifest->runs(system)) {
    deps_.log.notice(
        "update %{public}ld needs macOS %{public}s; this Mac has "
        "%{public}ld.%{public}ld.%{public}ld",
        {logPublic(manifest->build), logPublic(manifest->minimumOS.value_or("")),
         logPublic(system.major), logPublic(system.minor), logPublic(system.patch)});
    return ReplyOutcome::nothingNewer;
  }
  if (!onQueue([&] { return claim(*manifest); })) return ReplyOutcome::busy;
  // Posted instead of called, so that the "started" answer need not wait for the download. By then
  // claim() has saved the downloading phase, which the answer's status reflects.
  deps_.work.post([this, manifest = *manifest, from = *installed] { runInstall(manifest, from); });
  return ReplyOutcome::started;
}

// Test and change happen in one queue task, so of two requests that both found the service free,
// the second now sees the first one's downloading status.
bool Updater::claim(const ReleaseManifest& manifest) {
  if (status_.isBusy(deps_.clock.now())) return false;
  save({.phase = Phase::downloading,
        .version = manifest.version,
        .build = manifest.build,
        .progress = 0.0,
        .at = deps_.clock.now()});
  return true;
}

// Must run on the queue. Memory changes before the file, so status() answers correctly even when
// the write fails. The file sits beside the work folder, not in it, and so outlives the cleanup in
// finishWatch().
void Updater::save(UpdateStatus status) {
  status_ = std::move(status);
  try {
    platform::fs::writeFileAtomically(statusFile(), status_.encoded(), {.mode = 0644});
  } catch (const std::exception&) {
    // The status in memory stands; the file catches up at the next change.
  }
}

// Lets the work executor change status_ and wait for the result. Tasks may capture locals by
// reference because the caller waits. Code already on the queue calls save() directly instead.
bool Updater::onQueue(const std::function<bool()>& task) {
  try {
    return deps_.queue.sync(task);
  } catch (const platform::Executor::Failure&) {
    return false;  // the daemon is stopping: the status stays as it was
  }
}

void Updater::setPhase(Phase phase, const ReleaseManifest& manifest) {
  onQueue([&] {
    // Builds a whole new status, so progress and reason from the previous phase disappear.
    save({.phase = phase,
          .version = manifest.version,
          .build = manifest.build,
          .at = deps_.clock.now()});
    return true;
  });
}

void Updater::reportProgress(double fraction, const ReleaseManifest& manifest) {
  // Version and build are copied because the task may run after the manifest reference has gone.
  deps_.queue.post([this, fraction, version = manifest.version, build = manifest.build] {
    // Reports arrive without waiting, so a late one could otherwise turn "checking" back into
    // "downloading" or write over another build's status. An accepted report also renews the time
    // stamp, which keeps a long download from going stale.
    if (status_.phase != Phase::downloading || status_.build != build) return;
    save({.phase = Phase::downloading,
          .version = version,
          .build = build,
          .progress = fraction,
          .at = deps_.clock.now()});
  });
}

void Updater::fail(const ReleaseManifest& manifest, const std::string& reason) {
  deps_.log.error("update %{public}ld not installed: %{public}s",
                  {logPublic(manifest.build), logPublic(reason)});
  onQueue([&] {
    save({.phase = Phase::failed,
          .version = manifest.version,
          .build = manifest.build,
          .reason = reason,
          .at = deps_.clock.now()});
    return true;
  });
}

// Read afresh at each call, since the application changes while an install runs.
std::optional<std::int64_t> Updater::installedBuild() const {
  return MacHealth::bundleBuild(app_.value_or(deps_.paths.application()));
}

// Runs on the work executor after a successful claim(). Each early return has to leave a failed
// status behind, or the service would stay busy until the claim went stale; startJob() does this
// itself before it returns false.
void Updater::runInstall(const ReleaseManifest& manifest, std::int64_t from) {
  const auto work = workFolder();
  try {
    platform::fs::settleFolder(work, {.mode = 0700, .owner = 0, .group = 0});
  } catch (const std::exception&) {
    fail(manifest, "download");
    return;
  }
  const auto package = work / packageName(manifest.build);
  const auto downloaded = deps_.download(manifest, package, [this, &manifest](double fraction) {
    reportProgress(fraction, manifest);
  });
  const auto* fetched = std::get_if<PackageDownload::Fetched>(&downloaded);
  if (fetched == nullptr) {
    deps_.log.error(
        "download of build %{public}ld failed: %{public}s",
        {logPublic(manifest.build),
         logPublic(PackageDownload::describe(std::get<PackageDownload::Failure>(downloaded)))});
    fail(manifest, "download");
    return;
  }
  setPhase(Phase::checking, manifest);
  const auto look = lookWhileNotarizing(manifest, package);
  // judge() and startJob() dereference teamID_, so this test must stay ahead of both.
  if (!teamID_) {
    fail(manifest, "other_team");
    return;
  }
  if (const auto refusal = judge(manifest, *fetched, look, package)) {
    const std::string word(platform::rawValue(*refusal));
    deps_.log.error(
        "update %{public}ld refused (%{public}s): pkgutil %{public}s spctl %{public}d %{public}s",
        {logPublic(manifest.build), logPublic(word),
         logPublic(platform::text::prefix(look.signatureText, 300)),
         logPublic(look.assessmentStatus), logPublic(look.assessmentText)});
    // A refused package is deleted; the failure then carries the refusal's own word as its reason.
    removeQuietly(package);
    fail(manifest, word);
    return;
  }
  if (!startJob(manifest, package, from)) return;
  deps_.log.notice("installing build %{public}ld over %{public}ld",
                   {logPublic(manifest.build), logPublic(from)});
  // Posted because watchInstall() saves directly and so needs the queue.
  deps_.queue.post([this] { watchInstall(); });
}

PackageLook Updater::lookWhileNotarizing(const ReleaseManifest& manifest, const fs::path& package) {
  auto look = deps_.packages.look(package);
  // Looks once, then once more after each listed wait while another look may still help. Three
  // waits would mean at most four looks. The last look is returned even if it is still
  // unconfirmed, and judge() decides on it.
  for (const double wait : PackageCheck::lookAgainAfter) {
    if (!PackageCheck::worthAnotherLook(look.signature, look.gatekeeper, teamID_.value_or(""))) {
      break;
    }
    deps_.log.notice("update %{public}ld: notarization not confirmed yet, looking again",
                     {logPublic(manifest.build)});
    deps_.wait(wait);
    look = deps_.packages.look(package);
  }
  return look;
}

// Applies the same rules twice: first without the package's contents, then with facts.app filled
// in. The installed build is read again rather than taken from decide(), as it may have changed
// during the download. Needs teamID_ to be set.
std::optional<PackageRefusal> Updater::judge(const ReleaseManifest& manifest,
                                             const PackageDownload::Fetched& fetched,
                                             const PackageLook& look, const fs::path& package) {
  PackageCheck::Facts facts{.manifest = manifest,
                            .size = fetched.size,
                            .sha256 = fetched.sha256,
                            .signature = look.signature,
                            .gatekeeper = look.gatekeeper,
                            .teamID = *teamID_,
                            .installedBuild = installedBuild()};
  const auto beforeContents = PackageCheck::refusal(facts);
  // Nothing of the package is read for its contents unless every earlier check passed.
  if (!PackageCheck::contentsDecide(beforeContents)) return beforeContents;
  facts.app = deps_.packages.app(package);
  return PackageCheck::refusal(facts);
}

bool Updater::startJob(const ReleaseManifest& manifest, const fs::path& package,
                       std::int64_t from) {
  const auto work = workFolder();
  // Written before the job starts, so that a daemon restarted in mid-install finds the record and
  // picks up the watch.
  const auto record = work / kInstallRecordName;
  const InstallRecord started{manifest.version, manifest.build, from, deps_.clock.now()};
  try {
    platform::fs::writeFileAtomically(record, platform::json::encode(started), {.mode = 0600});
  } catch (const std::exception&) {
    fail(manifest, "install");
    return false;
  }
  auto arguments = deps_.installerCommand;
  arguments.insert(arguments.end(), {"--team", *teamID_, "--package", package.string(), "--target",
                                     app_.value_or(deps_.paths.application()).string()});
  const InstallJob::Description job{std::string(GuardianUpdate::jobLabel), std::move(arguments),
                                    (work / kInstallLogName).string()};
  const auto jobFile = work / InstallJob::jobFileName();
  // The command is tested before the job file is written; with an empty one the arguments would
  // begin with "--team" and name no program.
  if (deps_.installerCommand.empty() || !InstallJob::writeJobFile(jobFile, job)) {
    fail(manifest, "install");
    return false;
  }
  setPhase(Phase::installing, manifest);
  // Touched before the job starts, so the marker is already fresh when the installer begins to
  // replace the application.
  MacHealth::UpdatingMarker::touch(deps_.paths, deps_.clock);
  // The job label is fixed, so a job left from an earlier install is stopped before this one
  // starts. The result is ignored, as there may be nothing to stop.
  deps_.tools.run(InstallJob::stopCommand(), {.timeoutSeconds = 60});
  const auto description = InstallJob::readJobFile(jobFile);
  const auto result =
      description ? deps_.tools.run(InstallJob::startCommand(*description), {.timeoutSeconds = 60})
                  : platform::tools::ToolResult{};
  if (result.status != 0) {
    deps_.log.error("update job didn't start: %{public}s", {logPublic(result.output)});
    // Without the record, a later watchInstall() cannot take this attempt for a running install.
    removeQuietly(record);
    fail(manifest, "install");
    return false;
  }
  return true;
}

// Runs on the queue and looks once; while the install is waiting it schedules its own next look.
// Without a readable record it returns and the chain ends, which is also the normal case at a
// start with no install pending.
void Updater::watchInstall() {
  std::optional<InstallRecord> record;
  const auto bytes =
      platform::fs::readFileIfPresent(workFolder() / kInstallRecordName, {.owner = 0});
  if (bytes && *bytes) record = platform::json::decode<InstallRecord>(**bytes);
  if (!record) return;
  // Every look refreshes the marker, so the keeper never takes a long install for a deleted
  // application.
  MacHealth::UpdatingMarker::touch(deps_.paths, deps_.clock);
  const bool running =
      InstallJob::jobRunning(deps_.tools.run(InstallJob::probeCommand(), {.timeoutSeconds = 30}));
  const auto now = deps_.clock.now();
  UpdateStatus status{.version = record->version, .build = record->build, .at = now};
  switch (record->outcome(installedBuild(), running, now)) {
    case InstallRecord::Outcome::waiting:
      status.phase = Phase::installing;
      // Each look saves a new time stamp, so the status stays busy for as long as looks follow
      // within staleAfter, even in an install longer than 600 seconds.
      save(status);
      deps_.queue.schedule(watchInterval, [this] { watchInstall(); });
      return;
    case InstallRecord::Outcome::installed:
      deps_.log.notice("installed build %{public}ld", {logPublic(record->build)});
      status.phase = Phase::installed;
      break;
    case InstallRecord::Outcome::failed:
      // The log's tail has to be read here, because finishWatch() deletes the log with the rest of
      // the work folder.
      deps_.log.error("installer ended without build %{public}ld: %{public}s",
                      {logPublic(record->build), logPublic(installLogTail())});
      status.phase = Phase::failed;
      status.reason = "install";
      break;
    case InstallRecord::Outcome::timedOut:
      deps_.log.error("install of build %{public}ld took too long", {logPublic(record->build)});
      status.phase = Phase::failed;
      status.reason = "timeout";
      break;
  }
  finishWatch(*record, std::move(status));
}

void Updater::finishWatch(const InstallRecord&, UpdateStatus status) {
  // The result is saved before the record is deleted. If the daemon ends in between, the next
  // start finds the record and works out the result again; the other order could lose it.
  save(std::move(status));
  deps_.tools.run(InstallJob::stopCommand(), {.timeoutSeconds = 60});
  std::error_code error;
  // Empties the folder but keeps it. Record, job file, log and package all go, so no later look
  // finds this install. The error-code forms end the loop on a failure instead of throwing.
  for (fs::directory_iterator it(workFolder(), error), end; !error && it != end;
       it.increment(error)) {
    removeQuietly(it->path());
  }
}

std::string Updater::installLogTail() const {
  const auto bytes = platform::fs::readFile(workFolder() / kInstallLogName);
  if (!bytes) return "no log";
  const std::string text = platform::toString(*bytes);
  if (!platform::text::isValidUtf8(text)) return "no log";
  try {
    auto characters = platform::text::characters(text);  // the last 600, never part of one
    // Of 1000 characters the first 400 are dropped; a log of 600 or fewer is kept whole.
    if (characters.size() > 600) characters.erase(characters.begin(), characters.end() - 600);
    std::string tail;
    for (const auto& character : characters) tail += character;
    return tail;
  } catch (const std::exception&) {
    return "no log";  // the text library could not split it
  }
}

}  // namespace MacUpdate
