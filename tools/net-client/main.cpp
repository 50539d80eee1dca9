// marvane-net-client: a small client of the network extension's service, and of the guardian's
// update service, for tests and local demonstrations. It plays whichever program its bundle's
// seal says it is (the main application, the agent, a browser): the service decides what it may
// do from that verified identity alone. It is not part of the product.
//
//   marvane-net-client [--root DIR] --team-keys FILE --team TEAM [--service NAME]
//                      [--wait SECONDS] COMMAND [ARGS]
//
//   hello [ROLE]            greets the extension (as "app" by default); prints its answer
//   policy                  prints the enforced policy's client copy
//   health                  prints the protection health
//   propose OP FILE [PROOF] proposes the policy in FILE ("-": standard input) under the
//                           operation OP, with a lock proof when given; prints the decision
//   subscribe COUNT         subscribes to block events; prints "subscribed true|false", then
//                           each event as a line of JSON until COUNT have come
//   update-status           asks the guardian's update service for its status; prints it
//   update-install BUILD    asks the guardian's update service to install; prints its reply
//   key-confirm             asks the guardian's key service to confirm a key with an empty
//                           request (it answers that nothing is pending); prints its reply
//   dns PORT NAME...        asks 127.0.0.1:PORT for each NAME's A record over UDP, one after
//                           another; prints each answer's code (NOERROR, NXDOMAIN, ...) on a
//                           line. Needs no service.
//
// --root DIR         the system root the services folder lies under ("/")
// --team-keys FILE   the pinned team keys, JSON: {"TEAM": ["<Base64 key>", ...]}
// --team TEAM        the team the extension must be sealed by
// --service NAME     the extension's service name; by default the one the extension recorded
// --wait SECONDS     how long to wait for each answer (20)
//
// Exit status: 0 answered, 2 bad arguments, 3 connection failed, 4 no answer in time,
// 5 the call was refused (answered with no value).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "guardian/update/guardian_update.hpp"
#include "guardian/update/update_service.hpp"
#include "lib/ipc/guardian_key.hpp"
#include "lib/ipc/guardian_service.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/core/bytes.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/json/json.hpp"
#include "platform/paths/paths.hpp"
#include "platform/program/program.hpp"
#include "platform/xpc/awaited_reply.hpp"
#include "platform/xpc/data.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace {

namespace fs = std::filesystem;
using MacIPC::IPCMessage::encode;
using platform::Bytes;
using platform::toBytes;
using platform::toString;
using platform::program::Exit;
using platform::xpc::ConnectionError;

constexpr const char* kUsage =
    "usage: marvane-net-client [--root DIR] --team-keys FILE --team TEAM [--service NAME]\n"
    "                          [--wait SECONDS] COMMAND [ARGS]\n"
    "commands: hello [ROLE] | policy | health | propose OP FILE [PROOF] | subscribe COUNT |\n"
    "          update-status | update-install BUILD | dns PORT NAME...\n";

struct Options {
  fs::path root = "/";
  std::optional<fs::path> teamKeys;
  std::string team;
  std::optional<std::string> service;
  std::chrono::milliseconds wait{20000};
  std::vector<std::string> command;
};

// ---- dns ----------------------------------------------------------------------------------------

std::string rcodeWord(int code) {
  static constexpr std::array<const char*, 6> words{"NOERROR",  "FORMERR", "SERVFAIL",
                                                    "NXDOMAIN", "NOTIMP",  "REFUSED"};
  return code < static_cast<int>(words.size()) ? words[static_cast<std::size_t>(code)]
                                               : "RCODE" + std::to_string(code);
}

