#pragma once

// What every window of the agent hands down its views, written once by the root for the window
// host: the interface language, the kit's words in it, the one cache of the locale's formatters
// and the mascot's runtime and stills when the mascot's bundle was found.
//
//   ui::HostOptions{.environment = windowEnvironment({.language = language, ...}), ...}

#include <optional>

#include "agent/core/app_language.hpp"
#include "agent/screens/ember/ember_bundle.hpp"
#include "agent/ui/environment.hpp"
#include "platform/text/formatters.hpp"

namespace MarvaneShell {

struct WindowEnvironmentParts {
  const MarvaneCore::AppLanguage& language;
  const platform::text::Formatters& formatters;
  const MarvaneEmber::EmberBundleSearch& ember;
};

ui::EnvironmentValues windowEnvironment(const WindowEnvironmentParts& parts);

}  // namespace MarvaneShell
