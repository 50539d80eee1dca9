/*
 * Runs the guardian service's exported interface and its client proxy against each other. The
 * fixture does this over fake services stepped by a manual executor; the last test uses a real
 * socket to try the frame cap. A recording service at the far end keeps the method and bytes it
 * received and gives replies that tell the methods apart, so a call routed to the wrong method
 * shows on both sides.
 */
#include "lib/ipc/guardian_service.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "lib/ipc/guardian_key.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "platform/xpc/testing/fake_peer_verifier.hpp"
#include "platform/xpc/testing/fake_services.hpp"
#include "platform/xpc/testing/raw_peer.hpp"

namespace MacIPC {
namespace {

using platform::Bytes;
using platform::toBytes;
using platform::toString;
using platform::xpc::ConnectionError;

// Answers every method with its own name and keeps what it received.
class RecordingKeyService final : public MarvaneGuardianService {
 public:
  // Decodes before wiping, and afterwards reads only the decoded record, which holds the password
  // on its own. A request that does not decode is recorded with empty bytes, clears password and
  // gets the fixed undecodable answer.
  void makeKey(platform::crypto::SecretBytes request, KeyReply reply) override {
    const auto decoded = GuardianKey::decodeMakeRequest(request.view());
    request.wipe();
    received.emplace_back("makeKey", decoded ? toBytes(decoded->me) : Bytes{});
    password = decoded ? std::string(decoded->myPassword.textView()) : std::string();
    // The reply goes out last, so whoever has received it can already read received and password.
    // The socket test relies on this order.
    reply(IPCMessage::encode(decoded ? GuardianKey::MakeReply{GuardianKey::MakeReply::Outcome::busy}
                                     : GuardianKey::MakeReply::undecodableRequest()));
  }
  void confirmKey(Bytes request, KeyReply reply) override { take("confirmKey", request, reply); }
  void abandonKey(Bytes request, KeyReply reply) override { take("abandonKey", request, reply); }
  void leave(Bytes request, KeyReply reply) override { take("leave", request, reply); }
  // Unlike the methods that go through take, this one sends a reply the test can replace, which
  // the cap test uses to send a very large one.
  void plantedAccess(Bytes request, KeyReply reply) override {
    received.emplace_back("plantedAccess", request);
    reply(plantedReply);
  }

  std::vector<std::pair<std::string, Bytes>> received;
  std::string password;
  Bytes plantedReply = toBytes("reply:plantedAccess");

 private:
  // Records first and replies second, with the method's name in the reply, so one exchange checks
  // both directions.
  void take(const std::string& method, const Bytes& request, const KeyReply& reply) {
    received.emplace_back(method, request);
    reply(toBytes("reply:" + method));
  }
};

// Connects a proxy to a RecordingKeyService through FakeServices. Nothing moves until the executor
// is run, so the tests need no threads or waiting.
class GuardianServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    services_.serve(std::string(GuardianKey::machService), [this](const auto& connection) {
      // The interface is set before resume, so the connection has an object to answer with once
      // messages start to flow. Returning true accepts the connection.
      connection->setExportedInterface(exportedInterface(service_));
      connection->resume();
      return true;
    });
    auto connection =
        services_.connect(GuardianKey::machService, "requirement", GuardianKey::frameCap);
    connection->resume();
    // Connection errors are collected, not failed on at once, so a test can assert at its end that
    // there were none.
    proxy_ = std::make_unique<GuardianServiceProxy>(
        connection, [this](ConnectionError error) { errors_.push_back(error); });
  }

  // Sends through the proxy and returns the reply's text once the queue ran.
  template <class Call>
  std::optional<std::string> exchange(Call call) {
    // Stays empty if the queue goes idle without a reply, so a lost reply fails the caller's
    // comparison instead of hanging.
    std::optional<std::string> reply;
    call([&reply](Bytes bytes) { reply = toString(bytes); });
    executor_.runUntilIdle();
    return reply;
  }

  // The order of these members matters: the executor is built on the clock and the services on the
  // executor, and members are constructed in the order they are declared.
  platform::ManualClock clock_;
  platform::ManualExecutor executor_{clock_};
  platform::xpc::FakeServices services_{executor_};
  std::shared_ptr<RecordingKeyService> service_ = std::make_shared<RecordingKeyService>();
  std::unique_ptr<GuardianServiceProxy> proxy_;
  std::vector<ConnectionError> errors_;
};

