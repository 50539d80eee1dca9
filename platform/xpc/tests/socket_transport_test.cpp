#include "platform/xpc/socket_transport.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/fs/testing/open_descriptors.hpp"
#include "platform/json/json.hpp"
#include "platform/xpc/frame.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/raw_peer.hpp"

namespace platform::xpc {
namespace {

using namespace std::chrono_literals;

// Long enough never to fire on a working machine; only stops a broken test
// from hanging.
constexpr auto kPatience = 10s;

constexpr const char* kName = "TESTTEAM01.in.corvella.marvane.mac.net.v1";
// The test service's cap, both ends.
constexpr FrameCap kCap{64 * 1024};

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "xpc-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One outcome of a call, kept for the test thread.
using SocketTransportOutcome = std::variant<std::optional<Json>, ConnectionError>;

class CallResult {
 public:
  ReplyHandler onReply() {
    return [state = state_](std::optional<Json> value) {
      state->set(SocketTransportOutcome(std::move(value)));
    };
  }
  ErrorHandler onError() {
    return [state = state_](ConnectionError error) { state->set(SocketTransportOutcome(error)); };
  }
  SocketTransportOutcome get() { return state_->get(); }

 private:
  struct State {
    void set(SocketTransportOutcome outcome) {
      std::lock_guard lock(mutex);
      ++count;
      if (!value) value = std::move(outcome);
      changed.notify_all();
    }
    SocketTransportOutcome get() {
      std::unique_lock lock(mutex);
      if (!changed.wait_for(lock, kPatience, [&] { return value.has_value(); })) {
        ADD_FAILURE() << "no outcome";
        return ConnectionError::invalidated;
      }
      EXPECT_EQ(count, 1) << "an outcome came more than once";
      return *value;
    }
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<SocketTransportOutcome> value;
    int count = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A flag raised by a handler, awaited by the test.
class Signal {
 public:
  std::function<void()> raiser() {
    return [state = state_] {
      std::lock_guard lock(state->mutex);
      state->count++;
      state->changed.notify_all();
    };
  }
  bool wait(int count = 1) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, kPatience, [&] { return state_->count >= count; });
  }
  int count() {
    std::lock_guard lock(state_->mutex);
    return state_->count;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Waits until a listener that was invalidated has given its name up.
bool waitUntilGone(const std::filesystem::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

SocketTransportOutcome value(Json json) {
  return SocketTransportOutcome(std::optional<Json>(std::move(json)));
}

// Echoes, replies without a value, drops replies, tells who called.
Interface echoMethods() {
  Interface out;
  out["echo"] = [](const CallContext&, const Json& argument, Reply reply) { reply(argument); };
  out["nothing"] = [](const CallContext&, const Json&, Reply reply) { reply(std::nullopt); };
  out["forget"] = [](const CallContext&, const Json&, Reply) {};
  // Replies text of the length asked for.
  out["text"] = [](const CallContext&, const Json& argument, Reply reply) {
    reply(Json(std::string(argument.get<std::size_t>(), 't')));
  };
  out["whoami"] = [](const CallContext& caller, const Json&, Reply reply) {
    reply(Json::object({{"pid", caller.peer.pid},
                        {"uid", caller.peer.uid},
                        {"identifier", caller.peer.identifier}}));
  };
  return out;
}

// The service side of the tests: the echo methods, and callers that
// subscribe are kept so the service can call them back. Its methods hold its
// state by shared pointer: they may still run on the transport's threads
// after the test let go of the service.
class EchoService {
 public:
  explicit EchoService(SocketTransport& transport, std::string requirement = "service-side",
                       FrameCap cap = kCap) {
    listener = transport.listen(kName, std::move(requirement), cap,
                                [shared = shared_, left = clientLeft.raiser()](
                                    const std::shared_ptr<Connection>& connection) {
                                  connection->setExportedInterface(methods(shared));
                                  connection->setInvalidationHandler(left);
                                  connection->resume();
                                  return true;
                                });
    listener->resume();
  }

  std::shared_ptr<Connection> subscriber() {
    std::lock_guard lock(shared_->mutex);
    return shared_->subscribers.empty() ? nullptr : shared_->subscribers.back().lock();
  }

  std::shared_ptr<Listener> listener;
  Signal clientLeft;

 private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::weak_ptr<Connection>> subscribers;
    std::vector<Reply> held;
  };

  static Interface methods(const std::shared_ptr<Shared>& shared) {
    Interface out = echoMethods();
    out["subscribe"] = [shared](const CallContext& caller, const Json&, Reply reply) {
      {
        std::lock_guard lock(shared->mutex);
        shared->subscribers.push_back(caller.connection);
      }
      reply(Json(true));
    };
    out["silent"] = [shared](const CallContext& caller, const Json&, Reply reply) {
      std::lock_guard lock(shared->mutex);
      shared->held.push_back(reply);
      shared->subscribers.push_back(caller.connection);
    };
    return out;
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

class SocketTransportTest : public ::testing::Test {
 protected:
  std::filesystem::path services() const { return folder.path() / "run" / "services"; }

  std::shared_ptr<Connection> connect(SocketTransport& transport,
                                      const std::string& requirement = "client-side") {
    auto connection = transport.connect(kName, requirement, kCap);
    connection->setInterruptionHandler(interrupted.raiser());
    connection->setInvalidationHandler(invalidated.raiser());
    connection->resume();
    return connection;
  }

  SocketTransportOutcome call(Connection& connection, const std::string& method,
                              Json argument = Json()) {
    CallResult result;
    connection.call(method, std::move(argument), result.onReply(), result.onError());
    return result.get();
  }

  TempFolder folder;
  FakePeerVerifier serviceVerifier{"in.corvella.marvane.mac.agent"};
  FakePeerVerifier clientVerifier{"in.corvella.marvane.mac.net"};
  SocketTransport serviceTransport{
      services(), serviceVerifier, {.threads = 2, .frameTimeout = kLongFrameTimeout}};
  SocketTransport clientTransport{services(), clientVerifier};
  Signal interrupted;
  Signal invalidated;
};

TEST_F(SocketTransportTest, CallsGetTheirReplies) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);

  EXPECT_EQ(call(*connection, "echo", Json("AAEC")), value(Json("AAEC")));
  EXPECT_EQ(call(*connection, "echo", Json::object({{"k", {1, 2}}})),
            value(Json::object({{"k", {1, 2}}})));
  EXPECT_EQ(call(*connection, "nothing"), SocketTransportOutcome(std::optional<Json>()));
  EXPECT_EQ(call(*connection, "missing"), SocketTransportOutcome(ConnectionError::notHandled));
  EXPECT_EQ(call(*connection, "forget"), SocketTransportOutcome(ConnectionError::replyDropped));
  // The connection is still fine after the failures.
  EXPECT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));
  EXPECT_EQ(interrupted.count(), 0);
  EXPECT_EQ(invalidated.count(), 0);
}

TEST_F(SocketTransportTest, TheServiceSocketsAreClosedOnExec) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  ASSERT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));
  // The listener and the connection it accepted, both named by the service's address: a
  // program started by either side must not inherit them.
  int named = 0;
  for (const auto& open : fs::testing::openDescriptors("self")) {
    sockaddr_un address{};
    socklen_t size = sizeof address;
    if (!open.target.starts_with("socket:") ||
        ::getsockname(open.fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        address.sun_family != AF_UNIX || !std::string_view(address.sun_path).ends_with(kName))
      continue;
    ++named;
    EXPECT_TRUE(open.closedOnExec) << open.fd;
  }
  EXPECT_EQ(named, 2);
}

