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
  // signature a rule bundle must carry, the built-in one included. Empty by default: no private
  // key is committed, so the build that signs its baseline bundle with the development key
  // puts that key's public half here; with no key every bundle is refused (fail closed).
  std::vector<std::string> pinnedRuleKeys = {};
};

}  // namespace platform::settings
