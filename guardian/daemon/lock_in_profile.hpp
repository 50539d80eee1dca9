#pragma once

// The browsers' lock-in configuration as the guardian needs it: whether it
// is in force, and its removal when the machine is left. The browser model
// owns how the configuration is written and read back; the guardian only
// asks through this seam.

#include <optional>
#include <string>

namespace guardian {

class LockInProfile {
 public:
  virtual ~LockInProfile() = default;
  // Whether the configuration is in force (installed, outdated or with
  // another private-windows choice); absent when it cannot be read.
  virtual std::optional<bool> installed() = 0;
  // Removes it; the text of what the removal said, absent when it could not
  // run.
  virtual std::optional<std::string> remove() = 0;
};

// Where nothing reads the configuration back yet: it is never known to be in
// force, so it never looks removed and nothing is ever taken away.
class UnreadLockInProfile final : public LockInProfile {
 public:
  std::optional<bool> installed() override { return std::nullopt; }
  std::optional<std::string> remove() override { return std::nullopt; }
};

}  // namespace guardian
