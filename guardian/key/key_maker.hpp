#pragma once

// The key account flows: make the key account and seal its password, confirm
// it (demote the everyday account once the backend holds the envelope), and
// abandon it (take the key account away again). They hold at most one setup
// that waits for the backend, with the everyday account's password in
// self-wiping storage, for at most 15 minutes.
//
// Every method runs on the key service's serial queue (KeyService posts
// them there); the expiry timer is scheduled on the same queue. The
// KeyMaker must outlive the tasks and timers of that queue.
//
//   KeyMaker maker(directory, queue, clock, log, KeySealKeys::fromSetting(keys), {});
//   auto reply = maker.makeKeyAccount(caller, request);   // "made", with the envelope
//   auto confirm = maker.confirmKeyAccount({reply.account.value(), backendDigest});

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "guardian/key/account_directory.hpp"
#include "guardian/key/key_seal_keys.hpp"
#include "lib/ipc/guardian_key.hpp"
#include "platform/clock/clock.hpp"
#include "platform/crypto/secret_bytes.hpp"
#include "platform/log/logger.hpp"
#include "platform/queue/executor.hpp"

namespace MacKey {

// The process that called, as the service connection verified it.
struct Caller {
  std::int64_t uid = -1;
};

struct KeyMakerOptions {
  // How long a setup waits for the backend before it is abandoned.
  double pendingLifetimeSeconds = 900;
  // The wait after the n-th wrong everyday password in a row: the first
  // delay, doubled each time, at most the longest.
  double firstWrongPasswordDelay = 1;
  double longestWrongPasswordDelay = 60;
  // Draws secure random bytes; throws when the source fails. Defaults to
  // the platform's generator.
  std::function<platform::crypto::SecretBytes(std::size_t)> random = nullptr;
  // Blocks the queue for a number of seconds. Defaults to sleeping.
  std::function<void(double)> sleep = nullptr;
};

class KeyMaker {
 public:
  struct Pending {
    std::string account;
    std::string digest;
    std::string me;
    platform::crypto::SecretBytes myPassword;
    platform::Date started;
    double startedContinuous = 0;
  };

  KeyMaker(AccountDirectory& directory, platform::Executor& queue, const platform::Clock& clock,
           platform::Logger log, KeySealKeys sealKeys, KeyMakerOptions options);
  ~KeyMaker();
  KeyMaker(const KeyMaker&) = delete;
  KeyMaker& operator=(const KeyMaker&) = delete;

  // The make flow for a request whose `me` the caller must own. Sets the
  // waiting setup when it answers "made". Call only while none waits.
  MacIPC::GuardianKey::MakeReply makeKeyAccount(const Caller& caller,
                                                const MacIPC::GuardianKey::MakeRequest& request);
  MacIPC::GuardianKey::ConfirmReply confirmKeyAccount(
      const MacIPC::GuardianKey::ConfirmRequest& request);
  // Takes the waiting setup's key account away and forgets the setup; the
  // name of a key account left switched off, or nothing.
  std::optional<std::string> abandonPending();
  // Abandons the waiting setup when it is older than its lifetime.
  void dropStalePending();
  // Wipes the stored password and forgets the setup.
  void clearPending();

  const std::optional<Pending>& pending() const { return pending_; }

  // Removes a key account, or switches it off when it cannot be removed;
  // the name when the account is still there afterwards. Touches only a
  // "marvanekey…" account whose full name is its key full name or that
  // this process made, and never the everyday account or the console's.
  std::optional<std::string> takeAway(const std::string& name, const std::string& me,
                                      const std::optional<std::string>& myFullName,
                                      const platform::crypto::SecretBytes& myPassword);

 private:
  std::optional<MacIPC::GuardianKey::MakeReply> checkEverydayAccount(
      const Caller& caller, const MacIPC::GuardianKey::MakeRequest& request,
      std::optional<std::string>& myFullName);
  bool passwordOpens(const std::string& me, const platform::crypto::SecretBytes& password);
  std::optional<std::string> pickName(const MacIPC::GuardianKey::MakeRequest& request,
                                      const std::optional<std::string>& myFullName);
  std::optional<std::string> checkKeyAccount(const std::string& name,
                                             const platform::crypto::SecretBytes& password);
  MacIPC::GuardianKey::MakeReply sealAndWait(const std::string& pick,
                                             const platform::crypto::SecretBytes& password,
                                             const MacIPC::GuardianKey::MakeRequest& request,
                                             const std::optional<std::string>& myFullName);
  void armExpiry();

  AccountDirectory& directory_;
  platform::Executor& queue_;
  const platform::Clock& clock_;
  platform::Logger log_;
  KeySealKeys sealKeys_;
  KeyMakerOptions options_;
  std::optional<Pending> pending_;
  platform::TimerHandle expiry_;
  std::uint64_t generation_ = 0;
  // Key accounts this process made: these may be taken away whatever their
  // full name has become.
  std::set<std::string> madeThisRun_;
  int wrongPasswords_ = 0;
  double nextTryAt_ = 0;
};

}  // namespace MacKey