TEST_F(SocketTransportTest, ManyCallsInFlightEachGetTheirOwnReply) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  std::vector<CallResult> results(50);
  for (int i = 0; i < 50; ++i) {
    connection->call("echo", Json(i), results[i].onReply(), results[i].onError());
  }
  for (int i = 0; i < 50; ++i) EXPECT_EQ(results[i].get(), value(Json(i)));
}

TEST_F(SocketTransportTest, BothEndsVerifyTheOtherWithTheirRequirement) {
  EchoService service(serviceTransport, "the client requirement");
  auto connection = connect(clientTransport, "the service requirement");

  const auto who = call(*connection, "whoami");
  ASSERT_TRUE(std::holds_alternative<std::optional<Json>>(who));
  const Json& identity = *std::get<std::optional<Json>>(who);
  EXPECT_EQ(identity["pid"], ::getpid());
  EXPECT_EQ(identity["uid"], ::geteuid());
  EXPECT_EQ(identity["identifier"], "in.corvella.marvane.mac.agent");

  EXPECT_EQ(serviceVerifier.requirementsAsked(),
            std::vector<std::string>{"the client requirement"});
  EXPECT_EQ(clientVerifier.requirementsAsked(),
            std::vector<std::string>{"the service requirement"});
  const auto peer = connection->peer();
  ASSERT_TRUE(peer);
  EXPECT_EQ(peer->identifier, "in.corvella.marvane.mac.net");
  EXPECT_EQ(peer->pid, ::getpid());
}

