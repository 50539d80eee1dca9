#pragma once

// Which applications are installed, by bundle identifier: the guardian
// writes a browser's host manifest only when that browser is there.

#include <string>
#include <string_view>
#include <vector>

#include "platform/paths/paths.hpp"

namespace guardian {

class AppRegistry {
 public:
  virtual ~AppRegistry() = default;
  virtual bool installed(std::string_view bundleIdentifier) = 0;
};

// Looks through the applications folder for bundles whose
// "Contents/Info.plist" names the identifier. Each Info.plist is read whole
// only up to a size cap, never through a link.
class FolderAppRegistry final : public AppRegistry {
 public:
  explicit FolderAppRegistry(platform::Paths paths) : paths_(std::move(paths)) {}
  bool installed(std::string_view bundleIdentifier) override;

 private:
  platform::Paths paths_;
};

}  // namespace guardian
