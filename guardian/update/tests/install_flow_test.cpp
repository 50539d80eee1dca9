// The install flow end to end: the feed and a real signed package served over HTTPS by a
// loopback server with a test authority, the package checks on the real package, the job's
// installer run as the job would run it, and the watch that sees the new build.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "guardian/update/installer.hpp"
#include "guardian/update/release_feed.hpp"
#include "guardian/update/signed_package.hpp"
#include "guardian/update/tests/update_test_support.hpp"
#include "guardian/update/updater.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/codesign/sealer.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/crypto/hex.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/fs/folders.hpp"
#include "platform/http/testing/tls_test_server.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
namespace ed25519 = platform::crypto::ed25519;
using platform::http::testing::TlsTestServer;
using Phase = UpdateStatus::Phase;
using ReplyOutcome = GuardianUpdate::InstallReply::Outcome;
constexpr std::string_view kTeam = "R5KX8WQ3TE";

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string digestOf(const std::string& bytes) {
  return platform::crypto::toHex(platform::crypto::sha256(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
}

// A sealed application of a build at `app`.
void makeApp(const fs::path& app, const std::string& build, const ed25519::KeyPair& team) {
  fs::create_directories(app / "Contents/MacOS");
  std::ofstream(app / "Contents/Info.plist")
      << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
         R"(<key>CFBundleIdentifier</key><string>in.corvella.marvane.mac</string>)"
         R"(<key>CFBundleExecutable</key><string>Marvane</string>)"
         R"(<key>CFBundleShortVersionString</key><string>1.5</string>)"
         R"(<key>CFBundleVersion</key><string>)" +
             build + "</string></dict></plist>";
  std::ofstream(app / "Contents/MacOS/Marvane") << "build " << build;
  fs::permissions(app / "Contents/MacOS/Marvane", fs::perms(0755));
  platform::codesign::sealBundle(
      app, platform::codesign::sealRequestFromInfoPlist(app, std::string(kTeam)), team.privateKey);
}

class InstallFlowTest : public ::testing::Test {
 protected:
  InstallFlowTest()
      : root_(fs::temp_directory_path() / ("marvane-flow-" + std::to_string(::getpid()))),
        paths_((fs::remove_all(root_), fs::create_directories(root_), root_),
               platform::User{0, "/root"}),
        team_(ed25519::generateKeyPair()),
        notary_(ed25519::generateKeyPair()),
        server_([this](const std::string& head, const std::string&) { return route(head); }),
        queue_(clock_),
        work_(clock_),
        sink_(std::make_shared<platform::MemorySink>()) {
    platform::fs::createFolder(paths_.guardianFolder(), {.mode = 0755, .owner = 0, .group = 0});
    makeApp(paths_.application(), "10", team_);
    trust_.teamKeys.keys[std::string(kTeam)] = {team_.publicKey};
    trust_.notaryKeys = {notary_.publicKey};
    settings_.mediaHost = "localhost";
    settings_.caFile = server_.caFile();
    settings_.connectTo = {"localhost:443:127.0.0.1:" + std::to_string(server_.port())};
    packages_ = SignedPackageTools(trust_);
    makePackage(true);
  }
  ~InstallFlowTest() override { fs::remove_all(root_); }

  // The release of build 12, signed by the team and, when asked, by the notary.
  void makePackage(bool notarized) {
    const auto source = root_ / "release";
    fs::remove_all(source);
    makeApp(source / "Marvane.app", "12", team_);
    const auto file = root_ / "release.pkg";
    writeSignedPackage(file, source / "Marvane.app",
                       {.team = std::string(kTeam),
                        .teamKey = team_.privateKey,
                        .notaryKey = notarized ? &notary_.privateKey : nullptr});
    package_ = readText(file);
    listedDigest_ = digestOf(package_);
  }

  TlsTestServer::Reply route(const std::string& head) {
    const auto start = head.find(' ') + 1;
    const auto path = head.substr(start, head.find(' ', start) - start);
    if (path == "/mac/stable.json") {
      return TlsTestServer::reply(
          200, {},
          R"({"schema":1,"version":"1.5","build":12,"url":"https://localhost/mac/Marvane-12.pkg",)"
          R"("size":)" +
              std::to_string(package_.size()) + R"(,"sha256":")" + listedDigest_ +
              R"(","published":"2025-06-01T09:30:00Z"})");
    }
    if (path == "/mac/Marvane-12.pkg") return TlsTestServer::reply(200, {}, package_);
    return TlsTestServer::reply(404, {}, "");
  }

  void startUpdater() {
    updater_ = std::make_unique<Updater>(UpdaterDeps{
        .paths = paths_,
        .settings = settings_,
        .queue = queue_,
        .work = work_,
        .clock = clock_,
        .tools = tools_,
        .packages = packages_,
        .fetchRelease = [this] { return fetchRelease(settings_); },
        .download =
            [this](const ReleaseManifest& manifest, const fs::path& to,
                   const std::function<void(double)>& progress) {
              return PackageDownload::fetch(manifest, to, {.settings = settings_, .clock = clock_},
                                            progress);
            },
        .wait =
            [this](double seconds) {
              waits_.push_back(seconds);
              clock_.advance(seconds);
            },
        .installerCommand = {"/opt/marvane/marvane-install", "--team-keys", "/etc/keys.json"},
        .log = platform::Logger(sink_, "in.corvella.marvane.guardian", "update"),
    });
    updater_->start(std::string(kTeam), std::nullopt);
    settle();
  }

  void settle() { testing::settle(queue_, work_); }

  ReplyOutcome ask() {
    const auto reply = testing::askToInstall(*updater_, 12, [this] { settle(); });
    EXPECT_TRUE(reply);
    return reply ? reply->outcome : ReplyOutcome::noRelease;
  }

  UpdateStatus status() {
    return testing::currentStatus(*updater_, [this] { settle(); });
  }

  std::vector<std::string> workEntries() const {
    return testing::folderEntries(updater_->workFolder());
  }

  fs::path root_;
  platform::Paths paths_;
  ed25519::KeyPair team_;
  ed25519::KeyPair notary_;
  TlsTestServer server_;
  platform::ManualClock clock_;
  platform::ManualExecutor queue_;
  platform::ManualExecutor work_;
  std::shared_ptr<platform::MemorySink> sink_;
  PackageTrust trust_;
  UpdateSettings settings_;
  testing::ScriptedTools tools_;
  SignedPackageTools packages_{trust_};
  std::string package_;
  std::string listedDigest_;
  std::vector<double> waits_;
  std::unique_ptr<Updater> updater_;
};

