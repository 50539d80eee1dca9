/*
 * Checks whom the update service answers, what it asks of its listener and how large its frames
 * may be. A real Updater stands behind the service, but its feed holds no release, so an install
 * request ends at noRelease. Most tests go through call(), which connects a made-up client to the
 * service's accept handler and hands back the reply's bytes, or nothing when refused. Work runs
 * only when the manual queue is driven, so a reply needs runUntilIdle() after the call. The last
 * test puts the same service on a real socket.
 */
#include "guardian/update/update_service.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <limits>

#include "guardian/update/tests/update_test_support.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/session/testing/fake_user_sessions.hpp"
#include "platform/xpc/data.hpp"
#include "platform/xpc/frame.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/fake_services.hpp"
#include "platform/xpc/testing/raw_peer.hpp"

namespace MacUpdate {
namespace {

namespace fs = std::filesystem;
using platform::xpc::PeerIdentity;
constexpr std::string_view kUpdateServiceTeam = "R5KX8WQ3TE";

// Builds the identity a client is seen under. The default user, 1000, has a session in the
// fixture's sessions_, so a test that varies only team or identifier isn't refused for its user.
PeerIdentity peer(std::string team, std::string identifier, uid_t uid = 1000) {
  return {4242, uid, std::move(identifier), std::move(team), "/Applications/Marvane.app"};
}

// Members are built in the order they are declared and depend on it: root_ before paths_, clock_
// before queue_, and all that the updater uses before updater_, which in turn comes before
// service_.
class UpdateServiceTest : public ::testing::Test {
 protected:
  // The comma expression clears what an earlier run with the same process id left, makes the
  // folder anew and only then yields root_ for paths_. Both of the updater's queues are the one
  // queue_, so a single runUntilIdle() drains them together. The empty download, wait and
  // installerCommand aren't reached, because fetchRelease never returns a release.
  UpdateServiceTest()
      : root_(fs::temp_directory_path() / ("marvane-update-service-" + std::to_string(::getpid()))),
        paths_((fs::remove_all(root_), fs::create_directories(root_), root_),
               platform::User{0, "/root"}),
        queue_(clock_),
        updater_(UpdaterDeps{.paths = paths_,
                             .settings = {},
                             .queue = queue_,
                             .work = queue_,
                             .clock = clock_,
                             .tools = tools_,
                             .packages = packages_,
                             .fetchRelease = [] { return std::optional<ReleaseManifest>(); },
                             .download = {},
                             .wait = {},
                             .installerCommand = {},
                             .log = platform::Logger(std::make_shared<platform::MemorySink>(),
                                                     "in.corvella.marvane.guardian", "update")}),
        service_(updater_, sessions_,
                 platform::Logger(std::make_shared<platform::MemorySink>(), "s", "c")) {
    // Starting leaves work on the queue; it is drained here so that each test begins with a
    // started updater.
    updater_.start(std::string(kUpdateServiceTeam), std::nullopt);
    queue_.runUntilIdle();
  }
  ~UpdateServiceTest() override { fs::remove_all(root_); }

  // Calls a method as the given client; the reply's bytes, or nothing when none came.
  std::optional<platform::Bytes> call(const PeerIdentity& client, std::string_view method,
                                      platform::Bytes request) {
    // New services for each call, since the client's identity is fixed when they are made.
    platform::xpc::FakeServices services(queue_, client);
    services.serve(std::string(GuardianUpdate::machService),
                   service_.accept(std::string(kUpdateServiceTeam)));
    const auto connection =
        services.connect(GuardianUpdate::machService, "", GuardianUpdate::frameCap);
    connection->resume();
    std::optional<platform::Bytes> reply;
    // A refused connection reports to the error handler, which does nothing, so `reply` stays
    // empty. That is how a refusal shows to the tests.
    connection->call(
        std::string(method), platform::xpc::dataValue(request),
        [&](std::optional<platform::xpc::Json> value) {
          if (value) reply = platform::xpc::dataFrom(*value);
        },
        [](platform::xpc::ConnectionError) {});
    queue_.runUntilIdle();
    // The handlers refer to the local `reply`, so the connection is ended and the queue drained
    // once more before this returns; nothing queued may run after that.
    connection->invalidate();
    queue_.runUntilIdle();
    return reply;
  }