// A service asks more of its callers than a client of its service (how they were started):
// each verifier is told which end it judges.
TEST_F(SocketTransportTest, TellsEachVerifierWhichEndThePeerIs) {
  std::mutex seenLock;
  std::vector<PeerSide> serviceSaw, clientSaw;
  const auto recording = [&seenLock](std::vector<PeerSide>& into, std::string identifier) {
    return [&seenLock, &into, identifier](const PeerCredentials& peer,
                                          std::string_view) -> PeerVerdict {
      const std::lock_guard hold(seenLock);
      into.push_back(peer.side);
      return PeerIdentity{peer.pid, peer.uid, identifier, "TESTTEAM01", {}};
    };
  };
  serviceVerifier.setDecision(recording(serviceSaw, "in.corvella.marvane.mac.agent"));
  clientVerifier.setDecision(recording(clientSaw, "in.corvella.marvane.mac.net"));
  EchoService service(serviceTransport, "r");
  auto connection = connect(clientTransport, "r");
  ASSERT_TRUE(std::holds_alternative<std::optional<Json>>(call(*connection, "whoami")));
  const std::lock_guard hold(seenLock);
  EXPECT_EQ(serviceSaw, std::vector<PeerSide>{PeerSide::caller});
  EXPECT_EQ(clientSaw, std::vector<PeerSide>{PeerSide::service});
}

TEST_F(SocketTransportTest, ServiceCallsBackAnObjectTheClientExported) {
  EchoService service(serviceTransport);
  auto connection = clientTransport.connect(kName, "client-side", kCap);
  std::mutex mutex;
  std::vector<Json> blocks;
  Signal blocked;
  Interface events;
  events["blocked:"] = [&, raise = blocked.raiser()](const CallContext& caller,
                                                     const Json& argument, Reply reply) {
    EXPECT_FALSE(reply.expected());
    EXPECT_EQ(caller.peer.identifier, "in.corvella.marvane.mac.net");
    {
      std::lock_guard lock(mutex);
      blocks.push_back(argument);
    }
    raise();
  };
  connection->setExportedInterface(std::move(events));
  connection->resume();

  EXPECT_EQ(call(*connection, "subscribe"), value(Json(true)));
  auto back = service.subscriber();
  ASSERT_TRUE(back);
  back->send("blocked:", Json("event-1"), nullptr);
  back->send("blocked:", Json("event-2"), nullptr);
  ASSERT_TRUE(blocked.wait(2));
  std::lock_guard lock(mutex);
  EXPECT_EQ(blocks, (std::vector<Json>{Json("event-1"), Json("event-2")}));
}

TEST_F(SocketTransportTest, ServiceCanCallTheClientAndGetAReply) {
  EchoService service(serviceTransport);
  auto connection = clientTransport.connect(kName, "client-side", kCap);
  Interface methods;
  methods["double"] = [](const CallContext&, const Json& argument, Reply reply) {
    reply(Json(argument.get<int>() * 2));
  };
  connection->setExportedInterface(std::move(methods));
  connection->resume();
  EXPECT_EQ(call(*connection, "subscribe"), value(Json(true)));
  auto back = service.subscriber();
  ASSERT_TRUE(back);
  EXPECT_EQ(call(*back, "double", Json(21)), value(Json(42)));
}