TEST_F(InstallFlowTest, ARealPackageFromFeedToInstalled) {
  startUpdater();
  ASSERT_EQ(ask(), ReplyOutcome::started);
  EXPECT_EQ(status().phase, Phase::installing);
  EXPECT_TRUE(waits_.empty());
  const auto package = updater_->workFolder() / "Marvane-12.pkg";
  struct stat kept {};
  ASSERT_EQ(::stat(package.c_str(), &kept), 0);
  EXPECT_EQ(kept.st_mode & 07777, 0600u);
  struct stat work {};
  ASSERT_EQ(::stat(updater_->workFolder().c_str(), &work), 0);
  EXPECT_EQ(work.st_mode & 07777, 0700u);
  EXPECT_EQ(work.st_uid, 0u);

  // The job runs the installer with the arguments its description names.
  const auto job = InstallJob::readJobFile(updater_->workFolder() / InstallJob::jobFileName());
  ASSERT_TRUE(job);
  ASSERT_EQ(job->programArguments.size(), 9u);
  EXPECT_EQ(job->programArguments[6], package.string());
  EXPECT_EQ(installPackage({.package = job->programArguments[6],
                            .target = job->programArguments[8],
                            .team = job->programArguments[4],
                            .teamKeys = trust_.teamKeys}),
            std::nullopt);
  EXPECT_EQ(updater_->installedBuild(), 12);

  queue_.advance(Updater::watchInterval);
  settle();
  EXPECT_EQ(status().phase, Phase::installed);
  EXPECT_TRUE(workEntries().empty());
}

TEST_F(InstallFlowTest, APackageThatIsNotTheListedOneIsRefusedAndRemoved) {
  listedDigest_ = std::string(64, 'a');
  startUpdater();
  ASSERT_EQ(ask(), ReplyOutcome::started);
  EXPECT_EQ(status().phase, Phase::failed);
  EXPECT_EQ(status().reason, "not_what_was_listed");
  EXPECT_TRUE(workEntries().empty());
  EXPECT_TRUE(tools_.calls.empty());
  EXPECT_EQ(updater_->installedBuild(), 10);
}

TEST_F(InstallFlowTest, APackageNeverNotarizedIsLookedAtThriceThenRefused) {
  makePackage(false);
  startUpdater();
  ASSERT_EQ(ask(), ReplyOutcome::started);
  EXPECT_EQ(waits_, (std::vector<double>{5, 15}));
  EXPECT_EQ(status().reason, "not_notarized");
  EXPECT_TRUE(workEntries().empty());
}

}  // namespace
}  // namespace MacUpdate
