#include "guardian/key/key_service.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "guardian/key/tests/key_fixture.hpp"
#include "platform/session/testing/fake_user_sessions.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/raw_peer.hpp"

namespace MacKey {
namespace {

namespace GK = MacIPC::GuardianKey;
using platform::Bytes;

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

struct ServiceFixture : KeyFixture {
  platform::ManualExecutor main{clock};
  std::optional<GK::LeaveReply> leaveAnswer =
      GK::LeaveReply{GK::LeaveReply::Outcome::left, std::nullopt, true};
  platform::session::FakeUserSessions sessions{1000};
  platform::Logger keyLog{sink, "in.corvella.marvane.guardian", "key"};
  KeyService service = KeyService(
      *maker, directory, {queue, main}, [this] { return *leaveAnswer; }, sessions, keyLog);

  // Sends a request through the entry point and runs the queues; the reply.
  template <class Send>
  std::string call(Send send) {
    std::vector<std::string> replies;
    send([&](Bytes reply) { replies.push_back(textOf(reply)); });
    queue.runUntilIdle();
    main.runUntilIdle();
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? "" : replies.front();
  }

  std::string make(std::string_view json, std::int64_t uid = 1000) {
    return call([&](auto reply) {
      service.makeKey(Caller{uid}, platform::crypto::SecretBytes(bytesOf(json)), reply);
    });
  }
  std::string makeAlice() {
    return make(
        R"({"me":"alice","myPassword":"correct horse battery","device":"d","account":"a"})");
  }
  std::string abandon(std::string_view json) {
    return call([&](auto reply) { service.abandonKey(bytesOf(json), reply); });
  }
  std::string confirm(std::string_view json) {
    return call([&](auto reply) { service.confirmKey(bytesOf(json), reply); });
  }
  std::string planted(std::string_view json) {
    return call([&](auto reply) { service.plantedAccess(bytesOf(json), reply); });
  }
};

TEST(KeyService, ASecondMakeWithinFifteenMinutesIsBusyAndLaterReplacesTheSetup) {
  ServiceFixture f;
  EXPECT_NE(f.makeAlice().find("\"outcome\":\"made\""), std::string::npos);
  const auto first = f.maker->pending()->digest;
  f.clock.advance(900);
  EXPECT_EQ(f.makeAlice(), R"({"outcome":"busy"})");
  EXPECT_EQ(f.maker->pending()->digest, first);
  f.clock.advance(1);
  EXPECT_NE(f.makeAlice().find("\"outcome\":\"made\""), std::string::npos);
  EXPECT_NE(f.maker->pending()->digest, first);
  EXPECT_THAT(f.directory.calls, testing::Contains("delete marvanekey"));
  EXPECT_NE(f.logText().find("a setup left for 15 minutes; abandoned"), std::string::npos);
}

TEST(KeyService, UndecodableOrUnsafeRequestsGetTheFixedReplies) {
  ServiceFixture f;
  const std::string failed = R"({"outcome":"failed","step":"request"})";
  EXPECT_EQ(f.make("not json"), failed);
  EXPECT_EQ(f.make(R"({"me":"alice","myPassword":"x","device":"d"})"), failed);
  EXPECT_EQ(f.make(R"({"me":"-rf","myPassword":"x","device":"d","account":"a"})"), failed);
  EXPECT_EQ(f.make(R"({"me":"../root","myPassword":"x","device":"d","account":"a"})"), failed);
  EXPECT_TRUE(f.directory.calls.empty());
  const std::string nothing = R"({"demoted":false,"step":"nothing_pending"})";
  EXPECT_EQ(f.confirm("[]"), nothing);
  EXPECT_EQ(f.confirm(R"({"account":"a/b","digest":"00"})"), nothing);
  EXPECT_EQ(f.abandon("{}"), nothing);
  EXPECT_EQ(f.planted(R"({"me":"alice"})"), R"({"found":[]})");
  EXPECT_EQ(f.planted(R"({"me":"alice","keyAccount":".."})"), R"({"found":[]})");
}

TEST(KeyService, AbandonSaysWhenNothingWaitsAndKeepsAnotherAccountsSetup) {
  ServiceFixture f;
  EXPECT_EQ(f.abandon(R"({"account":"marvanekey"})"),
            R"({"demoted":false,"step":"nothing_pending"})");
  f.makeAlice();
  EXPECT_EQ(f.abandon(R"({"account":"marvanekey2"})"),
            R"({"demoted":false,"step":"nothing_pending"})");
  EXPECT_TRUE(f.maker->pending());
  f.clock.advance(1200);  // age is not tested by abandon
  EXPECT_EQ(f.abandon(R"({"account":"marvanekey"})"), R"({"demoted":false})");
  EXPECT_FALSE(f.maker->pending());
  EXPECT_FALSE(f.directory.accounts.contains("marvanekey"));
}

TEST(KeyService, ASetupTwentyMinutesOldCanStillBeConfirmed) {
  ServiceFixture f;
  const auto made = MacIPC::IPCMessage::decode<GK::MakeReply>(bytesOf(f.makeAlice())).value();
  // The expiry timer would abandon it; confirm before the queue's clock
  // reaches it, with the wall clock far on.
  f.clock.jumpWall(1200);
  const auto digest = f.envelopeOf(made).digest();
  EXPECT_EQ(f.confirm(R"({"account":"marvanekey","digest":")" + digest + "\"}"),
            R"({"demoted":true})");
}

TEST(KeyService, PlantedAccessReportsWordsAndInertAdministratorsButNeverRoot) {
  ServiceFixture f;
  f.directory.add("root", {.fullName = "root", .password = "", .uid = 0, .admin = true});
  f.directory.add(
      "old", {.fullName = "Old", .password = "x", .uid = 1200, .admin = true, .switchedOff = true});
  EXPECT_EQ(f.planted(R"({"me":"alice","keyAccount":"marvanekey"})"),
            R"({"found":[],"inertAdmins":["old"]})");
  f.directory.plantedFound = {PlantedAccess::sudoRights, PlantedAccess::keyAccountSSH};
  EXPECT_EQ(f.planted(R"({"me":"alice","keyAccount":"marvanekey"})"),
            R"({"found":["sudo_rights","key_account_ssh"],"inertAdmins":["old"]})");
  EXPECT_NE(f.logText().find("admin rights another way: sudo_rights,key_account_ssh"),
            std::string::npos);
}

TEST(KeyService, LeaveAnswersWhatTheLeaveFlowReturnsOnTheMainQueue) {
  ServiceFixture f;
  std::vector<std::string> replies;
  f.service.leave([&](Bytes reply) { replies.push_back(textOf(reply)); });
  f.queue.runUntilIdle();
  EXPECT_TRUE(replies.empty());
  f.main.runUntilIdle();
  EXPECT_THAT(replies, testing::ElementsAre(R"({"outcome":"left","profileRemoved":true})"));
}

// A connection that only says who its peer is and records what was exported.
class PeerConnection final : public platform::xpc::Connection {
 public:
  explicit PeerConnection(std::optional<platform::xpc::PeerIdentity> peer)
      : peer_(std::move(peer)) {}
  const std::string& serviceName() const override { return name_; }
  void setExportedInterface(platform::xpc::Interface methods) override {
    exported = std::move(methods);
  }
  void setInterruptionHandler(std::function<void()>) override {}
  void setInvalidationHandler(std::function<void()>) override {}
  void resume() override { resumed = true; }
  void invalidate() override {}
  void send(std::string, platform::xpc::Json, platform::xpc::ErrorHandler) override {}
  void call(std::string, platform::xpc::Json, platform::xpc::ReplyHandler,
            platform::xpc::ErrorHandler) override {}
  std::optional<platform::xpc::PeerIdentity> peer() const override { return peer_; }

