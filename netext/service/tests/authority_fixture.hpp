/*
 * Builds an Authority from fakes and lets tests talk to it directly or as a connected program.
 * AuthorityTest owns the parts the Authority refers to and creates it on the first call of
 * authority(), so files and settings must be in place before that. A Client serves that Authority
 * under one peer identity and reaches it through a proxy. Work runs on the manual queue, so a test
 * has to run the queue before it looks at what the fakes recorded.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/health/heartbeat_queue.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/net_service.hpp"
#include "netext/service/authority.hpp"
#include "netext/service/net_service.hpp"
#include "netext/service/tests/authority_state_fixture.hpp"
#include "platform/notify/testing/fake_notifier.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/session/testing/fake_user_sessions.hpp"
#include "platform/xpc/testing/fake_services.hpp"

namespace netext::service::testing {

inline constexpr const char* kTeam = "TESTTEAM01";
inline constexpr const char* kServiceName = "TESTTEAM01.in.corvella.marvane.mac.net.v1";

// The heartbeat sender as the Authority sees it, recording what it is handed.
class FakeHeartbeat final : public AuthorityHeartbeat {
 public:
  void record(std::string kind, platform::Date at, std::optional<std::string> detail) override {
    events.push_back({std::move(kind), at, std::move(detail)});
  }
  void changed() override { ++changes; }
  std::size_t told(std::vector<MacHealth::Heartbeat::Event> reported) override {
    // Takes no more than one batch from the front and returns how many it took, so a caller that
    // hands over more can tell that the rest was not queued.
    const auto queued = std::min(reported.size(), MacHealth::HeartbeatQueue::batch);
    reported.resize(queued);
    for (auto& each : reported) this->reported.push_back(std::move(each));
    return queued;
  }
  MacHealth::HeartbeatCredentials::Change take(const MacHealth::HeartbeatCredentials& credentials,
                                               bool lockHolds) override {
    offered.push_back(credentials.account);
    holds = lockHolds;
    // The reply is whatever the test put in `answer`; the credentials themselves have no influence
    // on it.
    return answer;
  }
  void removal(bool accepted) override { removals.push_back(accepted); }
  MacHealth::HeartbeatStatus status() const override { return published; }

  std::vector<MacHealth::Heartbeat::Event> events;
  std::vector<MacHealth::Heartbeat::Event> reported;
  int changes = 0;
  std::vector<std::string> offered;
  std::optional<bool> holds;
  MacHealth::HeartbeatCredentials::Change answer = MacHealth::HeartbeatCredentials::Change::take;
  std::vector<bool> removals;
  MacHealth::HeartbeatStatus published;
};

// A listener for services vended through FakeServices.
class StubListener final : public platform::xpc::Listener {
 public:
  explicit StubListener(std::string name) : name_(std::move(name)) {}
  const std::string& serviceName() const override { return name_; }
  void resume() override { ++resumed; }
  void invalidate() override {}
  int resumed = 0;

 private:
  std::string name_;
};

inline platform::xpc::PeerIdentity peer(std::string identifier, uid_t uid = 1000,
                                        std::string team = kTeam) {
  return {4242, uid, std::move(identifier), std::move(team), "/Applications/Test"};
}

// An Authority over a temporary extension folder with a manual clock (12:00 UTC), a signed
// baseline bundle, fake probes, a fake heartbeat sender and a fake notifier. The Authority is
// made on first use, so a test can lay files in its folder first.
class AuthorityTest : public ::testing::Test {
 protected:
  // 1'700'049'600 is 2023-11-15 12:00:00 UTC. The initializers use earlier members (the queue
  // needs the clock, the files need the folder and the calls, the loggers need the sink), so the
  // declaration order below must stay as it is.
  AuthorityTest()
      : clock(std::make_shared<platform::ManualClock>(platform::Date(1'700'049'600.0))),
        queue(*clock),
        files(folder.path() / "Marvane", folder.path(), calls),
        sink(std::make_shared<platform::MemorySink>()),
        log(sink, "in.corvella.marvane.mac.net", "authority"),
        summary(queue, platform::Logger(sink, "in.corvella.marvane.mac.net", "filter")) {}

  ~AuthorityTest() override {
    // Tasks that are still queued may use the Authority, so they run while it exists. Destroying
    // it can queue more work, which the second run finishes before the fakes go away.
    queue.runUntilIdle();
    made.reset();
    queue.runUntilIdle();
  }

  Authority::Settings settings() const {
    Authority::Settings out;
    out.bundleVersion = "42";
    out.teamID = kTeam;
    out.ruleKeys = signer.keys();
    out.baseline = signer.bundle(3);
    out.calendar = platform::Calendar::utc();
    return out;
  }

  Authority& authority() {
    if (!made) {
      // The probes read the two flags when they are called, not when the Authority is made, so a
      // test can turn a layer down halfway through. The settings are taken once, here.
      made = std::make_unique<Authority>(
          Authority::Dependencies{
              files, clock, log, summary, notifier,
              LayerProbes{[this] { return safeDNSDown; }, [this] { return familyDown; }}},
          settings());
      // Attached straight after construction, so a test never gets an Authority without its
      // heartbeat and recheck recorder.
      made->attach(heartbeat, [this](std::string after) { rechecks.push_back(std::move(after)); });
    }
    return *made;
  }

  // Lays a policy document in the folder, for the Authority to load.
  void layPolicy(const MacPolicy::PolicyDocument& document) {
    // Has to come before the first authority() call, because the document is only laid on disk
    // here and an existing Authority is not told of it.
    files.prepare();
    ASSERT_TRUE(files.write("policy.json", MacIPC::IPCMessage::encode(document)));
  }

  MacPolicy::PolicyDocument policy() {
    std::optional<MacPolicy::PolicyDocument> out;
    // Copies the document out inside the call, so the test compares a value and keeps no reference
    // into the guarded state.
    authority().withState([&](AuthorityState& state) { out = state.policy; });
    return *out;
  }

  bool logged(std::string_view text) const {
    for (const auto& line : sink->texts()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::size_t countLogged(std::string_view text) const {
    std::size_t count = 0;
    // Adds one for each line that matches, so a line that holds the text twice still counts once.
    for (const auto& line : sink->texts()) count += line.find(text) != std::string::npos;
    return count;
  }

  TemporaryFolder folder;
  std::shared_ptr<platform::ManualClock> clock;
  platform::ManualExecutor queue;
  BundleSigner signer;
  platform::fs::SystemFileSystemCalls calls;
  EnforcedFiles files;
  std::shared_ptr<platform::MemorySink> sink;
  platform::Logger log;
  BlockSummary summary;
  platform::notify::FakeNotifier notifier;
  FakeHeartbeat heartbeat;
  std::vector<std::string> rechecks;
  bool familyDown = false;
  bool safeDNSDown = false;
  std::unique_ptr<Authority> made;
};

// One program's end of the service, through FakeServices with that program's identity. Its
// user has a session unless the test closes it.
class Client {
 public:
  Client(platform::Executor& queue, Authority& authority, platform::xpc::PeerIdentity identity)
      : sessions{identity.uid}, services(queue, identity) {
    // The accept handler gets the team and the application identifier to compare with the identity
    // given above, so a test picks the rights of a client by the peer it passes in.
    services.serve(
        kServiceName,
        netServiceAccept(authority, NetPeers{kTeam, authority.applicationIdentifier()}, sessions));
  }

  ~Client() {
    if (connection) connection->invalidate();
  }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Connects, exporting the block call-back when `events` is given.
  std::shared_ptr<platform::xpc::Connection> connect(
      std::shared_ptr<MacIPC::MarvaneNetEvents> events = nullptr) {
    connection = services.connect(kServiceName, "requirement", MacIPC::kNetServiceFrameCap);
    // The call-back is exported before resume, so it is in place by the time the service can send
    // anything over the connection.
    if (events) connection->setExportedInterface(MacIPC::exportedInterface(events));
    connection->resume();
    // The error handler captures this, which is one reason a Client cannot be copied.
    proxy = std::make_unique<MacIPC::NetServiceProxy>(
        connection, [this](platform::xpc::ConnectionError) { ++errors; });
    return connection;
  }

  platform::session::FakeUserSessions sessions;
  platform::xpc::FakeServices services;
  std::shared_ptr<platform::xpc::Connection> connection;
  std::unique_ptr<MacIPC::NetServiceProxy> proxy;
  int errors = 0;
};

// Keeps the block events told to a subscriber.
class EventsSink final : public MacIPC::MarvaneNetEvents {
 public:
  void blocked(platform::Bytes event) override {
    // An event that does not decode is dropped, so the size of `events` counts readable events
    // only.
    if (auto decoded = MacIPC::IPCMessage::decode<MacIPC::IPCMessage::BlockEvent>(event)) {
      events.push_back(std::move(*decoded));
    }
  }
  std::vector<MacIPC::IPCMessage::BlockEvent> events;
};

}  // namespace netext::service::testing
