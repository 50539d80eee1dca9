/*
 * Checks the service end to end over real sockets: a subscription, a block event coming back to
 * the subscriber, and a refused proposal. The fixture listens through one transport and connects
 * through another in the same folder, each with its own fake verifier. Answers arrive
 * asynchronously, so the test waits on futures and on a condition variable, with a time limit on
 * each wait.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "netext/service/net_service.hpp"
#include "netext/service/tests/authority_fixture.hpp"
#include "platform/session/testing/fake_user_sessions.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"

namespace netext::service {
namespace {

using namespace std::chrono_literals;
using MacIPC::IPCMessage::encode;

// Long enough never to run out on a working machine; only stops a broken test from hanging.
constexpr auto kPatience = 10s;

// Keeps the block events told over a real connection, for the test thread.
class WaitingSink final : public MacIPC::MarvaneNetEvents {
 public:
  void blocked(platform::Bytes event) override {
    std::lock_guard guard(mutex);
    // The decoded optional is kept even when it is empty, so an unreadable event still wakes the
    // waiter and then fails the test's check instead of running out the time.
    events.push_back(MacIPC::IPCMessage::decode<MacIPC::IPCMessage::BlockEvent>(event));
    changed.notify_all();
  }
  bool waitFor(std::size_t count) {
    std::unique_lock guard(mutex);
    // The predicate is checked before waiting too, so an event that came before this call is not
    // missed.
    return changed.wait_for(guard, kPatience, [&] { return events.size() >= count; });
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<MacIPC::IPCMessage::BlockEvent>> events;
};

// The service over the real socket transport under a temporary folder; the peer verifier
// vouches for the caller as the agent of the test team.
class AuthoritySocketTest : public testing::AuthorityTest {
 protected:
  AuthoritySocketTest() {
    const platform::Paths paths(folder.path() / "root");
    // The listener calls back into `serviceTransport`, which exists by now because members are
    // constructed before this body runs.
    started = startListening(
        authority(), {testing::kServiceName, paths,
                      [this](const std::string& name, const std::string& requirement,
                             platform::xpc::FrameCap cap, platform::xpc::AcceptHandler accept) {
                        return serviceTransport.listen(name, requirement, cap, std::move(accept));
                      },
                      sessions});
  }
  ~AuthoritySocketTest() override {
    // Both transports stop here, before the base destructor destroys the Authority, so that no
    // connection is still using it by then.
    clientTransport.stop();
    serviceTransport.stop();
  }

  template <class T>
  static std::function<void(T)> into(std::promise<T>& promise) {
    // Holds the promise by reference, so the promise must outlive the reply. A second reply would
    // throw, since a promise takes one value.
    return [&promise](T value) { promise.set_value(std::move(value)); };
  }

  // The test runs as root, whom the service admits without a session.
  const platform::session::FakeUserSessions sessions;
  platform::xpc::FakePeerVerifier serviceVerifier{"in.corvella.marvane.mac.agent", testing::kTeam};
  platform::xpc::FakePeerVerifier clientVerifier{"in.corvella.marvane.mac.net", testing::kTeam};
  platform::xpc::SocketTransport serviceTransport{folder.path() / "services", serviceVerifier};
  platform::xpc::SocketTransport clientTransport{folder.path() / "services", clientVerifier};
  bool started = false;
};

TEST_F(AuthoritySocketTest, TheAgentIsToldBlocksAndRefusedProposals) {
  ASSERT_TRUE(started);
  auto sink = std::make_shared<WaitingSink>();
  auto connection =
      clientTransport.connect(testing::kServiceName, "requirement", MacIPC::kNetServiceFrameCap);
  connection->setExportedInterface(
      MacIPC::exportedInterface(std::static_pointer_cast<MacIPC::MarvaneNetEvents>(sink)));
  connection->resume();
  MacIPC::NetServiceProxy proxy(connection, [](platform::xpc::ConnectionError error) {
    ADD_FAILURE() << platform::xpc::connectionErrorName(error);
  });

  std::promise<bool> subscribed;
  proxy.subscribeToBlocksWithReply(into(subscribed));
  auto answer = subscribed.get_future();
  // The answer is awaited before the block is recorded; otherwise the block could come before the
  // subscription and never be told.
  ASSERT_EQ(answer.wait_for(kPatience), std::future_status::ready);
  EXPECT_TRUE(answer.get());

  authority().recordBlock(rules::BlockReason::adultList, true, "a.example");
  ASSERT_TRUE(sink->waitFor(1));
  {
    // The lock is held only for these checks, because the sink takes the same mutex whenever an
    // event arrives.
    std::lock_guard guard(sink->mutex);
    ASSERT_TRUE(sink->events[0]);
    EXPECT_EQ(sink->events[0]->host, "a.example");
    EXPECT_EQ(sink->events[0]->reason, "adultList");
  }

  MacIPC::IPCMessage::Proposal proposal;
  proposal.op = "adult-off";
  // The proposal is well formed and carries an encoded policy, so the empty decision below comes
  // from who is asking and not from unreadable bytes.
  proposal.policy = encode(MacPolicy::PolicyDocument{});
  std::promise<std::optional<platform::Bytes>> decided;
  proxy.propose(encode(proposal), into(decided));
  auto decision = decided.get_future();
  ASSERT_EQ(decision.wait_for(kPatience), std::future_status::ready);
  EXPECT_FALSE(decision.get()) << "the agent may not propose";
  connection->invalidate();
}

}  // namespace
}  // namespace netext::service
