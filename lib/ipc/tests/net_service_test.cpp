/*
 * Runs the net service proxy against a recording service over sockets in a temporary folder, with
 * fake verifiers supplying the peer identities. A call goes from the proxy through the client
 * transport to the service object built for that connection, which stores the method and its bytes
 * and then answers. Block events take the opposite way over the same connection and end in a sink.
 * The recorder and the sink can be filled while a test body is running, so both guard their lists
 * with a mutex. The last test swaps in a service of its own whose answers have the wrong form.
 */
#include "lib/ipc/net_service.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "lib/ipc/ipc_message.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/raw_peer.hpp"

namespace MacIPC {
namespace {

using namespace std::chrono_literals;
using platform::Bytes;
using platform::toBytes;
using platform::xpc::CallContext;
using platform::xpc::Connection;
using platform::xpc::ConnectionError;
using platform::xpc::Json;
using platform::xpc::Reply;

// Bounds a wait for one reply or event. The largest-bundle test multiplies it by 12, which gives
// 120 seconds.
constexpr auto kNetServicePatience = 10s;

// mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable string. The
// returned pointer refers to that same buffer, and the path copies the text before the string goes
// away.
std::filesystem::path makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "net-service-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}
constexpr const char* kName = "TESTTEAM01.in.corvella.marvane.mac.net.v1";

// Records what each method received and answers with fixed values.
class RecordingService final : public MarvaneNetService {
 public:
  // The events object is the way back to the caller; the subscribe method sends its block through
  // it.
  explicit RecordingService(std::shared_ptr<MarvaneNetEvents> events)
      : events_(std::move(events)) {}

  void hello(Bytes b, DataReply r) override { take("hello", b, std::move(r)); }
  void policyWithReply(DataReply r) override { take("policy", {}, std::move(r)); }
  void propose(Bytes b, DataReply r) override { take("propose", b, std::move(r)); }
  void healthWithReply(DataReply r) override { take("health", {}, std::move(r)); }
  void adoptRules(Bytes b, std::function<void(std::int64_t)> reply) override {
    record("adoptRules", b);
    // A negative answer also shows that the sign survives the trip through the connection.
    reply(-7);
  }
  // Answers first and sends the event second, so the subscription is confirmed before its first
  // block is sent.
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override {
    record("subscribe", {});
    reply(true);
    // Tell a block to the caller at once, as the extension later does.
    events_->blocked(IPCMessage::encode(
        IPCMessage::BlockEvent{"adultList", true, platform::Date(1700000000), "x.test"}));
  }
  void setHeartbeat(Bytes b, DataReply r) override { take("setHeartbeat", b, std::move(r)); }
  void report(Bytes b, DataReply r) override { take("report", b, std::move(r)); }
  void setDoors(Bytes b, DataReply r) override { take("setDoors", b, std::move(r)); }
  void setResting(Bytes b, DataReply r) override { take("setResting", b, std::move(r)); }

  // Returns a copy made under the lock, so a test can walk the list without holding the mutex.
  std::vector<std::pair<std::string, Bytes>> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void record(const std::string& method, const Bytes& bytes) {
    std::lock_guard lock(mutex_);
    received_.emplace_back(method, bytes);
  }
  // Records before replying: a test that has its answer in hand can rely on finding the call in
  // received(). The reply carries the method's name, so "propose" gives "reply:propose" and a call
  // routed to the wrong method shows up as a wrong answer.
  void take(const std::string& method, const Bytes& bytes, DataReply reply) {
    record(method, bytes);
    reply(toBytes("reply:" + method));
  }

