#pragma once

// Which applications are installed, by bundle identifier: the guardian
// writes a browser's host manifest only when that browser is there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.hpp"
#include "platform/settings/app_id_settings.hpp"

namespace guardian {

class AppRegistry {
 public:
  virtual ~AppRegistry() = default;
  virtual bool installed(std::string_view bundleIdentifier) = 0;
};

// Looks for the application's desktop entry in the system's application
// folders (under the root): the entry ids the settings give the identifier
// (Chrome is "google-chrome.desktop" or Debian's "chromium.desktop"), else the
// identifier followed by ".desktop". Only a regular file counts, never a link
// (anyone who can place one could point it anywhere).
class DesktopEntryAppRegistry final : public AppRegistry {
 public:
  // Where system-wide packages put their desktop entries, the local one first.
  static constexpr std::string_view kSystemApplicationFolders[] = {"/usr/local/share/applications",
                                                                   "/usr/share/applications"};

  explicit DesktopEntryAppRegistry(platform::Paths paths,
                                   platform::settings::AppIdSettings ids = {})
      : paths_(std::move(paths)), ids_(std::move(ids)) {}
  bool installed(std::string_view bundleIdentifier) override;

 private:
  platform::Paths paths_;
  platform::settings::AppIdSettings ids_;
};

}  // namespace guardian
