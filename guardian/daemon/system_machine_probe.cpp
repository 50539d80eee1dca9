#include "guardian/daemon/system_machine_probe.hpp"

#include <systemd/sd-login.h>

#include <cstdlib>
#include <sstream>
#include <utility>

#include "guardian/daemon/account_lines.hpp"
#include "platform/fs/safe_reader.hpp"

namespace guardian {
namespace {

// The system files the probe reads are small; anything larger is not theirs.
constexpr std::size_t kMaxSystemFile = 4 * 1024 * 1024;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

bool rescueStart(std::string_view commandLine) {
  std::istringstream words{std::string(commandLine)};
  std::string word;
  while (words >> word) {
    if (word == "single" || word == "rescue" || word == "emergency" || word == "S" ||
        word == "systemd.unit=rescue.target" || word == "systemd.unit=emergency.target") {
      return true;
    }
  }
  return false;
}

bool guestAllowed(std::string_view lightdmConf) {
  std::istringstream lines{std::string(lightdmConf)};
  std::string line;
  while (std::getline(lines, line)) {
    std::string compact;
    for (const char c : line) {
      if (c != ' ' && c != '\t' && c != '\r') compact += c;
    }
    if (compact == "allow-guest=true") return true;
  }
  return false;
}

SystemMachineProbe::SystemMachineProbe(platform::Paths paths, LockInProfile& lockIn,
                                       ActiveSeatUser seat)
    : paths_(std::move(paths)), lockIn_(lockIn), seat_(std::move(seat)) {}

std::optional<std::string> SystemMachineProbe::text(std::string_view systemPath) const {
  const auto bytes =
      platform::fs::readFileIfPresent(paths_.resolve(systemPath), {.maxSize = kMaxSystemFile});
  if (!bytes || !*bytes) return std::nullopt;
  return platform::toString(**bytes);
}

MachineReadings SystemMachineProbe::read() {
  MachineReadings out;
  if (const auto boot = text("/proc/sys/kernel/random/boot_id")) {
    if (auto id = trimmed(*boot); !id.empty()) out.bootSession = std::move(id);
  }
  if (const auto commandLine = text("/proc/cmdline")) out.safeBoot = rescueStart(*commandLine);
  if (const auto lightdm = text("/etc/lightdm/lightdm.conf"))
    out.guestEnabled = guestAllowed(*lightdm);
  if (const auto groups = text("/etc/group")) {
    out.administrators = AccountLines::groupMembers(*groups, "sudo");
  }
  if (const auto passwd = text("/etc/passwd")) out.accounts = AccountLines::people(*passwd);
  out.lockInProfileInstalled = lockIn_.installed();
  return out;
}

std::optional<ConsoleUser> SystemMachineProbe::consoleUser() {
  const auto uid = seat_();
  if (!uid || *uid == 0) return std::nullopt;
  const auto passwd = text("/etc/passwd");
  if (!passwd) return std::nullopt;
  auto name = AccountLines::nameOf(*passwd, *uid);
  if (!name) return std::nullopt;
  return ConsoleUser{*uid, std::move(*name)};
}

std::optional<std::uint32_t> SystemMachineProbe::loginManagerSeatUser() {
  char* session = nullptr;
  uid_t uid = 0;
  const int result = sd_seat_get_active("seat0", &session, &uid);
  std::free(session);
  if (result < 0) return std::nullopt;
  return static_cast<std::uint32_t>(uid);
}

}  // namespace guardian
