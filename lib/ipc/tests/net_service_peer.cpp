// One end of the network extension's service in a process of its own, for
// the test that runs a service and its clients as separate programs. The
// test seals copies of this program in bundles; each end checks the other
// with the seal verifier against the team key it is given.
//
//   net_service_peer serve FOLDER TEAM_KEYS TEAM CLIENT_IDENTIFIER
//     Vends the service in the services folder FOLDER to clients sealed as
//     CLIENT_IDENTIFIER, writes "ready", then a line for each connection it
//     takes and each call it serves, until its standard input ends.
//   net_service_peer call FOLDER TEAM_KEYS TEAM SERVICE_IDENTIFIER
//     Connects to the service, which must be sealed as SERVICE_IDENTIFIER,
//     makes its calls, waits for the call-back and writes a line for each
//     answer. Exit status 3 after a failed call, 4 after a time-out.
//
// TEAM_KEYS is the JSON of the pinned team keys.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/xpc/awaited_reply.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace {

using namespace MacIPC;
using platform::Bytes;
using platform::toBytes;
using platform::toString;
using platform::xpc::Connection;
using platform::xpc::ConnectionError;
using platform::xpc::PeerIdentity;

// Bounds every wait, so a broken peer ends the run instead of hanging it.
constexpr auto kPatience = std::chrono::seconds(20);

// Lines on standard output, one writer at a time: handlers run on the
// transport's threads.
class Output {
 public:
  void line(const std::string& text) {
    std::lock_guard lock(mutex_);
    std::cout << text << std::endl;
  }

 private:
  std::mutex mutex_;
};

std::string who(const PeerIdentity& peer) {
  return peer.identifier + " " + peer.team + " " + std::to_string(peer.pid);
}

// Answers each call and writes what it served. One per connection, so it
// knows its caller's verified identity.
class PeerService final : public MarvaneNetService {
 public:
  PeerService(PeerIdentity caller, std::shared_ptr<MarvaneNetEvents> events, Output& output)
      : caller_(std::move(caller)), events_(std::move(events)), output_(output) {}

  void hello(Bytes hello, DataReply reply) override {
    served("hello");
    const auto message = IPCMessage::decode<IPCMessage::Hello>(hello);
    if (!message) return reply(std::nullopt);
    reply(toBytes("role=" + message->role + " build=" + std::to_string(message->build) +
                  " caller=" + caller_.identifier + " " + caller_.team));
  }
  void policyWithReply(DataReply reply) override { answerNothing("policy", std::move(reply)); }
  void propose(Bytes, DataReply reply) override { answerNothing("propose", std::move(reply)); }
  void healthWithReply(DataReply reply) override { answerNothing("health", std::move(reply)); }
  void adoptRules(Bytes ruleBundle, std::function<void(std::int64_t)> reply) override {
    served("adoptRules");
    reply(static_cast<std::int64_t>(ruleBundle.size()));
  }
  void subscribeToBlocksWithReply(std::function<void(bool)> reply) override {
    served("subscribe");
    reply(true);
    events_->blocked(IPCMessage::encode(
        IPCMessage::BlockEvent{"adultList", true, platform::Date(1700000000), "x.test"}));
  }
  void setHeartbeat(Bytes, DataReply reply) override {
    answerNothing("setHeartbeat", std::move(reply));
  }
  void report(Bytes, DataReply reply) override { answerNothing("report", std::move(reply)); }
  void setDoors(Bytes, DataReply reply) override { answerNothing("setDoors", std::move(reply)); }
  void setResting(Bytes, DataReply reply) override {
    answerNothing("setResting", std::move(reply));
  }

 private:
  void served(const std::string& method) { output_.line("served " + method + " " + who(caller_)); }
  void answerNothing(const std::string& method, DataReply reply) {
    served(method);
    reply(std::nullopt);
  }

  const PeerIdentity caller_;
  const std::shared_ptr<MarvaneNetEvents> events_;
  Output& output_;
};

int serve(platform::xpc::SocketTransport& transport, const std::string& name,
          const std::string& requirement) {
  Output output;
  auto listener = transport.listen(name, requirement, kNetServiceFrameCap,
                                   [&output](const std::shared_ptr<Connection>& connection) {
                                     const auto caller = connection->peer();
                                     if (!caller) return false;
                                     output.line("accepted " + who(*caller));
                                     auto events = std::make_shared<NetEventsProxy>(connection);
                                     connection->setExportedInterface(exportedInterface(
                                         std::make_shared<PeerService>(*caller, events, output)));
                                     connection->resume();
                                     return true;
                                   });
  listener->resume();
  output.line("ready");
  // Serve until the test closes our input.
  for (std::string line; std::getline(std::cin, line);) {
  }
  listener->invalidate();
  transport.stop();
  output.line("stopped");
  return 0;
}