// One A query for `name` over UDP to 127.0.0.1:port; the answer's code.
std::string askDNS(const std::string& name, std::uint16_t port, std::chrono::milliseconds wait) {
  Bytes query{0x4d, 0x56, 0x01, 0x00, 0, 1, 0, 0, 0, 0, 0, 0};
  std::size_t start = 0;
  while (start <= name.size()) {
    const auto dot = name.find('.', start);
    const auto end = dot == std::string::npos ? name.size() : dot;
    const auto length = end - start;
    if (length == 0 || length > 63) throw Exit{2, "not a host name: " + name};
    query.push_back(static_cast<std::uint8_t>(length));
    query.insert(query.end(), name.begin() + static_cast<std::ptrdiff_t>(start),
                 name.begin() + static_cast<std::ptrdiff_t>(end));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  query.insert(query.end(), {0, 0, 1, 0, 1});

  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw Exit{3, "no socket"};
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::array<std::uint8_t, 4096> answer{};
  ssize_t got = -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
      ::send(fd, query.data(), query.size(), 0) == static_cast<ssize_t>(query.size())) {
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(wait.count())) == 1) {
      got = ::recv(fd, answer.data(), answer.size(), 0);
    }
  }
  ::close(fd);
  if (got < 12 || answer[0] != query[0] || answer[1] != query[1]) throw Exit{4, "no DNS answer"};
  return rcodeWord(answer[3] & 0x0f);
}

// ---- the service --------------------------------------------------------------------------------

// Waits for the answer to a call; a time-out or a connection error ends the run.
template <class T>
T await(platform::xpc::AwaitedReply<T>& answer, std::chrono::milliseconds patience,
        const std::string& step) {
  auto outcome = answer.wait(patience);
  if (!outcome) throw Exit{4, "no answer to " + step};
  if (const auto* error = std::get_if<ConnectionError>(&*outcome)) {
    throw Exit{3, step + ": " + std::string(platform::xpc::connectionErrorName(*error))};
  }
  return std::get<T>(std::move(*outcome));
}

// Block events as they come, for the main thread.
class BlockEvents final : public MacIPC::MarvaneNetEvents {
 public:
  void blocked(Bytes event) override {
    std::lock_guard lock(mutex_);
    events_.push_back(toString(event));
    changed_.notify_all();
  }
  // The next event, or nothing once `patience` has passed without one.
  std::optional<std::string> next(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, patience, [&] { return taken_ < events_.size(); })) {
      return std::nullopt;
    }
    return events_[taken_++];
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::size_t taken_ = 0;
};

// The file's bytes; a file that cannot be read fails the command.
Bytes readWholeFile(const std::string& file) {
  auto bytes = platform::fs::readFile(file, platform::fs::ReadRequirements{});
  if (!bytes) throw std::move(bytes).error();
  return std::move(bytes).value();
}

Bytes readInput(const std::string& file) {
  if (file == "-") {
    const std::string text{std::istreambuf_iterator<char>(std::cin), {}};
    return toBytes(text);
  }
  return readWholeFile(file);
}

std::string serviceName(const Options& options) {
  if (options.service) return *options.service;
  const platform::Paths paths(options.root);
  auto read = platform::fs::readFileIfPresent(MacIPC::NetServiceName::recordedFile(paths),
                                              platform::fs::ReadRequirements{});
  if (!read) throw std::move(read).error();
  const auto& recorded = *read;
  if (!recorded || recorded->empty()) throw Exit{3, "the extension recorded no service name"};
  return toString(*recorded);
}

// Prints a reply's data; a call answered with no value was refused.
int printData(const std::optional<Bytes>& data) {
  if (!data) {
    std::cout << "refused" << std::endl;
    return 5;
  }
  std::cout << toString(*data) << std::endl;
  return 0;
}

// Ends the connection and stops the transport on every way out of a call, an Exit thrown
// on the way included.
struct CallEnd {
  platform::xpc::Connection& connection;
  platform::xpc::SocketTransport& transport;
  ~CallEnd() {
    connection.invalidate();
    transport.stop();
  }
};