TEST_F(SocketTransportTest, MissingServiceInvalidatesTheConnection) {
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_TRUE(invalidated.wait());
  // For good: a later call fails the same way without a new attempt.
  EchoService service(serviceTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_EQ(invalidated.count(), 1);
  EXPECT_EQ(interrupted.count(), 0);
}

TEST_F(SocketTransportTest, ServiceRefusingTheClientInvalidatesIt) {
  serviceVerifier.refuseAll();
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_TRUE(invalidated.wait());
  EXPECT_EQ(interrupted.count(), 0);
}

TEST_F(SocketTransportTest, AVerifierThatFailsByThrowingRefusesThePeer) {
  serviceVerifier.setDecision([](const PeerCredentials&, std::string_view) -> PeerVerdict {
    throw std::runtime_error("the peer's bundle could not be read");
  });
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_TRUE(invalidated.wait());
}

TEST_F(SocketTransportTest, ClientRefusingTheServiceSendsNothing) {
  clientVerifier.refuseAll();
  auto served = std::make_shared<std::atomic<int>>(0);
  auto listener =
      serviceTransport.listen(kName, "r", kCap, [served](const std::shared_ptr<Connection>& c) {
        Interface methods;
        methods["echo"] = [served](const CallContext&, const Json&, Reply reply) {
          ++*served;
          reply(Json(1));
        };
        c->setExportedInterface(std::move(methods));
        c->resume();
        return true;
      });
  listener->resume();
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_TRUE(invalidated.wait());
  serviceTransport.stop();
  EXPECT_EQ(*served, 0);
}

TEST_F(SocketTransportTest, EmptyRequirementAdmitsNobody) {
  EchoService service(serviceTransport, "");
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
}

TEST_F(SocketTransportTest, DeclinedConnectionIsInvalidated) {
  auto listener = serviceTransport.listen(kName, "r", kCap,
                                          [](const std::shared_ptr<Connection>&) { return false; });
  listener->resume();
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
}

TEST_F(SocketTransportTest, DroppedServiceInterruptsAndTheNextCallConnectsAgain) {
  auto service = std::make_unique<EchoService>(serviceTransport);
  auto connection = connect(clientTransport);
  ASSERT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));

  // A call waits in the service when the service goes away.
  CallResult waiting;
  connection->call("silent", Json(), waiting.onReply(), waiting.onError());
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!service->subscriber() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(service->subscriber());
  service->listener->invalidate();
  service->subscriber()->invalidate();
  ASSERT_TRUE(waitUntilGone(services() / kName));
  EXPECT_EQ(waiting.get(), SocketTransportOutcome(ConnectionError::interrupted));
  EXPECT_TRUE(interrupted.wait());
  service.reset();

  // The service comes back under the same name; the same connection works.
  EchoService again(serviceTransport);
  EXPECT_EQ(call(*connection, "echo", Json(2)), value(Json(2)));
  EXPECT_EQ(invalidated.count(), 0);
}

TEST_F(SocketTransportTest, ClientLeavingInvalidatesTheServiceSide) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  ASSERT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));
  connection->invalidate();
  EXPECT_TRUE(invalidated.wait());
  EXPECT_TRUE(service.clientLeft.wait());
}

TEST_F(SocketTransportTest, StopInvalidatesWhatIsOpenAndJoins) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  ASSERT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));
  CallResult waiting;
  connection->call("silent", Json(), waiting.onReply(), waiting.onError());
  clientTransport.stop();
  EXPECT_EQ(waiting.get(), SocketTransportOutcome(ConnectionError::invalidated));
  EXPECT_EQ(invalidated.count(), 1);
  // After stop a call fails at once, on the caller.
  EXPECT_EQ(call(*connection, "echo"), SocketTransportOutcome(ConnectionError::invalidated));
  clientTransport.stop();
}

