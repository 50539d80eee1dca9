/*
 * Takes an Updater through whole installs: decision, download, package checks, job start and the
 * watch for the new build. Feed, download, package tools and service manager are scripted, while
 * status, record and job files are real ones in a temporary folder. Tests set the scripted parts,
 * call ask(), move the queue's time on where the job's end matters, then read status, log and
 * folder. Nothing runs by itself: queue_ and work_ share one manual clock and must both be driven,
 * which settle() does.
 */
#include "guardian/update/updater.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <mutex>

#include "guardian/update/tests/update_test_support.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
using Phase = UpdateStatus::Phase;
using ReplyOutcome = GuardianUpdate::InstallReply::Outcome;

constexpr std::string_view kUpdaterTeam = "R5KX8WQ3TE";
// Used for the manifest and for the download's result alike, so the two agree without a digest
// being computed.
const std::string kUpdaterDigest(64, 'd');

using testing::ScriptedTools;

// A signature that passes on all points but the one given, so a refusal in a test can be traced to
// what that test changed.
PackageSignature ourSignature(bool notarized) {
  return {.signedForDistribution = true,
          .notarized = notarized,
          .developerIDInstaller = true,
          .teamID = std::string(kUpdaterTeam),
          .appleChain = true};
}

// Plays back looks at a package and counts them, which lets tests prove how often, and whether, a
// step was reached.
class ScriptedPackages final : public PackageTools {
 public:
  PackageLook look(const fs::path&) override {
    ++looks;
    PackageLook out = answers.empty() ? PackageLook{} : answers.front();
    // The last answer is kept and repeats. With two answers the second look and any later one get
    // the second; with one, each look gets the same.
    if (answers.size() > 1) answers.pop_front();
    return out;
  }
  std::optional<PackagedApp> app(const fs::path&) override {
    ++appReads;
    return packaged;
  }

  std::deque<PackageLook> answers{{ourSignature(true), true, "pkgutil says", 0, "spctl says"}};
  // Agrees with the fixture's manifest in version and build; a test changes one field to get a
  // mismatch.
  std::optional<PackagedApp> packaged = PackagedApp{"in.corvella.marvane.mac", "1.5", 12};
  int looks = 0;
  int appReads = 0;
};

// An Updater with build 10 installed and build 12 on offer. updater_ is declared last, so it is
// destroyed first, while the queues, tools and packages it works with still exist.
class UpdaterTest : public ::testing::Test {
 protected:
  UpdaterTest()
      : root_(fs::temp_directory_path() / ("marvane-updater-" + std::to_string(::getpid()))),
        paths_((fs::remove_all(root_), fs::create_directories(root_), root_),
               platform::User{0, "/root"}),
        queue_(clock_),
        work_(clock_),
        sink_(std::make_shared<platform::MemorySink>()) {
    setInstalledBuild("10");
    platform::fs::createFolder(paths_.guardianFolder(), {.mode = 0755, .owner = 0, .group = 0});
    manifest_.version = "1.5";
    manifest_.build = 12;
    manifest_.url = "https://media.example.test/mac/Marvane-12.pkg";
    manifest_.size = 1000;
    manifest_.sha256 = kUpdaterDigest;
    feed_ = manifest_;
    // fetchRelease reads feed_ at each request, so a test can change the offer between two calls
    // of ask(). The wait moves the manual clock on and notes the seconds, so retries take no real
    // time and their spacing can be checked.
    updater_ = std::make_unique<Updater>(UpdaterDeps{
        .paths = paths_,
        .settings = {},
        .queue = queue_,
        .work = work_,
        .clock = clock_,
        .tools = tools_,
        .packages = packages_,
        .fetchRelease = [this] { return feed_; },
        .download =
            [this](const ReleaseManifest&, const fs::path& to,
                   const std::function<void(double)>& progress) { return download(to, progress); },
        .wait =
            [this](double seconds) {
              waits_.push_back(seconds);
              clock_.advance(seconds);
            },
        .installerCommand = {"/opt/marvane/marvane-install", "--team-keys", "/etc/keys.json"},
        .log = platform::Logger(sink_, "in.corvella.marvane.guardian", "update"),
    });
  }
  ~UpdaterTest() override { fs::remove_all(root_); }