platform::codesign::TeamKeys teamKeys(const Options& options) {
  if (!options.teamKeys || options.team.empty()) throw Exit{2, "--team-keys and --team are needed"};
  auto keys =
      platform::json::decode<platform::codesign::TeamKeys>(readWholeFile(*options.teamKeys));
  if (!keys) throw Exit{2, "the team keys are not valid JSON team keys"};
  return std::move(*keys);
}

// The guardian's update and key services, which admit only the main application of the team
// and are themselves that application's program.
int callGuardianService(const Options& options) {
  const auto keys = teamKeys(options);
  const auto requirement = MacIPC::PeerRequirement::string(
      options.team, std::string(MacUpdate::GuardianUpdate::applicationIdentifier));
  if (!requirement) throw Exit{2, "not a team: " + options.team};
  platform::codesign::CodeIdentityReader reader(keys);
  platform::codesign::SealPeerVerifier verifier(reader);
  platform::xpc::SocketTransport transport(platform::Paths(options.root).servicesFolder(),
                                           verifier);
  const bool key = options.command[0].starts_with("key-");
  auto connection = key ? transport.connect(std::string(MacIPC::GuardianKey::machService),
                                            *requirement, MacIPC::GuardianKey::frameCap)
                        : transport.connect(std::string(MacUpdate::GuardianUpdate::machService),
                                            *requirement, MacUpdate::GuardianUpdate::frameCap);
  connection->resume();
  const CallEnd end{*connection, transport};

  const auto& command = options.command;
  std::string method;
  platform::xpc::Json argument;
  if (command[0] == "update-status" && command.size() == 1) {
    method = MacUpdate::UpdateServiceMethod::status;
  } else if (command[0] == "update-install" && command.size() == 2) {
    method = MacUpdate::UpdateServiceMethod::install;
    argument = platform::xpc::dataValue(
        encode(MacUpdate::GuardianUpdate::InstallRequest{.build = std::stoll(command[1])}));
  } else if (command[0] == "key-confirm" && command.size() == 1) {
    method = MacIPC::GuardianServiceMethod::confirmKey;
    argument = platform::xpc::dataValue(Bytes{});
  } else {
    throw Exit{2, "wrong arguments"};
  }
  platform::xpc::AwaitedReply<std::optional<Bytes>> answer;
  connection->call(
      method, argument,
      [reply = answer.onValue(),
       onError = answer.onError()](std::optional<platform::xpc::Json> value) {
        if (!value) return reply(std::nullopt);
        auto data = platform::xpc::dataFrom(*value);
        if (!data) return onError(ConnectionError::malformedReply);
        reply(std::move(*data));
      },
      answer.onError());
  return printData(await(answer, options.wait, command[0]));
}