TEST_F(GuardianServiceTest, EveryMethodTravelsUnderItsSelectorWithItsBytes) {
  const Bytes request = toBytes(R"({"account":"marvane-key"})");
  EXPECT_EQ(exchange([&](KeyReply r) { proxy_->confirmKey(request, std::move(r)); }),
            "reply:confirmKey");
  EXPECT_EQ(exchange([&](KeyReply r) { proxy_->abandonKey(request, std::move(r)); }),
            "reply:abandonKey");
  EXPECT_EQ(exchange([&](KeyReply r) {
              // These bytes are neither JSON nor UTF-8. They must arrive unchanged, zero byte
              // included, because the transport does not interpret a payload.
              proxy_->leave(Bytes{0x00, 0xff}, std::move(r));
            }),
            "reply:leave");
  EXPECT_EQ(exchange([&](KeyReply r) { proxy_->plantedAccess(request, std::move(r)); }),
            "reply:plantedAccess");

  const std::vector<std::pair<std::string, Bytes>> expected = {{"confirmKey", request},
                                                               {"abandonKey", request},
                                                               {"leave", Bytes{0x00, 0xff}},
                                                               {"plantedAccess", request}};
  EXPECT_EQ(service_->received, expected);
  std::vector<std::string> methods;
  for (const auto& sent : services_.sent()) methods.push_back(sent.method);
  // The wire name is an Objective-C style selector with one part for the request and one for the
  // reply, so confirmKey travels as "confirmKey:reply:".
  EXPECT_EQ(methods, (std::vector<std::string>{"confirmKey:reply:", "abandonKey:reply:",
                                               "leave:reply:", "plantedAccess:reply:"}));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(GuardianServiceTest, TheMakeRequestReachesTheServiceAsASecret) {
  GuardianKey::MakeRequest request{"alice", platform::crypto::SecretBytes::fromText("s3cret"),
                                   "device-1", "alice@example.com"};
  // The busy outcome alone proves that the request decoded at the far end; otherwise the answer
  // would be failed with the step "request".
  EXPECT_EQ(
      exchange([&](KeyReply r) { proxy_->makeKey(GuardianKey::encode(request), std::move(r)); }),
      R"({"outcome":"busy"})");
  EXPECT_EQ(service_->password, "s3cret");

  // Bytes that are no request still get an answer.
  EXPECT_EQ(exchange([&](KeyReply r) {
              proxy_->makeKey(platform::crypto::SecretBytes::fromText("junk"), std::move(r));
            }),
            R"({"outcome":"failed","step":"request"})");
}

// The service's cap on a real connection: its largest request and its largest reply cross whole,
// and a frame announced one byte over the cap is refused at its header.
TEST(GuardianServiceCap, TakesTheLargestMessagesAndRefusesAFrameOverIt) {
  // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string and not a
  // literal.
  std::string pattern = (std::filesystem::temp_directory_path() / "guardian-cap-XXXXXX").string();
  const std::filesystem::path folder = ::mkdtemp(pattern.data());
  // The transport below is given the services folder and listens under the service's name, which
  // makes this the socket path for the raw check at the end.
  const auto socket = folder / "services" / GuardianKey::machService;
  auto service = std::make_shared<RecordingKeyService>();
  // plantedAccess's reply at its largest: every word, and 1,400 administrators of 32-byte names.
  service->plantedReply = IPCMessage::encode(GuardianKey::PlantedReply{
      {"sudo_rights", "key_account_ssh", "loosened_right", "remote_control"},
      std::vector<std::string>(1400, std::string(32, 'a'))});
  // makeKey's request at its largest: the longest account name, password, device and account.
  const std::string password(512, '"');
  const GuardianKey::MakeRequest request{std::string(32, 'm'),
                                         platform::crypto::SecretBytes::fromText(password),
                                         std::string(64, 'd'), std::string(254, 'a')};
  {
    // The verifier comes before the transport that refers to it. The enclosing block closes the
    // transport, listener and connection before the folder is removed.
    platform::xpc::FakePeerVerifier verifier;
    platform::xpc::SocketTransport transport(folder / "services", verifier,
                                             {.frameTimeout = platform::xpc::kLongFrameTimeout});
    auto listener = transport.listen(GuardianKey::machService, "r", GuardianKey::frameCap,
                                     [service](const auto& connection) {
                                       connection->setExportedInterface(exportedInterface(service));
                                       connection->resume();
                                       return true;
                                     });
    listener->resume();
    auto connection = transport.connect(GuardianKey::machService, "r", GuardianKey::frameCap);
    connection->resume();
    // No connection error is expected in this test, so one arriving at any time fails it by name.
    GuardianServiceProxy proxy(connection, [](ConnectionError error) {
      ADD_FAILURE() << platform::xpc::connectionErrorName(error);
    });
    const auto exchange = [](auto send) {
      // A promise can only be moved; holding it through a shared pointer keeps the callback
      // copyable and the promise alive as long as the callback is.
      auto promise = std::make_shared<std::promise<Bytes>>();
      auto reply = promise->get_future();
      send([promise](Bytes bytes) { promise->set_value(std::move(bytes)); });
      EXPECT_EQ(reply.wait_for(std::chrono::seconds(10)), std::future_status::ready);
      return reply.get();
    };
    exchange([&](KeyReply r) { proxy.makeKey(GuardianKey::encode(request), std::move(r)); });
    EXPECT_EQ(service->password, password);
    // The reply's names alone come to 48,999 bytes: 1,400 times 34 with their quotes, plus 1,399
    // commas. Comparing the whole reply shows that nothing was cut.
    EXPECT_EQ(exchange([&](KeyReply r) { proxy.plantedAccess(Bytes{}, std::move(r)); }),
              service->plantedReply);

    // This goes to the socket path directly, past the proxy, and must run while the listener is
    // still alive.
    EXPECT_TRUE(platform::xpc::refusesFrameOverCap(socket, GuardianKey::frameCap));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace MacIPC
