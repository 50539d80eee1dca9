/*
 * Turns the configured key texts into raw keys and decides which rule bundle takes effect. The
 * keys from pinned() are meant for adopt(), which hands them to RuleBundle::read; atStart()
 * compares only the version numbers of bundles already read. A null pointer stands for "no bundle"
 * in arguments and results.
 */
#include "netext/rules/rule_bundle_choice.hpp"

#include <utility>

#include "platform/crypto/ed25519.hpp"
#include "platform/json/base64.hpp"

namespace netext::rules {

std::vector<platform::Bytes> RuleKeys::pinned(const platform::settings::RulesSettings& settings) {
  std::vector<platform::Bytes> keys;
  for (const auto& text : settings.pinnedRuleKeys) {
    auto key = platform::json::base64Decode(text);
    if (key && key->size() == platform::crypto::ed25519::kPublicKeySize) {
      keys.push_back(std::move(*key));
    }
  }
  return keys;
}

std::shared_ptr<const RuleBundle> RuleBundleChoice::adopt(platform::Bytes data,
                                                          std::span<const platform::Bytes> keys,
                                                          std::optional<std::uint64_t> inForce) {
  if (keys.empty()) return nullptr;
  std::shared_ptr<const RuleBundle> bundle;
  try {
    // Only RuleBundle::Failure becomes null; another exception leaves adopt().
    bundle = RuleBundle::read(std::move(data), keys);
  } catch (const RuleBundle::Failure&) {
    return nullptr;
  }
  // With version 7 in force, 6 is turned down while 7 and 8 pass.
  if (inForce && bundle->rulesVersion() < *inForce) return nullptr;
  return bundle;
}

std::shared_ptr<const RuleBundle> RuleBundleChoice::atStart(
    std::shared_ptr<const RuleBundle> download, std::shared_ptr<const RuleBundle> baseline) {
  if (!download) return baseline;
  if (!baseline) return download;
  return download->rulesVersion() >= baseline->rulesVersion() ? download : baseline;
}

}  // namespace netext::rules