  // Writes 1000 bytes to match the manifest's size and reports the shared digest. A failure set by
  // the test returns before the file is made.
  PackageDownload::Outcome download(const fs::path& to,
                                    const std::function<void(double)>& progress) {
    if (downloadFailure_) return *downloadFailure_;
    std::ofstream(to) << std::string(1000, 'p');
    progress(0.5);
    progress(1.0);
    return PackageDownload::Fetched{1000, kUpdaterDigest};
  }

  // Replaces the whole Info.plist, as a new application would. The text is joined before it is
  // written, since + binds more tightly than <<. The build needn't be a number: "twelve" is used
  // to test that.
  void setInstalledBuild(const std::string& build) {
    const auto contents = paths_.application() / "Contents";
    fs::create_directories(contents);
    std::ofstream(contents / "Info.plist")
        << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
           R"(<key>CFBundleVersion</key><string>)" +
               build + "</string></dict></plist>";
  }

  // Runs both queues until neither has anything left to do now.
  void settle() { testing::settle(queue_, work_); }

  // Passing std::nullopt starts the updater with no team, against which no package can match.
  void start(std::optional<std::string> team = std::string(kUpdaterTeam)) {
    updater_->start(std::move(team), std::nullopt);
    settle();
  }

  // By the time this returns, settle() has run the install as far as it goes without time passing,
  // but the reply still holds the decision made at its beginning. The default of 7 is below the
  // installed 10 on purpose: the decision goes by the build on disk, not by the one the client
  // names.
  GuardianUpdate::InstallReply ask(std::int64_t build = 7) {
    const auto reply = testing::askToInstall(*updater_, build, [this] { settle(); });
    EXPECT_TRUE(reply);
    return reply.value_or(GuardianUpdate::InstallReply{});
  }

  UpdateStatus status() {
    return testing::currentStatus(*updater_, [this] { settle(); });
  }

  std::vector<std::string> workEntries() const {
    return testing::folderEntries(updater_->workFolder());
  }

  // Searches all lines since the fixture was made, so a text from an earlier round of the same
  // test also counts.
  bool logged(std::string_view text) const {
    const auto texts = sink_->texts();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const auto& line) { return line.find(text) != std::string::npos; });
  }

  fs::path root_;
  platform::Paths paths_;
  platform::ManualClock clock_;
  platform::ManualExecutor queue_;
  platform::ManualExecutor work_;
  std::shared_ptr<platform::MemorySink> sink_;
  ScriptedTools tools_;
  ScriptedPackages packages_;
  ReleaseManifest manifest_;
  // Empty means that no release is on offer.
  std::optional<ReleaseManifest> feed_;
  std::optional<PackageDownload::Failure> downloadFailure_;
  std::vector<double> waits_;
  std::unique_ptr<Updater> updater_;
};

TEST_F(UpdaterTest, ACleanInstallFromRequestToInstalled) {
  feed_ = manifest_;
  start();
  EXPECT_EQ(status(), UpdateStatus::idle());
  const auto reply = ask(7);
  EXPECT_EQ(reply.outcome, ReplyOutcome::started);
  EXPECT_TRUE(logged("install asked for build 7"));
  EXPECT_TRUE(logged("installing build 12 over 10"));
  EXPECT_EQ(status().phase, Phase::installing);
  // The names are sorted by byte, so the capital M comes first. The package, the job's description
  // and the record all stay while the installer runs.
  EXPECT_EQ(workEntries(),
            (std::vector<std::string>{"Marvane-12.pkg", "in.corvella.marvane.mac.update.plist",
                                      "install.json"}));
  // The job was started from its description file.
  const auto job = InstallJob::readJobFile(updater_->workFolder() / InstallJob::jobFileName());
  ASSERT_TRUE(job);
  // The configured command keeps its own arguments in front; team, package and target are added
  // behind it.
  EXPECT_EQ(
      job->programArguments,
      (std::vector<std::string>{"/opt/marvane/marvane-install", "--team-keys", "/etc/keys.json",
                                "--team", std::string(kUpdaterTeam), "--package",
                                (updater_->workFolder() / "Marvane-12.pkg").string(), "--target",
                                paths_.application().string()}));
  EXPECT_EQ(tools_.count("/usr/bin/systemd-run"), 1u);
  EXPECT_TRUE(fs::exists(paths_.guardianFolder() / "updating"));

  // The installer puts the new build in place; the next look sees it.
  setInstalledBuild("12");
  queue_.advance(Updater::watchInterval);
  settle();
  const auto done = status();
  EXPECT_EQ(done.phase, Phase::installed);
  EXPECT_EQ(done.build, 12);
  EXPECT_TRUE(logged("installed build 12"));
  // The folder's contents go once the install is over, but the folder itself stays.
  EXPECT_TRUE(workEntries().empty());
  EXPECT_TRUE(fs::exists(updater_->workFolder()));
  // A lower bound, so further stops of the job don't break the test.
  EXPECT_GE(tools_.count("/usr/bin/systemctl", "stop"), 2u);
  EXPECT_EQ(packages_.appReads, 1);
}

