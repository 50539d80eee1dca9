/*
 * Exposes the updater to another process: opens a listener, vets the peer behind each new
 * connection and passes its calls on. start() derives the peer requirement from the team and gives
 * the listener the handler made by accept(); an admitted connection gets its own method table,
 * whose answers travel back through replyWith(). The table refers to the updater and the handler
 * to the service without owning them, so both must outlive the connections and the listener that
 * use them.
 */
#include "guardian/update/update_service.hpp"

#include "guardian/update/guardian_update.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "platform/log/log_argument.hpp"
#include "platform/session/caller_users.hpp"
#include "platform/xpc/data.hpp"

namespace MacUpdate {
namespace {

using platform::xpc::CallContext;
using platform::xpc::Json;
using platform::xpc::Reply;

DataReply replyWith(Reply reply) {
  return
      [reply = std::move(reply)](platform::Bytes bytes) { reply(platform::xpc::dataValue(bytes)); };
}

}  // namespace

platform::xpc::Interface updateInterface(Updater& updater) {
  platform::xpc::Interface methods;
  methods.emplace(UpdateServiceMethod::install,
                  [&updater](const CallContext&, const Json& argument, Reply reply) {
                    updater.install(platform::xpc::dataFrom(argument).value_or(platform::Bytes{}),
                                    replyWith(std::move(reply)));
                  });
  methods.emplace(UpdateServiceMethod::status,
                  [&updater](const CallContext&, const Json&, Reply reply) {
                    updater.status(replyWith(std::move(reply)));
                  });
  return methods;
}

UpdateService::UpdateService(Updater& updater, const platform::session::UserSessions& sessions,
                             platform::Logger log)
    : updater_(updater), sessions_(sessions), log_(std::move(log)) {}

bool UpdateService::start(const std::string& teamID, const Listen& listen) {
  const auto requirement =
      MacIPC::PeerRequirement::string(teamID, GuardianUpdate::applicationIdentifier);
  // Both are tested up front: the requirement is dereferenced below, and calling an empty Listen
  // would throw.
  if (!requirement || !listen) return false;
  try {
    listener_ =
        listen(GuardianUpdate::machService, *requirement, GuardianUpdate::frameCap, accept(teamID));
  } catch (const std::exception& error) {
    log_.error("update service not started: %{public}s", {platform::logPublic(error.what())});
    return false;
  }
  if (!listener_) return false;
  // Resumed only once listener_ holds it, so that stop() can reach a listener that is running.
  listener_->resume();
  return true;
}

void UpdateService::stop() {
  // Without a listener, as before start() or after a failed one, this does nothing.
  if (listener_) listener_->invalidate();
}

platform::xpc::AcceptHandler UpdateService::accept(std::string teamID) {
  return [this, teamID = std::move(teamID)](
             const std::shared_ptr<platform::xpc::Connection>& connection) {
    // The listener's requirement already admits only the main application; the same test
    // here means no request is ever taken from another peer, whatever the transport did.
    const auto peer = connection->peer();
    // A connection without a peer identity is refused like a foreign one. This test also has to
    // come first because the user check below reads peer->uid.
    if (!peer || peer->team != teamID ||
        peer->identifier != GuardianUpdate::applicationIdentifier) {
      return false;
    }
    if (!platform::session::admitsUser(platform::session::CallerUsers::rootOrSessionUser, peer->uid,
                                       sessions_)) {
      log_.notice("update: refused the application running as user %{public}d",
                  {platform::logPublic(static_cast<std::int64_t>(peer->uid))});
      return false;
    }
    // The methods are set before resume(), so the first request already finds them.
    connection->setExportedInterface(updateInterface(updater_));
    connection->resume();
    return true;
  };
}

}  // namespace MacUpdate