  std::shared_ptr<MarvaneNetEvents> events_;
  std::mutex mutex_;
  std::vector<std::pair<std::string, Bytes>> received_;
};

class EventsSink final : public MarvaneNetEvents {
 public:
  // Stores the event under the mutex before notifying, because the waiting test checks the list
  // under that same mutex.
  void blocked(Bytes event) override {
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    changed.notify_all();
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Bytes> events;
};

// Holds both ends of the connection in one process. Member order matters: the folder and the
// verifiers are declared before the transports built from them, and the sink already exists when a
// test calls connect().
class NetServiceTest : public ::testing::Test {
 protected:
  NetServiceTest() {
    listener =
        serviceTransport.listen(kName, "listener requirement", kNetServiceFrameCap,
                                [this](const std::shared_ptr<Connection>& connection) {
                                  // One service object per connection, knowing who called and able
                                  // to call it back.
                                  callers.push_back(connection->peer().value());
                                  // The proxy wraps the very connection being accepted, which is
                                  // why events need no second connection.
                                  auto events = std::make_shared<NetEventsProxy>(connection);
                                  service = std::make_shared<RecordingService>(events);
                                  // The interface is set before resume(), so the methods are in
                                  // place when the first call is handled.
                                  connection->setExportedInterface(exportedInterface(service));
                                  connection->resume();
                                  return true;
                                });
    listener->resume();
  }
  // The accept handler captures this and writes callers and service, which are destroyed before
  // the transports because they are declared after them. Stopping both transports first keeps that
  // handler away from dead members, and the folder with the sockets goes last.
  ~NetServiceTest() override {
    serviceTransport.stop();
    clientTransport.stop();
    std::filesystem::remove_all(folder);
  }

  // Gives the client end an interface too, since the service calls back over this connection. As
  // on the service side, it is set before resume().
  std::shared_ptr<Connection> connect() {
    auto connection = clientTransport.connect(kName, "client requirement", kNetServiceFrameCap);
    connection->setExportedInterface(
        exportedInterface(std::static_pointer_cast<MarvaneNetEvents>(sink)));
    connection->resume();
    return connection;
  }

  // Captures the promise by reference, so the promise must outlive the reply. A second reply would
  // make set_value throw, as a promise takes one value.
  template <class T>
  static std::function<void(T)> into(std::promise<T>& promise) {
    return [&promise](T value) { promise.set_value(std::move(value)); };
  }

  std::filesystem::path folder = makeTempFolder();
  // Names the peer as the service side sees it, so this is the identifier that the accept handler
  // stores in callers.
  platform::xpc::FakePeerVerifier serviceVerifier{"in.corvella.marvane.mac.agent"};
  platform::xpc::FakePeerVerifier clientVerifier{"in.corvella.marvane.mac.net"};
  platform::xpc::SocketTransport serviceTransport{
      folder / "services", serviceVerifier, {.frameTimeout = platform::xpc::kLongFrameTimeout}};
  platform::xpc::SocketTransport clientTransport{folder / "services", clientVerifier};
  std::shared_ptr<platform::xpc::Listener> listener;
  std::vector<platform::xpc::PeerIdentity> callers;  // touched on the listener's queue only
  std::shared_ptr<RecordingService> service;
  std::shared_ptr<EventsSink> sink = std::make_shared<EventsSink>();
};

TEST_F(NetServiceTest, EveryMethodCrossesARealConnection) {
  auto connection = connect();
  NetServiceProxy proxy(connection, [](ConnectionError e) {
    ADD_FAILURE() << "error " << platform::xpc::connectionErrorName(e);
  });

  // Makes one call and waits for its answer. The check is an EXPECT because an ASSERT returns void
  // and cannot stand in a lambda that returns a value.
  const auto data = [&](auto send) {
    std::promise<std::optional<Bytes>> promise;
    auto future = promise.get_future();
    send(into(promise));
    EXPECT_EQ(future.wait_for(kNetServicePatience), std::future_status::ready);
    return future.get();
  };
  const Bytes hello = IPCMessage::encode(IPCMessage::Hello{IPCVersion::current, "app", 698});
  EXPECT_EQ(data([&](DataReply r) { proxy.hello(hello, r); }), toBytes("reply:hello"));
  EXPECT_EQ(data([&](DataReply r) { proxy.policyWithReply(r); }), toBytes("reply:policy"));
  EXPECT_EQ(data([&](DataReply r) { proxy.propose(toBytes("p"), r); }), toBytes("reply:propose"));
  EXPECT_EQ(data([&](DataReply r) { proxy.healthWithReply(r); }), toBytes("reply:health"));
  EXPECT_EQ(data([&](DataReply r) { proxy.setHeartbeat(toBytes("h"), r); }),
            toBytes("reply:setHeartbeat"));
  EXPECT_EQ(data([&](DataReply r) { proxy.report(toBytes("[]"), r); }), toBytes("reply:report"));
  // Empty bytes are a valid argument and must be answered like others.
  EXPECT_EQ(data([&](DataReply r) { proxy.setDoors(Bytes{}, r); }), toBytes("reply:setDoors"));
  EXPECT_EQ(data([&](DataReply r) { proxy.setResting(toBytes("s"), r); }),
            toBytes("reply:setResting"));

  std::promise<std::int64_t> version;
  // Rule bundles are not JSON: any bytes travel.
  proxy.adoptRules(Bytes{'M', 'V', 'R', 'B', 0, 0xff}, into(version));
  EXPECT_EQ(version.get_future().get(), -7);

  const auto got = service->received();
  // Eight data calls and one adoptRules call make nine entries. Each call was answered before the
  // next was sent, so the order is fixed: hello is 0, propose is 2 and adoptRules is 8.
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[0], std::make_pair(std::string("hello"), hello));
  EXPECT_EQ(got[2].second, toBytes("p"));
  EXPECT_EQ(got[8], std::make_pair(std::string("adoptRules"), Bytes{'M', 'V', 'R', 'B', 0, 0xff}));