// Stops between the claim and the download, a state that ask() and status() would run past because
// both settle the queues. The status file is therefore read directly.
TEST_F(UpdaterTest, StatusSequenceSeenByTheService) {
  start();
  updater_->install(MacIPC::IPCMessage::encode(GuardianUpdate::InstallRequest{12}), [](auto) {});
  queue_.runUntilIdle();
  work_.runPending();  // the decision: claims the service
  const auto claimed = UpdateStatus::read(platform::fs::readFile(updater_->statusFile()).value())
                           .value_or(UpdateStatus{});
  EXPECT_EQ(claimed.phase, Phase::downloading);
  // The progress must be present and zero; an absent one wouldn't compare equal.
  EXPECT_EQ(claimed.progress, 0.0);
  settle();
  EXPECT_EQ(status().phase, Phase::installing);
}

// Each step changes one input and asks again: no release, the same build installed, an installed
// build that isn't a number, and a system too old for the release. An unreadable build counts as
// nothing newer, so nothing is installed over an unknown one. None of these may alter the status
// or call a tool.
TEST_F(UpdaterTest, DecisionsWithoutInstalling) {
  start();
  feed_.reset();
  EXPECT_EQ(ask().outcome, ReplyOutcome::noRelease);
  feed_ = manifest_;
  setInstalledBuild("12");
  EXPECT_EQ(ask().outcome, ReplyOutcome::nothingNewer);
  setInstalledBuild("twelve");
  EXPECT_EQ(ask().outcome, ReplyOutcome::nothingNewer);
  setInstalledBuild("11");
  feed_->minimumOS = "16";
  EXPECT_EQ(ask().outcome, ReplyOutcome::nothingNewer);
  EXPECT_TRUE(logged("update 12 needs macOS 16; this Mac has 15.4.0"));
  EXPECT_EQ(status(), UpdateStatus::idle());
  EXPECT_TRUE(tools_.calls.empty());
}

TEST_F(UpdaterTest, BusyWhileAnInstallRunsThenDecidedAnew) {
  start();
  EXPECT_EQ(ask().outcome, ReplyOutcome::started);
  const auto second = ask();
  EXPECT_EQ(second.outcome, ReplyOutcome::busy);
  EXPECT_EQ(second.status.phase, Phase::installing);
  // The job ends without the new build: failed, and a new request is decided again.
  tools_.jobRunning = false;
  queue_.advance(InstallRecord::startGrace);
  settle();
  EXPECT_EQ(status().phase, Phase::failed);
  EXPECT_EQ(status().reason, "install");
  EXPECT_TRUE(logged("installer ended without build 12: no log"));
  // A failed status isn't busy, so the next request is decided afresh and not turned away.
  EXPECT_EQ(ask().outcome, ReplyOutcome::started);
}

