#pragma once

// Registers the main application and its app extensions with the system again, when the Safari
// watch decides that Safari lost track of its extension: the application with the launch
// services, then each extension added to the plug-in registry and elected for use. Every status
// lands in one log line; no failure stops the sequence.
//
//   SafariRegistration::reregister(registry, mainAppBundle, log);
//   // "Marvane registered again for Safari: lsregister 0, add 0, use 0"
//
// This desktop has no such registry: UnavailablePluginRegistry answers -1 to every call, and
// a registration that cannot start logs that it could not ("... could not register again for
// Safari: ...") and tries no more.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log/logger.hpp"

namespace MarvaneShell {

// The system's registry of applications and plug-ins.
class PluginRegistry {
 public:
  virtual ~PluginRegistry() = default;
  // Registers the application bundle again (updating what is known of it); its status code.
  virtual int registerApp(const std::filesystem::path& app) = 0;
  // The plug-in tool with these arguments; its exit status, -1 when it cannot start.
  virtual int pluginTool(const std::vector<std::string>& arguments) = 0;
};

class UnavailablePluginRegistry final : public PluginRegistry {
 public:
  int registerApp(const std::filesystem::path&) override { return -1; }
  int pluginTool(const std::vector<std::string>&) override { return -1; }
};

namespace SafariRegistration {

// The ".appex" folders in the bundle's "Contents/PlugIns", in ascending name order; none when
// the folder cannot be listed.
std::vector<std::filesystem::path> appExtensions(const std::filesystem::path& app);

// The blocking work: register, then add and elect each extension, then log the line. An
// extension's "use" step needs its CFBundleIdentifier and is left out without one.
void reregister(PluginRegistry& registry, const std::filesystem::path& app,
                const platform::Logger& log);

}  // namespace SafariRegistration

}  // namespace MarvaneShell
