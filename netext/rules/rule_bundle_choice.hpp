#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "netext/rules/rule_bundle.hpp"
#include "platform/core/bytes.hpp"
#include "platform/settings/rules_settings.hpp"

namespace netext::rules {

// The public keys a rule bundle must be signed with.
struct RuleKeys {
  RuleKeys() = delete;

  // The configured keys as raw 32-byte Ed25519 public keys, in order. A text that is not
  // strict Base64 of 32 bytes is left out, so a broken setting refuses bundles rather than
  // believing anything.
  static std::vector<platform::Bytes> pinned(const platform::settings::RulesSettings& settings);
};

// The two decisions on bundles: whether an offered one is adopted, and which one is used at
// start.
struct RuleBundleChoice {
  RuleBundleChoice() = delete;

  // The offered file as a bundle to put in force, or null: no keys, a file that does not read
  // or verify (RuleBundle::read), or a version below the one in force. A bundle of the version
  // in force is adopted again; any readable bundle is adopted when none is in force.
  static std::shared_ptr<const RuleBundle> adopt(platform::Bytes data,
                                                 std::span<const platform::Bytes> keys,
                                                 std::optional<std::uint64_t> inForce);

  // The bundle to use at start from the stored download and the built-in bundle, each read
  // with the pinned keys and null when missing or unreadable: the download unless the
  // built-in one is newer.
  static std::shared_ptr<const RuleBundle> atStart(std::shared_ptr<const RuleBundle> download,
                                                   std::shared_ptr<const RuleBundle> baseline);
};

}  // namespace netext::rules
