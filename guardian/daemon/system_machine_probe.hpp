#pragma once

// The machine as Linux shows it, every file read under the system root:
//   boot        "/proc/sys/kernel/random/boot_id"
//   safe boot   the kernel command line ("/proc/cmdline") asks for a rescue
//               or single-user start
//   guest       LightDM's "allow-guest=true" in "/etc/lightdm/lightdm.conf"
//   admins      the members of the group "sudo" in "/etc/group"
//   accounts    "/etc/passwd"
//   console     the active session's user of seat0, from the login manager
// There is no integrity-protection switch to read, so that fact stays absent.

#include <cstdint>
#include <functional>
#include <optional>

#include "guardian/daemon/lock_in_profile.hpp"
#include "guardian/daemon/machine_probe.hpp"
#include "platform/paths/paths.hpp"

namespace guardian {

class SystemMachineProbe final : public MachineProbe {
 public:
  // The account id of the user of the seat's active session.
  using ActiveSeatUser = std::function<std::optional<std::uint32_t>()>;

  SystemMachineProbe(platform::Paths paths, LockInProfile& lockIn,
                     ActiveSeatUser seat = loginManagerSeatUser);

  MachineReadings read() override;
  std::optional<ConsoleUser> consoleUser() override;

  // seat0's active session user through sd-login; nothing without one.
  static std::optional<std::uint32_t> loginManagerSeatUser();

 private:
  std::optional<std::string> text(std::string_view systemPath) const;

  platform::Paths paths_;
  LockInProfile& lockIn_;
  ActiveSeatUser seat_;
};

// Whether a kernel command line starts the machine in a rescue mode.
bool rescueStart(std::string_view commandLine);
// Whether a LightDM configuration lets guests in.
bool guestAllowed(std::string_view lightdmConf);

}  // namespace guardian
