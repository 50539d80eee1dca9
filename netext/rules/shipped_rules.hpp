#pragma once

#include "platform/settings/rules_settings.hpp"

namespace netext::rules {

// The rule settings this build ships with: the public half of the key that signed the built-in
// bundle ("baseline.mvrb") is pinned, so that bundle, and downloads signed by the same key,
// are accepted. The key pair is made when the project is first built (or given with
// -DMARVANE_RULES_KEY=PRIVATE-KEY-FILE) and never kept in the source tree.
platform::settings::RulesSettings shippedRulesSettings();

}  // namespace netext::rules
