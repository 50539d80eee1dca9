#pragma once

// The update service on the service transport: one listener on
// "in.corvella.marvane.mac.guardian.update" that admits only the main application of the
// guardian's own team, and two methods, each one byte string in (the request's JSON, as
// Base64 text on the wire) and one byte string back.
//
// Who may connect: the main application, sealed by the guardian's team, with no code but its
// own bundle's and the system's running in it (the seal verifier's checks), running as root or
// as a person with a session on this machine (logind); never as a system account such as
// nobody.
//
//   UpdateService service(updater, sessions, log);
//   service.start(teamID, [&](auto name, auto requirement, auto cap, auto accept) {
//     return transport.listen(name, std::move(requirement), cap, std::move(accept));
//   });

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "guardian/update/updater.hpp"
#include "platform/log/logger.hpp"
#include "platform/session/user_sessions.hpp"
#include "platform/xpc/connection.hpp"

namespace MacUpdate {

namespace UpdateServiceMethod {
inline constexpr std::string_view install = "install:reply:";
inline constexpr std::string_view status = "status:reply:";
}  // namespace UpdateServiceMethod

using Listen = std::function<std::shared_ptr<platform::xpc::Listener>(
    std::string_view serviceName, std::string requirement, platform::xpc::FrameCap cap,
    platform::xpc::AcceptHandler accept)>;

// The methods of the exported interface. A request that is not Base64 text reaches the
// updater as empty bytes, which no request decodes from.
platform::xpc::Interface updateInterface(Updater& updater);

class UpdateService {
 public:
  // The sessions are borrowed and must outlive the service.
  UpdateService(Updater& updater, const platform::session::UserSessions& sessions,
                platform::Logger log);

  // Listens with the requirement of the main application of `teamID` and the service's frame
  // cap (GuardianUpdate::frameCap). False (nothing
  // offered) when the team is empty or the listener cannot be made.
  bool start(const std::string& teamID, const Listen& listen);
  void stop();

  // Admits a verified peer that is the main application of the team, running as root or as a
  // person with a session; closes any other.
  platform::xpc::AcceptHandler accept(std::string teamID);

 private:
  Updater& updater_;
  const platform::session::UserSessions& sessions_;
  platform::Logger log_;
  std::shared_ptr<platform::xpc::Listener> listener_;
};

}  // namespace MacUpdate
