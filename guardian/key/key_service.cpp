#include "guardian/key/key_service.hpp"

#include <algorithm>

#include "lib/ipc/ipc_message.hpp"
#include "lib/ipc/peer_requirement.hpp"
#include "platform/program/core_dumps.hpp"
#include "platform/session/caller_users.hpp"

namespace MacKey {
namespace {

namespace GK = MacIPC::GuardianKey;
using platform::Bytes;
using platform::logPublic;
using platform::crypto::SecretBytes;

template <class T>
void answer(const MacIPC::KeyReply& reply, const T& value) {
  reply(MacIPC::IPCMessage::encode(value));
}

GK::ConfirmReply nothingPending() {
  GK::ConfirmReply reply;
  reply.step = "nothing_pending";
  return reply;
}

// A session of one connection: the service's entry points with the caller
// the connection verified.
class Session final : public MacIPC::MarvaneGuardianService {
 public:
  Session(KeyService& service, Caller caller) : service_(service), caller_(caller) {}
  void makeKey(SecretBytes request, MacIPC::KeyReply reply) override {
    service_.makeKey(caller_, std::move(request), std::move(reply));
  }
  void confirmKey(Bytes request, MacIPC::KeyReply reply) override {
    service_.confirmKey(std::move(request), std::move(reply));
  }
  void abandonKey(Bytes request, MacIPC::KeyReply reply) override {
    service_.abandonKey(std::move(request), std::move(reply));
  }
  void leave(Bytes, MacIPC::KeyReply reply) override { service_.leave(std::move(reply)); }
  void plantedAccess(Bytes request, MacIPC::KeyReply reply) override {
    service_.plantedAccess(std::move(request), std::move(reply));
  }

 private:
  KeyService& service_;
  Caller caller_;
};

}  // namespace

KeyService::KeyService(KeyMaker& maker, AccountDirectory& directory, KeyQueues queues,
                       LeaveFlow leave, const platform::session::UserSessions& sessions,
                       platform::Logger log)
    : maker_(maker),
      directory_(directory),
      queues_(queues),
      leave_(std::move(leave)),
      sessions_(sessions),
      log_(std::move(log)) {}

bool KeyService::start(const std::string& teamID, const Listen& listen, CoreDumps coreDumps) {
  const auto requirement = MacIPC::PeerRequirement::string(teamID, applicationIdentifier);
  if (!requirement || !listen) return false;
  if (coreDumps == CoreDumps::keepOut) platform::program::keepOutOfCoreDumps();
  try {
    listener_ = listen(GK::machService, *requirement, GK::frameCap, accept(teamID));
  } catch (const std::exception& error) {
    log_.error("key service not started: %{public}s", {logPublic(error.what())});
    return false;
  }
  if (!listener_) return false;
  listener_->resume();
  return true;
}

platform::xpc::AcceptHandler KeyService::accept(std::string teamID) {
  return [this, teamID = std::move(teamID)](
             const std::shared_ptr<platform::xpc::Connection>& connection) {
    // The listener's requirement already admits only the main application;
    // the same test here means no request is ever decoded for any other
    // peer, whatever the transport did.
    const auto peer = connection->peer();
    if (!peer || peer->team != teamID || peer->identifier != applicationIdentifier) {
      return false;
    }
    if (!platform::session::admitsUser(platform::session::CallerUsers::rootOrSessionUser, peer->uid,
                                       sessions_)) {
      log_.notice("key: refused the application running as user %{public}d",
                  {logPublic(static_cast<std::int64_t>(peer->uid))});
      return false;
    }
    auto session = std::make_shared<Session>(*this, Caller{static_cast<std::int64_t>(peer->uid)});
    connection->setExportedInterface(MacIPC::exportedInterface(std::move(session)));
    connection->resume();
    return true;
  };
}

void KeyService::makeKey(const Caller& caller, SecretBytes request, MacIPC::KeyReply reply) {
  auto held = std::make_shared<SecretBytes>(std::move(request));
  queues_.queue.post([this, caller, held, reply = std::move(reply)] {
    auto decoded = GK::decodeMakeRequest(held->view());
    held->wipe();
    if (!decoded || !isSafeShortName(decoded->me)) {
      answer(reply, GK::MakeReply::undecodableRequest());
      return;
    }
    maker_.dropStalePending();
    GK::MakeReply result;
    if (maker_.pending()) {
      result.outcome = GK::MakeReply::Outcome::busy;
    } else {
      result = maker_.makeKeyAccount(caller, *decoded);
    }
    decoded->myPassword.wipe();
    answer(reply, result);
  });
}

void KeyService::confirmKey(Bytes request, MacIPC::KeyReply reply) {
  queues_.queue.post([this, request = std::move(request), reply = std::move(reply)] {
    const auto decoded = MacIPC::IPCMessage::decode<GK::ConfirmRequest>(request);
    if (!decoded || !isSafeShortName(decoded->account)) {
      answer(reply, nothingPending());
      return;
    }
    answer(reply, maker_.confirmKeyAccount(*decoded));
  });
}

void KeyService::abandonKey(Bytes request, MacIPC::KeyReply reply) {
  queues_.queue.post([this, request = std::move(request), reply = std::move(reply)] {
    const auto decoded = MacIPC::IPCMessage::decode<GK::AbandonRequest>(request);
    const auto& pending = maker_.pending();
    if (!decoded || !pending || pending->account != decoded->account) {
      // Said plainly, so an abandon that did nothing never reads as done.
      answer(reply, nothingPending());
      return;
    }
    GK::ConfirmReply result;
    result.leftAccount = maker_.abandonPending();
    answer(reply, result);
  });
}

void KeyService::leave(MacIPC::KeyReply reply) {
  queues_.main.post(
      [this, reply = std::move(reply)] { answer(reply, leave_ ? leave_() : GK::LeaveReply{}); });
}

void KeyService::plantedAccess(Bytes request, MacIPC::KeyReply reply) {
  queues_.queue.post([this, request = std::move(request), reply = std::move(reply)] {
    const auto decoded = MacIPC::IPCMessage::decode<GK::PlantedRequest>(request);
    if (!decoded || !isSafeShortName(decoded->me) || !isSafeShortName(decoded->keyAccount)) {
      answer(reply, GK::PlantedReply::undecodableRequest());
      return;
    }
    GK::PlantedReply result;
    const auto found = directory_.planted(decoded->me, decoded->keyAccount);
    for (auto access : found) result.found.emplace_back(platform::rawValue(access));
    if (!found.empty()) {
      log_.notice("key: admin rights another way: %{public}s", {logPublic(joinedWords(found))});
    }
    result.inertAdmins = inertAdmins();
    answer(reply, result);
  });
}

std::vector<std::string> KeyService::inertAdmins() {
  std::vector<std::string> inert;
  for (const auto& name : directory_.admins()) {
    if (name != "root" && directory_.cannotSignIn(name)) inert.push_back(name);
  }
  std::sort(inert.begin(), inert.end());
  return inert;
}

}  // namespace MacKey