// The limit counts characters, not bytes: 600 accented letters take 1200 bytes in UTF-8 and are
// all kept, while "begin " in front of them is cut. A log that isn't valid UTF-8 is treated like a
// missing one.
TEST_F(UpdaterTest, AFailedInstallLogsTheLastCharactersOfTheInstallersLog) {
  struct Case {
    std::string log;
    std::string logged;
  };
  std::string accents;
  for (int i = 0; i < 600; ++i) accents += "\u00e9";
  const Case cases[] = {
      {"begin " + accents, "installer ended without build 12: " + accents},
      {"short log", "installer ended without build 12: short log"},
      {"bad \xff bytes", "installer ended without build 12: no log"},
  };
  start();
  for (const auto& c : cases) {
    // Set again in each round, because the round before ended by stopping the job.
    tools_.jobRunning = true;
    ASSERT_EQ(ask().outcome, ReplyOutcome::started);
    std::ofstream(updater_->workFolder() / "install.log") << c.log;
    tools_.jobRunning = false;
    queue_.advance(InstallRecord::startGrace);
    settle();
    EXPECT_EQ(status().reason, "install");
    EXPECT_TRUE(logged(c.logged)) << c.logged;
  }
  // Covers the first case from the other side: the kept letters were logged, and what stood before
  // them was not.
  EXPECT_FALSE(logged("begin"));
}

// The client is told "started" because the decision comes before the download; the refusal shows
// only in the status. The package holds build 13 where the release lists 12, so its good signature
// doesn't help. Of the 400 characters from the signature tool, 300 reach the log.
TEST_F(UpdaterTest, ARefusedPackageIsRemovedWithItsWord) {
  start();
  packages_.answers = {{ourSignature(true), true, std::string(400, 's'), 0, "accepted"}};
  packages_.packaged->build = 13;
  EXPECT_EQ(ask().outcome, ReplyOutcome::started);
  const auto failed = status();
  EXPECT_EQ(failed.phase, Phase::failed);
  EXPECT_EQ(failed.reason, "not_the_release");
  EXPECT_TRUE(logged("update 12 refused (not_the_release): pkgutil " + std::string(300, 's') +
                     " spctl 0 accepted"));
  // A refused package must not stay on disk, nor may a job be started for it.
  EXPECT_FALSE(fs::exists(updater_->workFolder() / "Marvane-12.pkg"));
  EXPECT_EQ(tools_.count("/usr/bin/systemd-run"), 0u);
}

// What a package says about its application counts for nothing until its signature has passed, so
// no read may happen here.
TEST_F(UpdaterTest, TheApplicationIsNotReadBeforeTheSignatureChecksPass) {
  start();
  packages_.answers = {{PackageSignature{}, false, "", -1, ""}};
  ask();
  EXPECT_EQ(status().reason, "not_signed");
  EXPECT_EQ(packages_.appReads, 0);
}

// The first look lacks the notarization and the second has it, so there is one wait of 5 seconds
// and one log line, and the install goes on.
TEST_F(UpdaterTest, NotarizationConfirmedOnTheSecondLook) {
  start();
  packages_.answers = {{ourSignature(false), false, "", 0, ""},
                       {ourSignature(true), true, "", 0, ""}};
  ask();
  EXPECT_EQ(waits_, std::vector<double>{5});
  EXPECT_EQ(status().phase, Phase::installing);
  const auto texts = sink_->texts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const auto& t) {
                            return t.find("notarization not confirmed") != std::string::npos;
                          }),
            1);
}

// The single answer repeats, so notarization stays missing: look, wait 5, look, wait 15, look,
// then the verdict. There is no wait after the last look.
TEST_F(UpdaterTest, NeverNotarizedIsJudgedAfterThreeLooks) {
  start();
  packages_.answers = {{ourSignature(false), true, "", 0, ""}};
  ask();
  EXPECT_EQ(waits_, (std::vector<double>{5, 15}));
  EXPECT_EQ(packages_.looks, 3);
  EXPECT_EQ(status().reason, "not_notarized");
}

// Notarization is missing here as well, but waiting can't change the team, so the package is
// refused at the first look and the team is given as the reason.
TEST_F(UpdaterTest, AnotherTeamIsJudgedWithoutWaiting) {
  start();
  auto other = ourSignature(false);
  other.teamID = "OTHERTEAM1";
  packages_.answers = {{other, false, "", 0, ""}};
  ask();
  EXPECT_TRUE(waits_.empty());
  EXPECT_EQ(status().reason, "other_team");
}

// Without a team even the otherwise good package is refused as another team's. The second request
// runs on the same updater, and its download failure replaces the earlier reason.
TEST_F(UpdaterTest, FailuresAndTheirReasons) {
  start(std::nullopt);
  ask();
  EXPECT_EQ(status().reason, "other_team");

  downloadFailure_ = PackageDownload::Failure{PackageDownload::Failure::Kind::status, 404};
  ask();
  EXPECT_EQ(status().reason, "download");
  EXPECT_TRUE(logged("download of build 12 failed: status(404)"));
}