class Failed {
 public:
  explicit Failed(int status) : status(status) {}
  int status;
};

// Waits for the answer; writes the error or the time-out and ends the run
// with its status.
template <class T>
T await(platform::xpc::AwaitedReply<T>& answer, Output& output, const std::string& step) {
  auto outcome = answer.wait(kPatience);
  if (!outcome) {
    output.line("timeout " + step);
    throw Failed(4);
  }
  if (const auto* error = std::get_if<ConnectionError>(&*outcome)) {
    output.line("error " + std::string(platform::xpc::connectionErrorName(*error)));
    throw Failed(3);
  }
  return std::get<T>(std::move(*outcome));
}

class BlockSink final : public MarvaneNetEvents {
 public:
  void blocked(Bytes event) override { answer.onValue()(std::move(event)); }
  platform::xpc::AwaitedReply<Bytes> answer;
};

void makeCalls(const std::shared_ptr<Connection>& connection, BlockSink& sink, Output& output) {
  platform::xpc::AwaitedReply<std::optional<Bytes>> hello;
  NetServiceProxy(connection, hello.onError())
      .hello(IPCMessage::encode(IPCMessage::Hello{IPCVersion::current, "agent", 698}),
             hello.onValue());
  const auto helloReply = await(hello, output, "hello");
  // The connection is established: the service it reached was verified.
  if (const auto service = connection->peer()) {
    output.line("service " + service->identifier + " " + service->team);
  }
  output.line("hello " + (helloReply ? toString(*helloReply) : std::string("(none)")));

  platform::xpc::AwaitedReply<std::int64_t> rules;
  // Rule bundles are not JSON: any bytes travel.
  NetServiceProxy(connection, rules.onError())
      .adoptRules(Bytes{'M', 'V', 'R', 'B', 0, 0xff, 1}, rules.onValue());
  output.line("rules " + std::to_string(await(rules, output, "adoptRules")));

  platform::xpc::AwaitedReply<bool> subscribed;
  NetServiceProxy(connection, subscribed.onError())
      .subscribeToBlocksWithReply(subscribed.onValue());
  output.line(std::string("subscribed ") +
              (await(subscribed, output, "subscribe") ? "true" : "false"));

  const auto event =
      IPCMessage::decode<IPCMessage::BlockEvent>(await(sink.answer, output, "blocked"));
  output.line(event ? "blocked " + event->reason + " " + event->host.value_or("")
                    : std::string("blocked (undecodable)"));
}

int call(platform::xpc::SocketTransport& transport, const std::string& name,
         const std::string& requirement) {
  Output output;
  auto sink = std::make_shared<BlockSink>();
  auto connection = transport.connect(name, requirement, kNetServiceFrameCap);
  connection->setExportedInterface(
      exportedInterface(std::static_pointer_cast<MarvaneNetEvents>(sink)));
  connection->resume();
  int status = 0;
  try {
    makeCalls(connection, *sink, output);
  } catch (const Failed& failed) {
    status = failed.status;
  }
  connection->invalidate();
  transport.stop();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: " << argv[0] << " serve|call FOLDER TEAM_KEYS TEAM IDENTIFIER\n";
    return 2;
  }
  const std::string mode = argv[1];
  const auto keys = platform::json::decode<platform::codesign::TeamKeys>(toBytes(argv[3]));
  const auto requirement = PeerRequirement::string(argv[4], argv[5]);
  if (!keys || !requirement || (mode != "serve" && mode != "call")) {
    std::cerr << "bad arguments\n";
    return 2;
  }
  const IPCNames names(argv[4], std::string(IPCNames::kDirectPrefix));
  const std::string name = names.networkExtensionServicePrefix(IPCVersion::current.major);

  platform::codesign::CodeIdentityReader reader(*keys);
  platform::codesign::SealPeerVerifier verifier(reader);
  platform::xpc::SocketTransport transport(argv[2], verifier);
  return mode == "serve" ? serve(transport, name, *requirement)
                         : call(transport, name, *requirement);
}
