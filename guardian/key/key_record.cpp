#include "guardian/key/key_record.hpp"

#include "platform/json/json.hpp"

namespace MacKey {
namespace {

using Phase = KeyRecord::Phase;
using Kind = KeyStep::Kind;
namespace json = platform::json;

template <class E>
E wordOf(const json::Json& in, std::string_view key) {
  const auto word = json::read<std::string>(in, key);
  const auto value = platform::fromRawValue<E>(word);
  if (!value) throw json::DecodeError(std::string(key) + ": no such case");
  return *value;
}

KeyStep firstStep(const AccountFacts& facts, const KeyContext& context) {
  std::vector<KeyBlocker> blockers;
  const auto add = [&](KeyBlocker::Kind kind) { blockers.push_back({kind}); };
  if (!context.lockHolds) add(KeyBlocker::Kind::needsLock);
  if (context.signIn != KeyContext::SignIn::account) add(KeyBlocker::Kind::needsAccount);
  if (!context.online) add(KeyBlocker::Kind::offline);
  if (!context.needsApproval.empty()) {
    blockers.push_back({KeyBlocker::Kind::approveFirst, context.needsApproval, {}});
  }
  if (!facts.admins || !facts.accounts || !facts.fileVaultOn) {
    add(KeyBlocker::Kind::cantReadAccounts);
    return KeyStep::cantStart(std::move(blockers));
  }
  if (!*facts.fileVaultOn) add(KeyBlocker::Kind::fileVaultOff);
  if (facts.rootEnabled == true) add(KeyBlocker::Kind::rootEnabled);
  if (facts.plantedAccess && !facts.plantedAccess->empty()) {
    blockers.push_back({KeyBlocker::Kind::planted, {}, *facts.plantedAccess});
  }
  if (facts.admins->contains(facts.me)) {
    return blockers.empty() ? KeyStep::plain(Kind::intro) : KeyStep::cantStart(std::move(blockers));
  }
  auto others = *facts.admins;
  others.erase("root");
  if (others.empty()) {
    add(KeyBlocker::Kind::noAdmin);
    return KeyStep::cantStart(std::move(blockers));
  }
  return blockers.empty() ? KeyStep::plain(Kind::someoneElseIsAdmin)
                          : KeyStep::cantStart(std::move(blockers));
}

std::optional<KeyFix> accountFix(const KeyRecord& record, const AccountFacts& facts,
                                 KeySplit split) {
  switch (split) {
    case KeySplit::notStarted:
    case KeySplit::noAdminLeft:
    case KeySplit::otherAdmin:
      return KeyFix::noAccount;
    case KeySplit::keyAccountNotAdmin:
      return KeyFix::notAdmin;
    case KeySplit::keyAccountReady:
    case KeySplit::split:
      break;
  }
  if (facts.secureTokens && facts.secureTokens->contains(facts.me) &&
      !facts.secureTokens->contains(record.account)) {
    return KeyFix::noSecureToken;
  }
  if (facts.keyHasHint == true) return KeyFix::passwordHint;
  return std::nullopt;
}

bool passwordChanged(const KeyRecord& record, const AccountFacts& facts) {
  if (record.way == KeyWay::ally || !record.sealedAt || !facts.keyPasswordSetAt) return false;
  return *facts.keyPasswordSetAt > record.sealedAt->adding(KeySetup::passwordTolerance);
}

bool backDoorOpen(const AccountFacts& facts) {
  return facts.rootEnabled == true || (facts.plantedAccess && !facts.plantedAccess->empty());
}

KeyStep sealedStep(const KeyRecord& record, const AccountFacts& facts, KeySplit split) {
  if (passwordChanged(record, facts)) {
    return split == KeySplit::split ? KeyStep::broken(KeyBreak::passwordChanged)
                                    : KeyStep::plain(Kind::startAgain);
  }
  switch (split) {
    case KeySplit::keyAccountReady:
      return accountFix(record, facts, split) ? KeyStep::plain(Kind::startAgain)
                                              : KeyStep::plain(Kind::becomeStandard);
    case KeySplit::split:
      return backDoorOpen(facts) ? KeyStep::broken(KeyBreak::backdoor)
                                 : KeyStep::plain(Kind::holding);
    case KeySplit::noAdminLeft:
      return KeyStep::broken(KeyBreak::keyAccountGone);
    case KeySplit::otherAdmin:
      return KeyStep::broken(KeyBreak::otherAdmin);
    case KeySplit::notStarted:
    case KeySplit::keyAccountNotAdmin:
      break;
  }
  return KeyStep::plain(Kind::startAgain);
}

KeyStep holdingStep(const KeyRecord& record, const AccountFacts& facts, KeySplit split) {
  if (passwordChanged(record, facts)) return KeyStep::broken(KeyBreak::passwordChanged);
  if (backDoorOpen(facts)) return KeyStep::broken(KeyBreak::backdoor);
  switch (split) {
    case KeySplit::notStarted:
    case KeySplit::keyAccountReady:
      return KeyStep::broken(KeyBreak::adminAgain);
    case KeySplit::split:
      return KeyStep::plain(Kind::holding);
    case KeySplit::noAdminLeft:
    case KeySplit::keyAccountNotAdmin:
      return KeyStep::broken(KeyBreak::keyAccountGone);
    case KeySplit::otherAdmin:
      break;
  }
  return KeyStep::broken(KeyBreak::otherAdmin);
}

KeyStep recordStep(const KeyRecord& record, const AccountFacts& facts) {
  const auto split = facts.split(record.account);
  if (!split) {
    return record.phase == Phase::holding
               ? KeyStep::plain(Kind::holding)
               : KeyStep::cantStart({KeyBlocker{KeyBlocker::Kind::cantReadAccounts}});
  }
  switch (record.phase) {
    case Phase::makingAccount:
      if (const auto fix = accountFix(record, facts, *split)) return KeyStep::makeAccount(*fix);
      return KeyStep::makeAccount(record.passwordFailedAt ? KeyFix::wrongPassword
                                                          : KeyFix::unchecked);
    case Phase::sealing:
      if (const auto fix = accountFix(record, facts, *split)) return KeyStep::makeAccount(*fix);
      return KeyStep::plain(record.sealFailedAt ? Kind::sealFailed : Kind::readyToSeal);
    case Phase::sealed:
      return sealedStep(record, facts, *split);
    case Phase::holding:
      break;
  }
  return holdingStep(record, facts, *split);
}

}  // namespace

void to_json(json::Json& out, const KeyRecord& value) {
  out = json::Json::object();
  json::write(out, "phase", std::string(platform::rawValue(value.phase)));
  json::write(out, "way", std::string(platform::rawValue(value.way)));
  json::write(out, "account", value.account);
  json::write(out, "startedAt", value.startedAt);
  json::write(out, "passwordFailedAt", value.passwordFailedAt);
  json::write(out, "sealFailedAt", value.sealFailedAt);
  json::write(out, "sealedAt", value.sealedAt);
  json::write(out, "holdingSince", value.holdingSince);
}

void from_json(const json::Json& in, KeyRecord& value) {
  json::requireObject(in, "KeyRecord");
  value.phase = wordOf<Phase>(in, "phase");
  value.way = wordOf<KeyWay>(in, "way");
  value.account = json::read<std::string>(in, "account");
  value.startedAt = json::read<platform::Date>(in, "startedAt");
  value.passwordFailedAt = json::readOptional<platform::Date>(in, "passwordFailedAt");
  value.sealFailedAt = json::readOptional<platform::Date>(in, "sealFailedAt");
  value.sealedAt = json::readOptional<platform::Date>(in, "sealedAt");
  value.holdingSince = json::readOptional<platform::Date>(in, "holdingSince");
}

namespace KeySetup {

KeyStep step(const std::optional<KeyRecord>& record, const AccountFacts& facts,
             const KeyContext& context) {
  return record ? recordStep(*record, facts) : firstStep(facts, context);
}

KeyRecord begin(KeyWay way, std::string account, platform::Date now) {
  return KeyRecord{Phase::makingAccount, way, std::move(account), now};
}

KeyRecord passwordChecked(const KeyRecord& record, bool works, const AccountFacts& facts,
                          platform::Date now) {
  if (record.phase != Phase::makingAccount && record.phase != Phase::sealing) return record;
  const auto split = facts.split(record.account);
  if (!split || accountFix(record, facts, *split)) return record;
  KeyRecord changed = record;
  if (!works) {
    changed.phase = Phase::makingAccount;
    changed.passwordFailedAt = now;
    return changed;
  }
  changed.passwordFailedAt.reset();
  if (record.way == KeyWay::ally) {
    changed.phase = Phase::sealed;
    changed.sealedAt = now;
  } else {
    changed.phase = Phase::sealing;
  }
  return changed;
}

KeyRecord sealAnswered(const KeyRecord& record, const std::optional<std::string>& serverDigest,
                       const std::string& sentDigest, platform::Date now) {
  if (record.phase != Phase::sealing) return record;
  KeyRecord changed = record;
  if (serverDigest && *serverDigest == sentDigest) {
    changed.phase = Phase::sealed;
    changed.sealedAt = now;
    changed.sealFailedAt.reset();
  } else {
    changed.sealFailedAt = now;
  }
  return changed;
}

KeyRecord splitSeen(const KeyRecord& record, const AccountFacts& facts, platform::Date now) {
  if (record.phase != Phase::sealed || recordStep(record, facts) != KeyStep::plain(Kind::holding)) {
    return record;
  }
  KeyRecord changed = record;
  changed.phase = Phase::holding;
  changed.holdingSince = now;
  return changed;
}

bool keepsSecret(const std::optional<KeyRecord>& record) {
  return record && record->way == KeyWay::shown &&
         (record->phase == Phase::makingAccount || record->phase == Phase::sealing);
}

bool mayAskToDemote(const std::optional<KeyRecord>& record, const AccountFacts& facts) {
  return record && record->phase == Phase::sealed &&
         recordStep(*record, facts) == KeyStep::plain(Kind::becomeStandard);
}

bool mayCancel(const std::optional<KeyRecord>& record) {
  return record && record->phase != Phase::holding;
}

}  // namespace KeySetup
}  // namespace MacKey
