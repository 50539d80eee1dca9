#pragma once

// What the guardian asks of the machine it guards, behind one seam so the
// whole check runs in tests against a scripted machine. Every reading that
// cannot be made stays absent, so an unreadable source never looks like a
// change.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace guardian {

// The person at the screen: their account id and short name.
struct ConsoleUser {
  std::uint32_t uid = 0;
  std::string name;

  bool operator==(const ConsoleUser&) const = default;
};

// One look at the machine.
struct MachineReadings {
  // The identifier of this boot.
  std::optional<std::string> bootSession = std::nullopt;
  std::optional<bool> safeBoot = std::nullopt;
  std::optional<bool> sipEnabled = std::nullopt;
  // A missing setting reads as off.
  bool guestEnabled = false;
  // The members of the administrators' group.
  std::optional<std::set<std::string>> administrators = std::nullopt;
  // The people's accounts (ids 500 to 64999) with their home folders as the
  // system names them ("/home/alice").
  std::optional<std::map<std::string, std::filesystem::path>> accounts = std::nullopt;
  // Whether the browsers' lock-in configuration is in force.
  std::optional<bool> lockInProfileInstalled = std::nullopt;

  bool operator==(const MachineReadings&) const = default;
};

class MachineProbe {
 public:
  virtual ~MachineProbe() = default;
  virtual MachineReadings read() = 0;
  // Nobody, or root at the login screen, gives nothing.
  virtual std::optional<ConsoleUser> consoleUser() = 0;
};

}  // namespace guardian