TEST_F(SocketTransportTest, ListenRefusesBadNamesTakenNamesAndSharedFolders) {
  const auto code = [&](auto&& body) -> std::optional<TransportError::Kind> {
    try {
      body();
    } catch (const TransportError& e) {
      return e.kind();
    }
    return std::nullopt;
  };
  const auto accept = [](const std::shared_ptr<Connection>&) { return false; };
  EXPECT_EQ(code([&] { serviceTransport.listen("../etc", "r", kCap, accept); }),
            TransportError::Kind::badName);
  EXPECT_EQ(code([&] { serviceTransport.listen("a/b", "r", kCap, accept); }),
            TransportError::Kind::badName);
  auto first = serviceTransport.listen(kName, "r", kCap, accept);
  EXPECT_EQ(code([&] { clientTransport.listen(kName, "r", kCap, accept); }),
            TransportError::Kind::nameInUse);
  ASSERT_EQ(::chmod(services().c_str(), 0777), 0);
  EXPECT_EQ(code([&] { serviceTransport.listen("other", "r", kCap, accept); }),
            TransportError::Kind::folder);
}

TEST_F(SocketTransportTest, StaleSocketOfAnEndedServiceIsReplaced) {
  // Leave a bound socket file behind with nobody listening, as a crash does.
  std::filesystem::create_directories(services());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = (services() / "stale").string();
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::close(fd);

  auto listener =
      serviceTransport.listen("stale", "r", kCap, [](const std::shared_ptr<Connection>& c) {
        c->setExportedInterface(echoMethods());
        c->resume();
        return true;
      });
  listener->resume();
  auto connection = clientTransport.connect("stale", "client-side", kCap);
  connection->resume();
  EXPECT_EQ(call(*connection, "echo", Json(3)), value(Json(3)));
}

TEST_F(SocketTransportTest, InvalidatedListenerGivesTheNameUp) {
  auto listener = serviceTransport.listen(kName, "r", kCap, [](auto&) { return false; });
  ASSERT_TRUE(std::filesystem::exists(services() / kName));
  struct stat st {};
  ASSERT_EQ(::stat((services() / kName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u);
  listener->invalidate();
  EXPECT_TRUE(waitUntilGone(services() / kName));
}

// A service with one method, "echo", that counts its calls; for the tests
// of peers that misbehave, so a test can tell whether anything was served.
struct CountingOptions {
  bool resume = true;
  FrameCap cap = kCap;
  std::string name = kName;
};

class CountingService {
 public:
  explicit CountingService(SocketTransport& transport, const CountingOptions& options = {}) {
    listener = transport.listen(
        options.name, "r", options.cap,
        [served = served_, left = left_.raiser()](const std::shared_ptr<Connection>& c) {
          Interface methods;
          methods["echo"] = [served](const CallContext&, const Json& argument, Reply reply) {
            ++*served;
            reply(argument);
          };
          c->setExportedInterface(std::move(methods));
          c->setInvalidationHandler(left);
          c->resume();
          return true;
        });
    if (options.resume) listener->resume();
  }
  int served() const { return *served_; }
  bool leftAfterAWhile() { return left_.wait(); }

  std::shared_ptr<Listener> listener;

 private:
  std::shared_ptr<std::atomic<int>> served_ = std::make_shared<std::atomic<int>>(0);
  Signal left_;
};

Bytes echoCall() { return encodeFrame(Frame{Frame::Kind::call, 1, "echo", Json(7)}); }

// A peer that breaks the framing is dropped, and nothing it sent is served.
TEST_F(SocketTransportTest, MalformedOrOversizedFramesDropTheConnection) {
  const std::vector<Bytes> attacks = {
      frameHeader(0x7fffffff),            // announces ~2 GiB
      frameHeader(kCap.maxBodySize + 1),  // just over the cap
      frameHeader(50 * 1024 * 1024),      // over the cap, whatever its body
      [] {                                // not a frame
        Bytes b = frameHeader(5);
        for (char c : std::string("hello")) b.push_back(static_cast<std::uint8_t>(c));
        return b;
      }(),
  };
  for (const auto& attack : attacks) {
    CountingService service(serviceTransport);
    RawPeer peer(services() / kName);
    ASSERT_TRUE(peer.connected());
    ASSERT_TRUE(peer.welcomed());
    ASSERT_TRUE(peer.write(attack));
    EXPECT_TRUE(peer.closedByService());
    EXPECT_TRUE(service.leftAfterAWhile());
    EXPECT_EQ(service.served(), 0);
    service.listener->invalidate();
    ASSERT_TRUE(waitUntilGone(services() / kName));
  }
}

// An echo call whose frame body is exactly `size` bytes.
Bytes echoCallOfSize(std::size_t size) {
  const auto call = [](std::size_t fill) {
    return encodeFrame(Frame{Frame::Kind::call, 1, "echo", Json(std::string(fill, 'a'))});
  };
  const std::size_t bare = call(0).size() - kFrameHeaderSize;
  return call(size - bare);
}

// A frame as long as the service's cap is served; a header announcing one
// byte more closes the connection at once, with none of the body sent (so
// none is read or waited for). Services of one transport each keep their own.
TEST_F(SocketTransportTest, EachServiceTakesFramesUpToItsOwnCap) {
  const FrameCap small{256};
  const FrameCap large{256 * 1024};
  CountingService first(serviceTransport, {.cap = small, .name = "small"});
  CountingService second(serviceTransport, {.cap = large, .name = "large"});
  for (const auto& [name, cap] : {std::pair{"small", small}, std::pair{"large", large}}) {
    SCOPED_TRACE(name);
    RawPeer peer(services() / name);
    ASSERT_TRUE(peer.welcomed());
    ASSERT_TRUE(peer.write(echoCallOfSize(cap.maxBodySize)));
    const auto reply = peer.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, Frame::Kind::reply);
    ASSERT_TRUE(peer.write(frameHeader(static_cast<std::uint32_t>(cap.maxBodySize + 1))));
    EXPECT_TRUE(peer.closedByService());
  }
  EXPECT_EQ(first.served(), 1);
  EXPECT_EQ(second.served(), 1);
}

// A client reads a service's replies with the cap it chose for that service,
// whatever the service's own; and a service sends no reply over its cap: the
// caller learns that it was lost, and the connection goes on.
TEST_F(SocketTransportTest, RepliesKeepToTheCapOfBothEnds) {
  const Json overCap(kCap.maxBodySize + 1);
  {
    EchoService generous(serviceTransport, "service-side", FrameCap{4 * kCap.maxBodySize});
    auto connection = connect(clientTransport);
    EXPECT_EQ(call(*connection, "text", overCap),
              SocketTransportOutcome(ConnectionError::interrupted));
    generous.listener->invalidate();
    ASSERT_TRUE(waitUntilGone(services() / kName));
  }
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "text", overCap),
            SocketTransportOutcome(ConnectionError::replyDropped));
  EXPECT_EQ(call(*connection, "text", Json(3)), value(Json("ttt")));
}

