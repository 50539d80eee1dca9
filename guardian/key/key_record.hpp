#pragma once

// The main application's record of one key setup and the rules that lead it
// step by step. Everything here is a value or a pure function of its
// arguments; the present time comes in as `now`.
//
//   auto record = KeySetup::begin(KeyWay::made, "marvanekey", now);
//   auto step = KeySetup::step(record, facts, context);  // makeAccount(unchecked) …

#include <optional>
#include <string>
#include <vector>

#include "guardian/key/account_facts.hpp"
#include "guardian/key/planted_access.hpp"
#include "platform/core/date.hpp"
#include "platform/core/raw_values.hpp"
#include "platform/json/json_fwd.hpp"

namespace MacKey {

enum class KeyWay { shown, made, ally };
inline constexpr platform::RawValueTable<KeyWay, 3> kKeyWayWords{
    {{KeyWay::shown, "shown"}, {KeyWay::made, "made"}, {KeyWay::ally, "ally"}}};
constexpr const auto& rawValueTable(KeyWay) { return kKeyWayWords; }

struct KeyRecord {
  enum class Phase { makingAccount, sealing, sealed, holding };

  static constexpr std::string_view defaultAccount = "marvanekey";
  static constexpr std::string_view defaultFullName = "Marvane Key";

  Phase phase = Phase::makingAccount;
  KeyWay way = KeyWay::made;
  std::string account;
  platform::Date startedAt;
  std::optional<platform::Date> passwordFailedAt = std::nullopt;
  std::optional<platform::Date> sealFailedAt = std::nullopt;
  std::optional<platform::Date> sealedAt = std::nullopt;
  std::optional<platform::Date> holdingSince = std::nullopt;

  bool operator==(const KeyRecord&) const = default;
};

inline constexpr platform::RawValueTable<KeyRecord::Phase, 4> kPhaseWords{
    {{KeyRecord::Phase::makingAccount, "makingAccount"},
     {KeyRecord::Phase::sealing, "sealing"},
     {KeyRecord::Phase::sealed, "sealed"},
     {KeyRecord::Phase::holding, "holding"}}};
constexpr const auto& rawValueTable(KeyRecord::Phase) { return kPhaseWords; }

void to_json(platform::json::Json& out, const KeyRecord& value);
void from_json(const platform::json::Json& in, KeyRecord& value);

struct KeyContext {
  enum class SignIn { account, guest, signedOut };
  bool lockHolds = false;
  SignIn signIn = SignIn::signedOut;
  bool online = false;
  bool guardian = false;
  std::vector<std::string> needsApproval = {};

  bool operator==(const KeyContext&) const = default;
};

struct KeyBlocker {
  enum class Kind {
    needsLock,
    needsAccount,
    offline,
    approveFirst,
    cantReadAccounts,
    fileVaultOff,
    rootEnabled,
    planted,
    noAdmin,
  };
  Kind kind = Kind::needsLock;
  std::vector<std::string> approvals = {};  // with approveFirst
  std::vector<PlantedAccess> planted = {};  // with planted

  bool operator==(const KeyBlocker&) const = default;
};

enum class KeyFix { noAccount, notAdmin, unchecked, wrongPassword, noSecureToken, passwordHint };
enum class KeyBreak { adminAgain, keyAccountGone, otherAdmin, passwordChanged, backdoor };

struct KeyStep {
  enum class Kind {
    cantStart,
    makeAccount,
    broken,
    someoneElseIsAdmin,
    intro,
    readyToSeal,
    sealFailed,
    becomeStandard,
    startAgain,
    holding,
  };
  Kind kind = Kind::intro;
  std::vector<KeyBlocker> blockers = {};         // with cantStart, never empty
  std::optional<KeyFix> fix = std::nullopt;      // with makeAccount
  std::optional<KeyBreak> broke = std::nullopt;  // with broken

  static KeyStep plain(Kind kind) { return {kind, {}, std::nullopt, std::nullopt}; }
  static KeyStep cantStart(std::vector<KeyBlocker> blockers) {
    return {Kind::cantStart, std::move(blockers), std::nullopt, std::nullopt};
  }
  static KeyStep makeAccount(KeyFix fix) { return {Kind::makeAccount, {}, fix, std::nullopt}; }
  static KeyStep broken(KeyBreak why) { return {Kind::broken, {}, std::nullopt, why}; }

  bool operator==(const KeyStep&) const = default;
};

namespace KeySetup {

inline constexpr double passwordTolerance = 120;

KeyStep step(const std::optional<KeyRecord>& record, const AccountFacts& facts,
             const KeyContext& context);
KeyRecord begin(KeyWay way, std::string account, platform::Date now);
KeyRecord passwordChecked(const KeyRecord& record, bool works, const AccountFacts& facts,
                          platform::Date now);
KeyRecord sealAnswered(const KeyRecord& record, const std::optional<std::string>& serverDigest,
                       const std::string& sentDigest, platform::Date now);
KeyRecord splitSeen(const KeyRecord& record, const AccountFacts& facts, platform::Date now);
bool keepsSecret(const std::optional<KeyRecord>& record);
bool mayAskToDemote(const std::optional<KeyRecord>& record, const AccountFacts& facts);
bool mayCancel(const std::optional<KeyRecord>& record);

}  // namespace KeySetup
}  // namespace MacKey
