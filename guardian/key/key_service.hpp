#pragma once

// The administrator-key service the guardian offers the main application:
// one listener on the key service's name that admits only the main
// application of the guardian's own team, and five entry points that
// decode a request, run its flow and answer exactly once with JSON.
//
// Who may connect: the main application, sealed by the guardian's team,
// with no code but its own bundle's and the system's running in it (the
// seal verifier's checks), running as root or as a person with a session on
// this machine (logind); never as a system account such as nobody.
//
// make, confirm, abandon and planted access run one at a time on the key
// queue; leave runs on the guardian's main queue through the leave flow
// passed in. Each connection gets a session bound to its verified caller, so
// a make request can only name the caller's own account.
//
//   KeyService service(maker, directory, {.queue = keyQueue, .main = mainQueue}, leave, sessions,
//                      log);
//   service.start(teamID, [&](auto name, auto requirement, auto cap, auto accept) {
//     return transport.listen(name, std::move(requirement), cap, std::move(accept));
//   });

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "guardian/key/account_directory.hpp"
#include "guardian/key/key_maker.hpp"
#include "lib/ipc/guardian_key.hpp"
#include "lib/ipc/guardian_service.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"
#include "platform/session/user_sessions.hpp"
#include "platform/xpc/connection.hpp"

namespace MacKey {

// The guardian's leave flow: decides whether the machine may be left and,
// when it may, removes what the guardian installed. Runs on the main queue.
using LeaveFlow = std::function<MacIPC::GuardianKey::LeaveReply()>;

// Vends a service: (name, requirement, the service's frame cap, accept
// handler) to a listener, or nothing / an exception when it cannot.
using Listen = std::function<std::shared_ptr<platform::xpc::Listener>(
    std::string_view serviceName, std::string requirement, platform::xpc::FrameCap cap,
    platform::xpc::AcceptHandler accept)>;

// Whether start() keeps the process out of core dumps (tests leave theirs).
enum class CoreDumps : bool { keepOut, leave };

struct KeyQueues {
  platform::Executor& queue;  // the key service's serial queue
  platform::Executor& main;   // the guardian's main queue
};

class KeyService {
 public:
  // The identifier of the one program admitted: the main application.
  static constexpr std::string_view applicationIdentifier = "in.corvella.marvane.mac";

  // The sessions are borrowed and must outlive the service.
  KeyService(KeyMaker& maker, AccountDirectory& directory, KeyQueues queues, LeaveFlow leave,
             const platform::session::UserSessions& sessions, platform::Logger log);

  // Keeps the process out of core dumps (platform/program/core_dumps.hpp), so
  // the passwords it holds never reach a core file, then listens with the
  // requirement of the main application of `teamID` and the service's frame
  // cap. False (and nothing offered) when the team is empty or the listener
  // cannot be made.
  bool start(const std::string& teamID, const Listen& listen,
             CoreDumps coreDumps = CoreDumps::keepOut);

  // The accept handler: admits a verified peer that is the main application
  // of the team, running as root or as a person with a session, and exports
  // a session bound to it; closes any other.
  platform::xpc::AcceptHandler accept(std::string teamID);

  // The entry points for a verified caller. Each returns at once and
  // answers once, from the queue its work runs on.
  void makeKey(const Caller& caller, platform::crypto::SecretBytes request, MacIPC::KeyReply reply);
  void confirmKey(platform::Bytes request, MacIPC::KeyReply reply);
  void abandonKey(platform::Bytes request, MacIPC::KeyReply reply);
  void leave(MacIPC::KeyReply reply);
  void plantedAccess(platform::Bytes request, MacIPC::KeyReply reply);

  // The administrators other than root who cannot sign in, sorted.
  std::vector<std::string> inertAdmins();

 private:
  KeyMaker& maker_;
  AccountDirectory& directory_;
  KeyQueues queues_;
  LeaveFlow leave_;
  const platform::session::UserSessions& sessions_;
  platform::Logger log_;
  std::shared_ptr<platform::xpc::Listener> listener_;
};

}  // namespace MacKey
