#pragma once

#include <string>
#include <vector>

namespace platform::settings {

// Where the signed rule bundles come from and whose signature they must carry. A deployment
// supplies both (the bundle's Info.plist, or a test's own values).
struct RulesSettings {
  // The HTTPS host that serves the rules manifest at "/rules/macos/latest.json" and the bundle
  // files it names under "/rules/".
  std::string mediaHost = "media.marvane.corvella.in";

  // The Ed25519 public keys (standard Base64 of the 32 raw bytes, 44 characters each) whose
  // signature a rule bundle must carry, the built-in one included. Empty by default, so that
  // with no key every bundle is refused (fail closed); the extension starts from
  // netext::shippedRulesSettings(), which pins the key its build signed the built-in bundle with.
  std::vector<std::string> pinnedRuleKeys = {};
};

}  // namespace platform::settings
