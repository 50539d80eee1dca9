/*
 * Turns offered bundle bytes into the rules in force. The current version is read from the state,
 * the bytes are judged against it and the keys, and a bundle that passes goes to disk and then
 * into the state with a snapshot built from it. Either outcome ends in the same recheck and
 * answer.
 */
#include "netext/service/rule_adoption.hpp"

#include <limits>
#include <optional>

#include "netext/rules/rule_bundle_choice.hpp"

namespace netext::service {

RuleAdoption::RuleAdoption(const EnforcedFiles& files, std::vector<platform::Bytes> ruleKeys,
                           platform::Logger log)
    : files_(files), keys_(std::move(ruleKeys)), log_(std::move(log)) {}

std::int64_t RuleAdoption::answer(std::uint64_t version) {
  constexpr auto largest = std::numeric_limits<std::int64_t>::max();
  // The comparison is unsigned because a version of 2^63, cast first, would turn negative; here it
  // answers 2^63 - 1.
  return version > static_cast<std::uint64_t>(largest) ? largest
                                                       : static_cast<std::int64_t>(version);
}

std::int64_t RuleAdoption::adopt(platform::Bytes bytes, const WithState& withState,
                                 const SnapshotMaker& makeSnapshot,
                                 const std::function<void(const std::string&)>& recheck) {
  std::uint64_t result = 0;
  {
    std::lock_guard serial(serial_);
    std::optional<std::uint64_t> inForce;
    withState([&](AuthorityState& state) { inForce = state.rulesVersion(); });
    auto offered = rules::RuleBundleChoice::adopt(bytes, keys_, inForce);
    if (offered) {
      result = offered->rulesVersion();
      log_.notice("adopted rules v%{public}llu (%{public}ld hosts)",
                  {platform::logPublic(result),
                   platform::logPublic(offered->count(rules::RuleBundle::Section::suffixHosts))});
      // A failed write keeps the bundle for this run only.
      files_.write(EnforcedFiles::rules, bytes);
      withState([&](AuthorityState& state) {
        // The bundle moves in first, since the snapshot is built from the pointer the state then
        // holds.
        state.bundle = std::move(offered);
        state.cureStanding(Standing::noRules);
        state.snapshot = makeSnapshot(state.policy, state.bundle.get(), state.snapshot.peek);
      });
    } else {
      result = inForce.value_or(0);
    }
  }
  // `serial_` is released by now, so a recheck that starts another adoption does not deadlock.
  recheck("rules v" + std::to_string(result));
  return answer(result);
}

}  // namespace netext::service