// A frame begun and left unfinished is not held for ever; a connection
// that is idle between frames is.
TEST_F(SocketTransportTest, UnfinishedFrameClosesTheConnectionInTime) {
  SocketTransport strict{services(), serviceVerifier, {.frameTimeout = 300ms}};
  CountingService service(strict);

  RawPeer idle(services() / kName);
  ASSERT_TRUE(idle.welcomed());
  RawPeer slow(services() / kName);
  ASSERT_TRUE(slow.welcomed());
  Bytes start = frameHeader(static_cast<std::uint32_t>(kCap.maxBodySize));
  start.resize(start.size() + 10, ' ');
  ASSERT_TRUE(slow.write(start));
  EXPECT_TRUE(slow.closedByService());
  // The same when the unfinished frame follows a whole one in a single write.
  RawPeer slowAfterOne(services() / kName);
  ASSERT_TRUE(slowAfterOne.welcomed());
  Bytes both = echoCall();
  both.insert(both.end(), start.begin(), start.end());
  ASSERT_TRUE(slowAfterOne.write(both));
  EXPECT_TRUE(slowAfterOne.closedByService());

  std::this_thread::sleep_for(600ms);
  ASSERT_TRUE(idle.write(echoCall()));
  EXPECT_EQ(idle.reply(), Frame(Frame::Kind::reply, 1, "", Json(7)));
  EXPECT_EQ(service.served(), 2);
}

