#include "guardian/key/key_maker.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "guardian/key/key_envelope.hpp"
#include "guardian/key/key_making.hpp"
#include "lib/ipc/ipc_message.hpp"
#include "platform/crypto/random.hpp"

namespace MacKey {
namespace {

using MacIPC::GuardianKey::ConfirmReply;
using MacIPC::GuardianKey::ConfirmRequest;
using MacIPC::GuardianKey::MakeReply;
using MacIPC::GuardianKey::MakeRequest;
using platform::logPrivate;
using platform::logPublic;
using platform::crypto::SecretBytes;

constexpr std::string_view kSealKind = "mac_admin";
constexpr int kCandidates = 20;

MakeReply failedAt(std::string step, std::optional<std::string> left = std::nullopt) {
  MakeReply reply;
  reply.outcome = MakeReply::Outcome::failed;
  reply.step = std::move(step);
  reply.leftAccount = std::move(left);
  return reply;
}

std::string candidate(int n) {
  std::string name(KeyMaking::shortName);
  if (n > 1) name += std::to_string(n);
  return name;
}

}  // namespace

KeyMaker::KeyMaker(AccountDirectory& directory, platform::Executor& queue,
                   const platform::Clock& clock, platform::Logger log, KeySealKeys sealKeys,
                   KeyMakerOptions options)
    : directory_(directory),
      queue_(queue),
      clock_(clock),
      log_(std::move(log)),
      sealKeys_(std::move(sealKeys)),
      options_(std::move(options)) {
  if (!options_.random) options_.random = platform::crypto::randomSecret;
  if (!options_.sleep) {
    options_.sleep = [](double seconds) {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
  }
}

KeyMaker::~KeyMaker() {
  expiry_.cancel();
  if (pending_) pending_->myPassword.wipe();
}

void KeyMaker::clearPending() {
  if (!pending_) return;
  pending_->myPassword.wipe();
  pending_.reset();
  expiry_.cancel();
}

void KeyMaker::dropStalePending() {
  if (!pending_) return;
  if (clock_.continuousSeconds() - pending_->startedContinuous <= options_.pendingLifetimeSeconds) {
    return;
  }
  log_.notice("key: a setup left for 15 minutes; abandoned");
  abandonPending();
}

void KeyMaker::armExpiry() {
  const auto generation = ++generation_;
  expiry_ = queue_.schedule(options_.pendingLifetimeSeconds + 1, [this, generation] {
    if (!pending_ || generation != generation_) return;
    log_.notice("key: a setup left for 15 minutes; abandoned");
    abandonPending();
  });
}

bool KeyMaker::passwordOpens(const std::string& me, const SecretBytes& password) {
  // A wrong password makes the next try wait, longer each time, so the
  // service cannot be used to guess the everyday password quickly.
  const double wait = nextTryAt_ - clock_.continuousSeconds();
  if (wrongPasswords_ > 0 && wait > 0) options_.sleep(wait);
  if (directory_.verifyPassword(me, password)) {
    wrongPasswords_ = 0;
    return true;
  }
  ++wrongPasswords_;
  const double delay =
      std::min(options_.longestWrongPasswordDelay,
               options_.firstWrongPasswordDelay * std::pow(2.0, std::min(wrongPasswords_ - 1, 30)));
  nextTryAt_ = clock_.continuousSeconds() + delay;
  return false;
}

std::optional<MakeReply> KeyMaker::checkEverydayAccount(const Caller& caller,
                                                        const MakeRequest& request,
                                                        std::optional<std::string>& myFullName) {
  const auto record = directory_.record(request.me);
  if (!record) return failedAt("me");
  if (record->uid != caller.uid || caller.uid <= 0) {
    log_.error("key: the request names an account that is not the caller's (%{private}s)",
               {logPrivate(request.me)});
    return failedAt("me");
  }
  if (!passwordOpens(request.me, request.myPassword)) {
    log_.notice("key: the everyday account's password didn't open it; nothing made");
    MakeReply reply;
    reply.outcome = MakeReply::Outcome::wrongPassword;
    return reply;
  }
  const auto found = directory_.planted(request.me, KeyMaking::shortName);
  if (!found.empty()) {
    log_.error("key: admin rights another way (%{public}s); nothing made",
               {logPublic(joinedWords(found))});
    return failedAt("planted");
  }
  if (directory_.isAdmin(request.me) != true) return failedAt("not_admin");
  myFullName = record->fullName;
  return std::nullopt;
}

std::optional<std::string> KeyMaker::pickName(const MakeRequest& request,
                                              const std::optional<std::string>& myFullName) {
  std::map<std::string, std::string> taken;
  for (int n = 1; n <= kCandidates; ++n) {
    const auto name = candidate(n);
    if (const auto record = directory_.record(name)) taken[name] = record->fullName.value_or("");
  }
  const auto inUse = directory_.fullNamesInUse();
  auto pick = KeyMaking::names(taken, inUse).shortName;
  while (taken.contains(pick)) {
    if (!takeAway(pick, request.me, myFullName, request.myPassword)) break;
    taken[pick] = "left";
    const auto again = KeyMaking::names(taken, inUse).shortName;
    if (again == pick || taken.size() > 19) return std::nullopt;
    pick = again;
  }
  return pick;
}

std::optional<std::string> KeyMaker::checkKeyAccount(const std::string& name,
                                                     const SecretBytes& password) {
  if (!directory_.record(name)) return "not_made";
  if (directory_.isAdmin(name) != true) return "not_admin";
  if (directory_.secureTokenOn(name) != true) return "no_secure_token";
  if (!directory_.verifyPassword(name, password)) return "password";
  return std::nullopt;
}

MakeReply KeyMaker::makeKeyAccount(const Caller& caller, const MakeRequest& request) {
  std::optional<std::string> myFullName;
  if (auto refused = checkEverydayAccount(caller, request, myFullName)) return *refused;
  const auto pick = pickName(request, myFullName);
  if (!pick) return failedAt("old_key");

  SecretBytes password;
  try {
    auto random = options_.random(KeyMaking::randomBytesNeeded);
    password = KeyMaking::password(random.view());
  } catch (const std::exception&) {
    return failedAt("random");
  }
  if (password.empty()) return failedAt("random");

  const TerminalPasswords both{request.me, myFullName, *pick, &request.myPassword, &password};
  const int added = directory_.makeAdminAccount(*pick, KeyMaking::fullNameFor(*pick), both);
  int token = -1;
  if (directory_.record(*pick)) {
    madeThisRun_.insert(*pick);
    token = directory_.turnSecureTokenOn(*pick, both);
  }
  log_.notice("key: make account %{public}s ended %{public}d, secure token %{public}d",
              {logPublic(*pick), logPublic(added), logPublic(token)});

  if (const auto reason = checkKeyAccount(*pick, password)) {
    log_.error("key: Marvane Key failed its check (%{public}s); taking it away",
               {logPublic(*reason)});
    std::optional<std::string> left;
    if (directory_.record(*pick))
      left = takeAway(*pick, request.me, myFullName, request.myPassword);
    return failedAt(*reason, left);
  }
  return sealAndWait(*pick, password, request, myFullName);
}

MakeReply KeyMaker::sealAndWait(const std::string& pick, const SecretBytes& password,
                                const MakeRequest& request,
                                const std::optional<std::string>& myFullName) {
  const auto key = sealKeys_.current();
  if (!key) {
    log_.notice("key: no sealing key pinned in this build; Marvane Key taken away again");
    MakeReply reply;
    reply.outcome = MakeReply::Outcome::sealingOff;
    reply.leftAccount = takeAway(pick, request.me, myFullName, request.myPassword);
    return reply;
  }
  KeyEnvelope envelope;
  try {
    envelope = KeyEnvelope::seal(password, key->x25519, key->keyID, request.account, request.device,
                                 kSealKind);
  } catch (const std::exception&) {
    return failedAt("seal", takeAway(pick, request.me, myFullName, request.myPassword));
  }
  pending_ =
      Pending{pick,         envelope.digest(),         request.me, request.myPassword.clone(),
              clock_.now(), clock_.continuousSeconds()};
  armExpiry();
  log_.notice("key: Marvane Key made and sealed (%{public}s); waiting for the server",
              {logPublic(pick)});
  MakeReply reply;
  reply.outcome = MakeReply::Outcome::made;
  reply.account = pick;
  reply.envelope = MacIPC::IPCMessage::encode(envelope);
  return reply;
}

ConfirmReply KeyMaker::confirmKeyAccount(const ConfirmRequest& request) {
  ConfirmReply reply;
  if (!pending_ || pending_->account != request.account) {
    reply.step = "nothing_pending";
    return reply;
  }
  if (pending_->digest != request.digest) {
    log_.fault("key: the server's digest isn't this envelope's; not demoting");
    reply.step = "digest";
    reply.leftAccount = abandonPending();
    return reply;
  }
  const std::string me = pending_->me;
  const auto found = directory_.planted(me, pending_->account);
  if (!found.empty()) {
    log_.error("key: admin rights another way appeared (%{public}s); not demoting",
               {logPublic(joinedWords(found))});
    reply.step = "planted";
    reply.leftAccount = abandonPending();
    return reply;
  }
  const int status = directory_.removeFromAdmins(me);
  const bool demoted = directory_.isAdmin(me) == false;
  log_.notice("key: %{private}s demoted=%{public}s (leave administrators %{public}d)",
              {logPrivate(me), logPublic(demoted), logPublic(status)});
  clearPending();
  reply.demoted = demoted;
  if (!demoted) reply.step = "demote";
  return reply;
}

std::optional<std::string> KeyMaker::abandonPending() {
  if (!pending_) return std::nullopt;
  const auto record = directory_.record(pending_->me);
  const std::optional<std::string> myFullName = record ? record->fullName : std::nullopt;
  const auto left = takeAway(pending_->account, pending_->me, myFullName, pending_->myPassword);
  log_.notice("key: setup abandoned; Marvane Key %{public}s",
              {logPublic(left ? "left switched off" : "deleted")});
  clearPending();
  return left;
}

std::optional<std::string> KeyMaker::takeAway(const std::string& name, const std::string& me,
                                              const std::optional<std::string>& myFullName,
                                              const SecretBytes& myPassword) {
  if (!name.starts_with(KeyMaking::shortName) || !isSafeShortName(name)) return name;
  const auto record = directory_.record(name);
  if (!record) return std::nullopt;
  const bool ours = record->fullName == KeyMaking::fullNameFor(name) || madeThisRun_.contains(name);
  const auto console = directory_.consoleUser();
  if (!ours || name == me || (console && *console == name)) {
    log_.error("key: %{public}s is not a key account this service may take away; left alone",
               {logPublic(name)});
    return name;
  }
  directory_.deleteAccount(name, {me, myFullName, name, &myPassword, nullptr});
  if (!directory_.record(name)) {
    madeThisRun_.erase(name);
    return std::nullopt;
  }
  directory_.removeFromAdmins(name);
  directory_.switchOff(name);
  log_.notice("key: Marvane Key (%{public}s) couldn't be deleted; switched off, admin=%{public}s",
              {logPublic(name), logPublic(directory_.isAdmin(name) == true)});
  return name;
}

}  // namespace MacKey