  platform::xpc::Interface exported;
  bool resumed = false;

 private:
  std::string name_ = "in.corvella.marvane.mac.guardian.key";
  std::optional<platform::xpc::PeerIdentity> peer_;
};

TEST(KeyService, AdmitsOnlyTheMainApplicationOfTheTeam) {
  ServiceFixture f;
  const auto accept = f.service.accept("TEAM123456");
  const auto peer = [](std::string team, std::string identifier) {
    return platform::xpc::PeerIdentity{4242, 1000, std::move(identifier), std::move(team), "/x"};
  };
  for (const auto& refused : {std::optional<platform::xpc::PeerIdentity>(),
                              std::optional(peer("OTHERTEAM1", "in.corvella.marvane.mac")),
                              std::optional(peer("TEAM123456", "in.corvella.marvane.mac.agent"))}) {
    auto connection = std::make_shared<PeerConnection>(refused);
    EXPECT_FALSE(accept(connection));
    EXPECT_TRUE(connection->exported.empty());
    EXPECT_FALSE(connection->resumed);
  }
  auto app = std::make_shared<PeerConnection>(peer("TEAM123456", "in.corvella.marvane.mac"));
  EXPECT_TRUE(accept(app));
  EXPECT_TRUE(app->resumed);
  EXPECT_EQ(app->exported.size(), 5u);
}

TEST(KeyService, AdmitsTheApplicationOnlyAsRootOrAPersonWithASession) {
  ServiceFixture f;
  const auto accept = f.service.accept("TEAM123456");
  const std::pair<uid_t, bool> cases[] = {
      {0, true},       // root, with no session
      {1000, true},    // a person with a session
      {1001, false},   // a person without one
      {65534, false},  // nobody
      {999, false},    // a service's own user
  };
  f.sessions.open(65534);
  f.sessions.open(999);
  for (const auto& [uid, admitted] : cases) {
    auto connection = std::make_shared<PeerConnection>(
        platform::xpc::PeerIdentity{4242, uid, "in.corvella.marvane.mac", "TEAM123456", "/x"});
    EXPECT_EQ(accept(connection), admitted) << uid;
    EXPECT_EQ(connection->resumed, admitted) << uid;
    EXPECT_EQ(connection->exported.empty(), !admitted) << uid;
  }
}

TEST(KeyService, StartsOnlyWithATeamAndTheApplicationsRequirement) {
  ServiceFixture f;
  int listens = 0;
  const Listen listen = [&](std::string_view name, std::string requirement,
                            platform::xpc::FrameCap cap, platform::xpc::AcceptHandler) {
    ++listens;
    EXPECT_EQ(name, "in.corvella.marvane.mac.guardian.key");
    EXPECT_EQ(cap.maxBodySize, GK::frameCap.maxBodySize);
    EXPECT_NE(requirement.find("identifier \"in.corvella.marvane.mac\""), std::string::npos);
    return std::shared_ptr<platform::xpc::Listener>();
  };
  EXPECT_FALSE(f.service.start("", listen, CoreDumps::leave));
  EXPECT_EQ(listens, 0);
  EXPECT_FALSE(f.service.start("TEAM123456", listen, CoreDumps::leave));  // no listener came back
  EXPECT_EQ(listens, 1);
}

// The guardian holds no more of a caller's frame than the service's cap: a burst of callers
// announcing frames one byte over it, or as large as the extension's service takes, is refused
// at the headers, none of the bodies sent and so none waited for or held; the service then
// takes callers as before.
TEST(KeyService, ABurstOfFramesOverTheCapIsRefusedAtTheirHeaders) {
  ServiceFixture f;
  std::string pattern = (std::filesystem::temp_directory_path() / "key-burst-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  {
    platform::xpc::FakePeerVerifier app("in.corvella.marvane.mac", "TEAM123456");
    platform::xpc::SocketTransport transport(folder / "services", app,
                                             {.frameTimeout = platform::xpc::kLongFrameTimeout});
    const Listen listen = [&](std::string_view name, std::string requirement,
                              platform::xpc::FrameCap cap, platform::xpc::AcceptHandler accept) {
      return transport.listen(name, std::move(requirement), cap, std::move(accept));
    };
    ASSERT_TRUE(f.service.start("TEAM123456", listen, CoreDumps::leave));
    const auto socket = folder / "services" / GK::machService;
    for (const std::uint32_t announced :
         {static_cast<std::uint32_t>(GK::frameCap.maxBodySize + 1), 48u * 1024 * 1024}) {
      SCOPED_TRACE(announced);
      // Fewer than a peer's connections at once, so no refusal comes from their count.
      std::vector<std::unique_ptr<platform::xpc::RawPeer>> burst;
      for (int i = 0; i < 3; ++i) {
        burst.push_back(std::make_unique<platform::xpc::RawPeer>(socket));
        ASSERT_TRUE(burst.back()->welcomed());
        ASSERT_TRUE(burst.back()->write(platform::xpc::frameHeader(announced)));
      }
      for (const auto& peer : burst) EXPECT_TRUE(peer->closedByService());
    }
    EXPECT_TRUE(platform::xpc::RawPeer(socket).welcomed());
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace MacKey