TEST_F(SocketTransportTest, OnePeerHoldsAtMostItsShareOfConnections) {
  SocketTransport bounded{services(), serviceVerifier, {.maxConnectionsPerPeer = 2}};
  EchoService service(bounded);
  auto first = connect(clientTransport);
  auto second = connect(clientTransport);
  ASSERT_EQ(call(*first, "echo", Json(1)), value(Json(1)));
  ASSERT_EQ(call(*second, "echo", Json(2)), value(Json(2)));
  auto third = clientTransport.connect(kName, "client-side", kCap);
  third->resume();
  EXPECT_EQ(call(*third, "echo", Json(3)), SocketTransportOutcome(ConnectionError::invalidated));

  // A place given back is taken again.
  first->invalidate();
  ASSERT_TRUE(service.clientLeft.wait());
  auto fourth = clientTransport.connect(kName, "client-side", kCap);
  fourth->resume();
  EXPECT_EQ(call(*fourth, "echo", Json(4)), value(Json(4)));
}

// The bytes a client wrote before it was checked may come from the program
// it ran before: a client that speaks before the welcome is refused.
TEST_F(SocketTransportTest, ClientSpeakingBeforeTheWelcomeIsRefused) {
  CountingService service(serviceTransport, {.resume = false});
  RawPeer early(services() / kName);
  ASSERT_TRUE(early.connected());
  ASSERT_TRUE(early.write(echoCall()));
  service.listener->resume();
  EXPECT_TRUE(early.closedByService());
  EXPECT_EQ(service.served(), 0);
}

// Runs `write` in a child process that holds the same connection, and waits
// for it to end; the child only writes and exits.
void inAnotherProcess(const std::function<bool()>& write) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(write() ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The connection was verified as this process; frames that another process
// writes on it, whole or in part, are never served.
TEST_F(SocketTransportTest, FramesOfAnotherProcessCloseTheConnection) {
  const Bytes call = echoCall();
  const std::size_t half = call.size() / 2;
  struct Case {
    std::string name;
    std::size_t ownPart;  // bytes this process writes first; the child writes the rest
  };
  for (const Case& c : {Case{"whole frame", 0}, Case{"second half", half}}) {
    SCOPED_TRACE(c.name);
    CountingService service(serviceTransport);
    RawPeer peer(services() / kName);
    ASSERT_TRUE(peer.welcomed());
    ASSERT_TRUE(peer.write(ByteView(call).first(c.ownPart)));
    inAnotherProcess([&] { return peer.write(ByteView(call).subspan(c.ownPart)); });
    EXPECT_TRUE(peer.closedByService());
    EXPECT_EQ(service.served(), 0);
    service.listener->invalidate();
    ASSERT_TRUE(waitUntilGone(services() / kName));
  }
}

// Both ends are this process, so executable memory it maps (as a library it loads would be) is
// new code in the client the service checked, and in the service the client checked: the
// verifier is asked again before the next frame is handled, and the connection stays only
// while it admits the peer.
TEST_F(SocketTransportTest, APeerThatMapsNewCodeIsCheckedAgainBeforeItsNextFrame) {
  EchoService service(serviceTransport);
  auto connection = connect(clientTransport);
  EXPECT_EQ(call(*connection, "echo", Json(1)), value(Json(1)));
  const auto asked = serviceVerifier.requirementsAsked().size();
  const auto mapCode = [] {
    return ::mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  };
  void* first = mapCode();
  ASSERT_NE(first, MAP_FAILED);
  EXPECT_EQ(call(*connection, "echo", Json(2)), value(Json(2)));
  EXPECT_EQ(serviceVerifier.requirementsAsked().size(), asked + 1) << "asked again";
  EXPECT_EQ(call(*connection, "echo", Json(3)), value(Json(3)));
  EXPECT_EQ(serviceVerifier.requirementsAsked().size(), asked + 1) << "nothing mapped since";

  serviceVerifier.refuseAll();
  void* second = mapCode();
  ASSERT_NE(second, MAP_FAILED);
  EXPECT_EQ(call(*connection, "echo", Json(4)),
            SocketTransportOutcome(ConnectionError::interrupted));
  EXPECT_TRUE(service.clientLeft.wait()) << "the service dropped the connection";
  ::munmap(first, 4096);
  ::munmap(second, 4096);
}

}  // namespace
}  // namespace platform::xpc
