/*
 * Registers an application bundle, then adds and elects its extensions one after another,
 * collecting the status codes into a single log line. The calls block, and only a -1 from the
 * first registration ends the sequence early.
 */
#include "agent/services/shell/safari_registration.hpp"

#include <algorithm>

#include "agent/services/shell/main_app.hpp"

namespace MarvaneShell::SafariRegistration {

namespace fs = std::filesystem;

std::vector<fs::path> appExtensions(const fs::path& app) {
  const fs::path folder = app / "Contents/PlugIns";
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".appex") found.push_back(it->path());
  }
  // Errors from opening or advancing the listing end the loop without throwing. A partial list is
  // dropped, so the result is complete or empty.
  if (error) return {};
  // Directory order is unspecified; sorting keeps the registration order and the log line stable.
  std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().string() < b.filename().string();
  });
  return found;
}

void reregister(PluginRegistry& registry, const fs::path& app, const platform::Logger& log) {
  const int registered = registry.registerApp(app);
  if (registered == -1) {
    // Nothing to register with: say what happened here, not what another system would do.
    log.notice(
        "Marvane could not register again for Safari: this desktop has no registry of "
        "applications (lsregister -1)");
    return;
  }
  std::string line = "lsregister " + std::to_string(registered);
  // With two extensions, the second lacking an identifier, and all codes 0, the line reads
  // "lsregister 0, add 0, use 0, add 0".
  for (const fs::path& extension : appExtensions(app)) {
    line += ", add " + std::to_string(registry.pluginTool({"-a", extension.string()}));
    if (const auto identifier = bundleIdentifier(extension)) {
      line += ", use " + std::to_string(registry.pluginTool({"-e", "use", "-i", *identifier}));
    }
  }
  log.notice("Marvane registered again for Safari: %{public}s", {platform::logPublic(line)});
}

}  // namespace MarvaneShell::SafariRegistration