  fs::path root_;
  platform::Paths paths_;
  platform::ManualClock clock_;
  platform::ManualExecutor queue_;
  testing::ScriptedTools tools_;
  NoPackageTools packages_;
  Updater updater_;
  platform::session::FakeUserSessions sessions_{1000, 65534};
  UpdateService service_;
};

// Each refused client differs in one point: the first has the right identifier but another team,
// the second the right team but another identifier. Both methods are tried, so neither can be
// opened without the check.
TEST_F(UpdateServiceTest, AnswersOnlyTheMainApplicationOfTheTeam) {
  const auto app = peer(std::string(kUpdateServiceTeam), "in.corvella.marvane.mac");
  const auto status = call(app, UpdateServiceMethod::status, {});
  ASSERT_TRUE(status);
  EXPECT_EQ(UpdateStatus::read(*status), UpdateStatus::idle());
  for (const auto& other :
       {peer("OTHERTEAM1", "in.corvella.marvane.mac"),
        peer(std::string(kUpdateServiceTeam), "in.corvella.marvane.mac.agent")}) {
    EXPECT_FALSE(call(other, UpdateServiceMethod::status, {})) << other.identifier;
    EXPECT_FALSE(call(other, UpdateServiceMethod::install, {})) << other.identifier;
  }
}

TEST_F(UpdateServiceTest, AnswersTheApplicationOnlyAsRootOrAPersonWithASession) {
  const std::string team(kUpdateServiceTeam);
  // User 0 has no session in sessions_, so this answer rests on being root alone.
  EXPECT_TRUE(call(peer(team, "in.corvella.marvane.mac", 0), UpdateServiceMethod::status, {}));
  EXPECT_TRUE(call(peer(team, "in.corvella.marvane.mac", 1000), UpdateServiceMethod::status, {}));
  // No session; nobody, who has one here.
  for (const uid_t uid : {1001u, 65534u}) {
    EXPECT_FALSE(call(peer(team, "in.corvella.marvane.mac", uid), UpdateServiceMethod::status, {}))
        << uid;
    EXPECT_FALSE(call(peer(team, "in.corvella.marvane.mac", uid), UpdateServiceMethod::install, {}))
        << uid;
  }
}

TEST_F(UpdateServiceTest, AnInstallRequestIsAnsweredOnce) {
  // The request is empty bytes, which don't decode as an InstallRequest, yet the client still gets
  // a full reply and isn't left waiting.
  const auto reply = call(peer(std::string(kUpdateServiceTeam), "in.corvella.marvane.mac"),
                          UpdateServiceMethod::install, {});
  ASSERT_TRUE(reply);
  const auto decoded = MacIPC::IPCMessage::decode<GuardianUpdate::InstallReply>(*reply);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->outcome, GuardianUpdate::InstallReply::Outcome::noRelease);
}

TEST_F(UpdateServiceTest, ListensOnlyWithATeamForTheMainApplication) {
  std::vector<std::string> requirements;
  // Stands in for the transport: it notes what it was asked and returns no listener, which is why
  // the result of the start() with a team isn't checked below.
  const Listen listen = [&](std::string_view name, std::string requirement,
                            platform::xpc::FrameCap cap, platform::xpc::AcceptHandler) {
    EXPECT_EQ(name, GuardianUpdate::machService);
    EXPECT_EQ(cap.maxBodySize, GuardianUpdate::frameCap.maxBodySize);
    requirements.push_back(std::move(requirement));
    return std::shared_ptr<platform::xpc::Listener>();
  };
  // Without a team no requirement on the client could be made, so start() must give up before it
  // calls `listen` at all.
  EXPECT_FALSE(service_.start("", listen));
  EXPECT_TRUE(requirements.empty());
  service_.start(std::string(kUpdateServiceTeam), listen);
  ASSERT_EQ(requirements.size(), 1u);
  // The requirement has to name both identifier and team; either alone would admit other programs.
  EXPECT_NE(requirements[0].find("identifier \"in.corvella.marvane.mac\""), std::string::npos);
  EXPECT_NE(requirements[0].find(kUpdateServiceTeam), std::string::npos);
}

// The service's cap: its largest reply, an install reply whose status has every field at its
// longest, fits under it; on a real connection a call is answered and a frame announced one
// byte over the cap is refused at its header.
TEST_F(UpdateServiceTest, ItsCapHoldsTheLargestReplyAndRefusesAFrameOverIt) {
  // Values chosen for their written length: the largest build has 19 digits, and the progress
  // needs 17 decimals to be written exactly.
  const UpdateStatus longest{.phase = UpdateStatus::Phase::downloading,
                             .version = "999999.999999.999999.999999",
                             .build = std::numeric_limits<std::int64_t>::max(),
                             .progress = 0.30000000000000004,
                             .reason = "not_what_was_listed",
                             .at = platform::Date(9999999999.999)};
  const GuardianUpdate::InstallReply largest{GuardianUpdate::InstallReply::Outcome::nothingNewer,
                                             longest};
  const auto frame = platform::xpc::encodeFrame(
      {platform::xpc::Frame::Kind::reply, std::numeric_limits<std::uint64_t>::max(), "",
       platform::xpc::dataValue(MacIPC::IPCMessage::encode(largest))});
  // The cap counts the body alone, so the header is taken off first. A new or longer field in the
  // reply shows here before a client meets it.
  EXPECT_LE(frame.size() - platform::xpc::kFrameHeaderSize, GuardianUpdate::frameCap.maxBodySize);

  platform::xpc::FakePeerVerifier app("in.corvella.marvane.mac", std::string(kUpdateServiceTeam));
  platform::xpc::SocketTransport transport(root_ / "services", app,
                                           {.frameTimeout = platform::xpc::kLongFrameTimeout});
  // Asserted, because without a listener the connection below has nothing to reach.
  ASSERT_TRUE(service_.start(std::string(kUpdateServiceTeam),
                             [&](std::string_view name, std::string requirement,
                                 platform::xpc::FrameCap cap, platform::xpc::AcceptHandler accept) {
                               return transport.listen(name, std::move(requirement), cap,
                                                       std::move(accept));
                             }));
  auto connection =
      transport.connect(GuardianUpdate::machService, "service", GuardianUpdate::frameCap);
  connection->resume();
  std::promise<std::optional<platform::xpc::Json>> reply;
  auto answered = reply.get_future();
  connection->call(
      std::string(UpdateServiceMethod::status), platform::xpc::Json(),
      [&](std::optional<platform::xpc::Json> value) { reply.set_value(std::move(value)); },
      [](platform::xpc::ConnectionError error) {
        ADD_FAILURE() << platform::xpc::connectionErrorName(error);
      });
  // The updater answers on the test's queue.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waiting on the future alone would never end: the updater's part of the answer runs only when
  // this thread drives queue_. So the loop waits 5 milliseconds, runs the queue and looks again,
  // for 10 seconds at most.
  while (answered.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
         std::chrono::steady_clock::now() < deadline) {
    queue_.runUntilIdle();
  }
  // Checked before get(), which would block for good if the loop had ended at its deadline.
  ASSERT_EQ(answered.wait_for(std::chrono::seconds(0)), std::future_status::ready);
  const auto value = answered.get();
  ASSERT_TRUE(value);
  // If the value holds no data, read gets empty bytes and the comparison fails; nothing is
  // dereferenced.
  EXPECT_EQ(UpdateStatus::read(platform::xpc::dataFrom(*value).value_or(platform::Bytes{})),
            UpdateStatus::idle());

  // Goes to the socket's own path, past the transport's connect, to announce the oversized frame
  // itself.
  EXPECT_TRUE(platform::xpc::refusesFrameOverCap(root_ / "services" / GuardianUpdate::machService,
                                                 GuardianUpdate::frameCap));
  // The transport is local and is destroyed before the fixture's service_, so the service lets go
  // of its listener while the transport still exists.
  service_.stop();
  transport.stop();
}

}  // namespace
}  // namespace MacUpdate