// The tool's own error text reaches the log. The record is removed, since a record left behind
// would be picked up at the next start as an install under way.
TEST_F(UpdaterTest, AJobThatDoesNotStart) {
  start();
  tools_.startStatus = 1;
  ask();
  EXPECT_EQ(status().phase, Phase::failed);
  EXPECT_EQ(status().reason, "install");
  EXPECT_TRUE(logged("update job didn't start: unit exists"));
  EXPECT_FALSE(fs::exists(updater_->workFolder() / "install.json"));
  EXPECT_TRUE(fs::exists(paths_.guardianFolder() / "updating"));
}

TEST_F(UpdaterTest, AJobThatTimesOut) {
  start();
  ask();
  // Still running after the deadline with the old build.
  for (int look = 0; look < 121; ++look) queue_.advance(Updater::watchInterval);
  settle();
  EXPECT_EQ(status().phase, Phase::failed);
  EXPECT_EQ(status().reason, "timeout");
  EXPECT_TRUE(logged("install of build 12 took too long"));
  EXPECT_TRUE(workEntries().empty());
}

// Imitates a restart during an install: the record is on disk before the updater starts. It is
// 5000 seconds old, well past the time limit, and its job is gone, but the new build is installed
// and that outranks both.
TEST_F(UpdaterTest, StartReadsTheStatusAndPicksUpARunningInstall) {
  const auto folder = paths_.guardianFolder() / "Updates";
  platform::fs::createFolder(folder, {.mode = 0700});
  // In order: version, the build being installed, the build it replaces and the start time.
  const InstallRecord record{"1.5", 12, 10, clock_.now().adding(-5000)};
  const auto encoded = platform::json::encode(record);
  std::ofstream(folder / "install.json") << std::string(encoded.begin(), encoded.end());
  tools_.jobRunning = false;
  setInstalledBuild("12");
  start();
  EXPECT_EQ(status().phase, Phase::installed);
  EXPECT_TRUE(workEntries().empty());
}

// The file's time must be text. The first status survives the start; the second, with milliseconds
// as in a reply, is refused whole and the updater begins at idle.
TEST_F(UpdaterTest, StartKeepsAStatusOnlyInTheFilesForm) {
  std::ofstream(updater_->statusFile())
      << R"({"phase":"failed","reason":"download","at":"2025-03-01T09:30:00Z"})";
  start();
  EXPECT_EQ(status().reason, "download");
  std::ofstream(updater_->statusFile()) << R"({"phase":"failed","at":1740821400000})";
  // A second updater on the same folder stands for the restarted daemon. Its empty functions
  // aren't reached, since it is asked only for its status.
  Updater other(UpdaterDeps{.paths = paths_,
                            .settings = {},
                            .queue = queue_,
                            .work = work_,
                            .clock = clock_,
                            .tools = tools_,
                            .packages = packages_,
                            .fetchRelease = {},
                            .download = {},
                            .wait = {},
                            .installerCommand = {},
                            .log = platform::Logger(sink_, "s", "c")});
  other.start(std::string(kUpdaterTeam), std::nullopt);
  settle();
  std::optional<platform::Bytes> reply;
  other.status([&](platform::Bytes bytes) { reply = bytes; });
  settle();
  EXPECT_EQ(UpdateStatus::read(*reply), UpdateStatus::idle());
}

TEST_F(UpdaterTest, InstallReplyCarriesMillisecondsAndStatusReplyText) {
  start();
  std::optional<platform::Bytes> raw;
  updater_->install({}, [&](platform::Bytes bytes) { raw = bytes; });  // undecodable: asks 0
  settle();
  EXPECT_TRUE(logged("install asked for build 0"));
  const std::string text(raw->begin(), raw->end());
  // The manual clock moves only when told to, so the time read here equals the stamp in the reply,
  // to the millisecond.
  EXPECT_NE(
      text.find(R"("at":)" + std::to_string(static_cast<long long>(clock_.now().milliseconds()))),
      std::string::npos);
}

}  // namespace
}  // namespace MacUpdate