  // Nine calls over one connection run the accept handler once.
  ASSERT_EQ(callers.size(), 1u);
  EXPECT_EQ(callers.front().identifier, "in.corvella.marvane.mac.agent");
  // Both ends live in this process, so the caller's pid is the test's own.
  EXPECT_EQ(callers.front().pid, ::getpid());
}

// The service's largest message, a rule bundle as large as it takes, crosses a real connection
// whole; a frame announced one byte over the service's cap is refused at its header.
TEST_F(NetServiceTest, TheCapTakesTheLargestBundleAndRefusesAFrameOverIt) {
  auto connection = connect();
  NetServiceProxy proxy(connection, [](ConnectionError e) {
    ADD_FAILURE() << "error " << platform::xpc::connectionErrorName(e);
  });
  std::promise<std::int64_t> version;
  // The future is taken before the call because get_future may be called once per promise, and it
  // is needed for both the timed wait and the value.
  auto answered = version.get_future();
  proxy.adoptRules(Bytes(kLargestRuleBundle, 0xa5), into(version));
  // Coding 45 MB of JSON takes seconds in a sanitized build: a longer patience.
  ASSERT_EQ(answered.wait_for(12 * kNetServicePatience), std::future_status::ready);
  EXPECT_EQ(answered.get(), -7);
  const auto got = service->received();
  ASSERT_EQ(got.size(), 1u);
  // Compares the whole content, so a bundle cut short or altered on the way fails, not just one
  // that is missing.
  EXPECT_EQ(got[0].second, Bytes(kLargestRuleBundle, 0xa5));

  EXPECT_TRUE(platform::xpc::refusesFrameOverCap(folder / "services" / kName, kNetServiceFrameCap));
}

TEST_F(NetServiceTest, SubscriberReceivesBlocksOnTheSameConnection) {
  auto connection = connect();
  // This proxy is built without an error handler.
  NetServiceProxy proxy(connection, nullptr);
  std::promise<bool> taken;
  proxy.subscribeToBlocksWithReply(into(taken));
  EXPECT_TRUE(taken.get_future().get());

  // The event may arrive before or after this point. The wait tests its predicate before sleeping,
  // so an early event is not missed, and the lock stays held while the sink's first event is read
  // below.
  std::unique_lock lock(sink->mutex);
  ASSERT_TRUE(
      sink->changed.wait_for(lock, kNetServicePatience, [&] { return !sink->events.empty(); }));
  const auto event = IPCMessage::decode<IPCMessage::BlockEvent>(sink->events.front());
  ASSERT_TRUE(event);
  EXPECT_EQ(event->reason, "adultList");
  EXPECT_EQ(event->host, "x.test");
}

TEST_F(NetServiceTest, ArgumentThatIsNotDataArrivesAsEmptyBytesAndIsStillAnswered) {
  auto connection = connect();
  // A number, a string that is not base64 and a default-built value: none of them can be decoded
  // to bytes.
  for (const Json& argument : {Json(5), Json("not base64!"), Json()}) {
    std::promise<std::optional<Json>> reply;
    // Calls the connection directly, since the proxy's propose takes bytes and could not send such
    // arguments.
    connection->call(std::string(NetServiceMethod::propose), argument, into(reply),
                     [](ConnectionError) { ADD_FAILURE(); });
    // Without the proxy the raw wire form is visible: a data reply travels as a JSON string in
    // base64.
    EXPECT_EQ(reply.get_future().get(),
              std::optional<Json>(Json(platform::json::base64Encode(toBytes("reply:propose")))));
  }
  for (const auto& [method, bytes] : service->received()) EXPECT_TRUE(bytes.empty()) << method;
}

// A service that answers in the wrong form; the client learns it as an
// error, never as a made-up value.
TEST_F(NetServiceTest, MalformedRepliesAreErrors) {
  // The fixture's normal service is not wanted here. Its transport is stopped again by the
  // destructor, so stop() has to bear a second call.
  listener->invalidate();
  serviceTransport.stop();
  // A separate folder lets the odd service listen under the same name.
  platform::xpc::SocketTransport odd(folder / "odd", serviceVerifier);
  auto oddListener = odd.listen(
      kName, "r", kNetServiceFrameCap, [](const std::shared_ptr<Connection>& connection) {
        platform::xpc::Interface methods;
        for (const auto method : {NetServiceMethod::policy, NetServiceMethod::adoptRules,
                                  NetServiceMethod::subscribeToBlocks}) {
          methods.emplace(method, [](const CallContext&, const Json&, Reply reply) {
            // An object is neither a data string, a number nor a boolean, so this one answer is
            // wrong for all three methods.
            reply(Json::object({{"no", "data"}}));
          });
        }
        connection->setExportedInterface(std::move(methods));
        connection->resume();
        return true;
      });
  oddListener->resume();
  platform::xpc::SocketTransport client(folder / "odd", clientVerifier);
  auto connection = client.connect(kName, "r", kNetServiceFrameCap);
  connection->resume();

  // The promises are shared because std::function needs a copyable handler and a promise can only
  // be moved. The handler and this list each keep one alive.
  std::vector<std::shared_ptr<std::promise<ConnectionError>>> errors;
  // Yields a new proxy with its own promise for each call, so errors[i] belongs to the i-th call
  // below. The proxy is a temporary that dies at the end of its statement, hence the handler must
  // not depend on it.
  const auto proxyFor = [&] {
    auto promise = std::make_shared<std::promise<ConnectionError>>();
    errors.push_back(promise);
    return NetServiceProxy(connection, [promise](ConnectionError e) { promise->set_value(e); });
  };
  proxyFor().policyWithReply([](std::optional<Bytes>) { ADD_FAILURE(); });
  proxyFor().adoptRules(Bytes{}, [](std::int64_t) { ADD_FAILURE(); });
  proxyFor().subscribeToBlocksWithReply([](bool) { ADD_FAILURE(); });
  // No such method on this service.
  proxyFor().healthWithReply([](std::optional<Bytes>) { ADD_FAILURE(); });
  EXPECT_EQ(errors[0]->get_future().get(), ConnectionError::malformedReply);
  EXPECT_EQ(errors[1]->get_future().get(), ConnectionError::malformedReply);
  EXPECT_EQ(errors[2]->get_future().get(), ConnectionError::malformedReply);
  // The health method was left out of the interface above, so the error says that nobody handled
  // the call rather than that the reply was malformed.
  EXPECT_EQ(errors[3]->get_future().get(), ConnectionError::notHandled);
  // The fixture does not know these two local transports, so they are stopped here, before its
  // destructor removes the folder that also holds "odd".
  client.stop();
  odd.stop();
}

}  // namespace
}  // namespace MacIPC
