#include "platform/desktop/apps_proc.hpp"

#include <unistd.h>

#include <charconv>
#include <system_error>

#include "platform/clock/boot_time.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/xpc/process_pin.hpp"

namespace platform::desktop {
namespace {

// A status file is about 1.5 KB; one far larger is not one.
constexpr std::size_t kMaxProcText = 64 * 1024;

// The text after "Key:" and the blanks that follow it, up to the end of its line; nothing
// without such a line.
std::optional<std::string_view> fieldOf(std::string_view text, std::string_view key) {
  for (std::size_t at = 0; at < text.size();) {
    const auto end = text.find('\n', at);
    auto line = text.substr(at, end == std::string_view::npos ? end : end - at);
    if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
      line.remove_prefix(key.size() + 1);
      while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
      return line;
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return std::nullopt;
}

// The leading decimal number of a field, which must end there or at a blank.
template <class T>
std::optional<T> leadingNumber(std::string_view field) {
  T value{};
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc{}) return std::nullopt;
  if (end != field.data() + field.size() && *end != ' ' && *end != '\t') return std::nullopt;
  return value;
}

}  // namespace

std::optional<ProcessStatus> statusIn(std::string_view status) {
  const auto state = fieldOf(status, "State");
  const auto parent = fieldOf(status, "PPid");
  const auto uid = fieldOf(status, "Uid");
  if (!state || state->empty() || !parent || !uid) return std::nullopt;
  const auto parentPid = leadingNumber<pid_t>(*parent);
  const auto realUid = leadingNumber<uid_t>(*uid);
  if (!parentPid || !realUid) return std::nullopt;
  return ProcessStatus{state->front(), *parentPid, *realUid};
}

bool hasEnded(char state) { return state == 'Z' || state == 'X'; }

std::optional<std::string> readProcText(const std::filesystem::path& path) {
  const auto bytes = fs::readFile(path, {.maxSize = kMaxProcText});
  if (!bytes) return std::nullopt;
  return toString(*bytes);
}

std::optional<RunningApp> readProcess(pid_t pid, std::optional<std::int64_t> bootTime) {
  // A kernel thread runs no executable, so the pin refuses it.
  const auto pin = xpc::pinProcess(pid, xpc::PinDepth::identity);
  if (!pin) return std::nullopt;
  const std::filesystem::path folder = "/proc/" + std::to_string(pid);
  const auto text = readProcText(folder / "status");
  const auto status = text ? statusIn(*text) : std::nullopt;
  if (!status || hasEnded(status->state)) return std::nullopt;

  RunningApp app;
  app.pid = pid;
  app.parent = status->parent;
  app.uid = status->uid;
  app.startTicks = pin->startTime;
  if (bootTime) app.launchDate = dateAfterBoot(*bootTime, pin->startTime, ::sysconf(_SC_CLK_TCK));
  std::error_code error;
  app.executable = std::filesystem::read_symlink(folder / "exe", error);
  if (error) app.executable.clear();
  // Read while the pidfd showed it running: the pid named this process all along.
  if (!xpc::isRunning(pin->pidfd.get())) return std::nullopt;
  return app;
}

}  // namespace platform::desktop