int callService(const Options& options) {
  const auto keys = teamKeys(options);
  const MacIPC::IPCNames names(options.team, std::string(MacIPC::IPCNames::kDirectPrefix));
  const auto requirement =
      MacIPC::PeerRequirement::string(options.team, names.identifier(MacIPC::IPCNames::Role::net));
  if (!requirement) throw Exit{2, "not a team: " + options.team};

  platform::codesign::CodeIdentityReader reader(keys);
  platform::codesign::SealPeerVerifier verifier(reader);
  platform::xpc::SocketTransport transport(platform::Paths(options.root).servicesFolder(),
                                           verifier);
  auto events = std::make_shared<BlockEvents>();
  auto connection =
      transport.connect(serviceName(options), *requirement, MacIPC::kNetServiceFrameCap);
  connection->setExportedInterface(
      MacIPC::exportedInterface(std::static_pointer_cast<MacIPC::MarvaneNetEvents>(events)));
  connection->resume();
  const CallEnd end{*connection, transport};

  const auto& command = options.command;
  const auto& verb = command[0];
  auto arguments = [&](std::size_t least, std::size_t most) {
    if (command.size() < least + 1 || command.size() > most + 1) throw Exit{2, "wrong arguments"};
  };
  int status = 0;
  if (verb == "hello") {
    arguments(0, 1);
    const std::string role = command.size() > 1 ? command[1] : "app";
    platform::xpc::AwaitedReply<std::optional<Bytes>> answer;
    MacIPC::NetServiceProxy(connection, answer.onError())
        .hello(encode(MacIPC::IPCMessage::Hello{MacIPC::IPCVersion::current, role, 1}),
               answer.onValue());
    status = printData(await(answer, options.wait, verb));
  } else if (verb == "policy" || verb == "health") {
    arguments(0, 0);
    platform::xpc::AwaitedReply<std::optional<Bytes>> answer;
    MacIPC::NetServiceProxy proxy(connection, answer.onError());
    if (verb == "policy") {
      proxy.policyWithReply(answer.onValue());
    } else {
      proxy.healthWithReply(answer.onValue());
    }
    status = printData(await(answer, options.wait, verb));
  } else if (verb == "propose") {
    arguments(2, 3);
    MacIPC::IPCMessage::Proposal proposal;
    proposal.op = command[1];
    proposal.policy = readInput(command[2]);
    if (command.size() > 3) proposal.proof = command[3];
    platform::xpc::AwaitedReply<std::optional<Bytes>> answer;
    MacIPC::NetServiceProxy(connection, answer.onError())
        .propose(encode(proposal), answer.onValue());
    status = printData(await(answer, options.wait, verb));
  } else if (verb == "subscribe") {
    arguments(1, 1);
    const auto count = std::stoul(command[1]);
    platform::xpc::AwaitedReply<bool> answer;
    MacIPC::NetServiceProxy(connection, answer.onError())
        .subscribeToBlocksWithReply(answer.onValue());
    const bool subscribed = await(answer, options.wait, verb);
    std::cout << "subscribed " << (subscribed ? "true" : "false") << std::endl;
    if (!subscribed) status = 5;
    for (unsigned long seen = 0; subscribed && seen < count; ++seen) {
      const auto event = events->next(options.wait);
      if (!event) throw Exit{4, "no block event"};
      std::cout << *event << std::endl;
    }
  } else {
    throw Exit{2, "unknown command " + verb};
  }
  return status;
}

int run(const Options& options) {
  const auto& command = options.command;
  if (command.empty()) throw Exit{2, "no command"};
  if (command[0] == "dns") {
    if (command.size() < 3) throw Exit{2, "dns PORT NAME..."};
    const auto port = std::stoul(command[1]);
    if (port == 0 || port > 65535) throw Exit{2, "not a port: " + command[1]};
    for (std::size_t at = 2; at < command.size(); ++at) {
      std::cout << askDNS(command[at], static_cast<std::uint16_t>(port), options.wait) << std::endl;
    }
    return 0;
  }
  if (command[0].starts_with("update-") || command[0].starts_with("key-")) {
    return callGuardianService(options);
  }
  return callService(options);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever fails in a call is said with the usage, as a misuse is. Sealed, it plays a program
  // of ours (the main application ...), and keeps out of reach as they do.
  platform::program::Program program(
      "marvane-net-client",
      {.dumpable = false, .usage = kUsage, .failureStatus = platform::program::kUsage});
  Options options;
  program.option("--root", "DIR", [&](const std::string& value) { options.root = value; })
      .option("--team-keys", "FILE", [&](const std::string& value) { options.teamKeys = value; })
      .option("--team", "TEAM", [&](const std::string& value) { options.team = value; })
      .option("--service", "NAME", [&](const std::string& value) { options.service = value; })
      .option("--wait", "SECONDS",
              [&](const std::string& value) {
                const double seconds = std::stod(value);
                if (!(seconds > 0 && seconds < 3600)) throw Exit{2, "--wait: 0 to 3600 seconds"};
                options.wait = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
              })
      .rest("COMMAND [ARGS]",
            [&](std::vector<std::string> words) { options.command = std::move(words); });
  return program.run(argc, argv, [&] { return run(options); });
}
