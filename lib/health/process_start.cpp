#include "lib/health/process_start.hpp"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/clock/boot_time.hpp"

namespace MacHealth::ProcessStart {
namespace {

// Bounds a read; <proc>/stat grows with the number of processors and
// interrupts but stays far below this.
constexpr std::streamsize kMaxRecord = 1024 * 1024;

std::optional<std::string> readSmallFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(static_cast<std::size_t>(kMaxRecord), '\0');
  file.read(text.data(), kMaxRecord);
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

template <class T>
std::optional<T> number(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "<pid> (<comm>) <state> <ppid> ... <starttime> ...": the command name may
// hold spaces and parentheses, so the fields after it are counted from the
// last ')'. The start time is field 22, the 20th after the name.
struct StatRecord {
  std::int64_t pid;
  std::uint64_t startTicks;
};

std::optional<StatRecord> parseStat(std::string_view text) {
  const auto open = text.find(' ');
  const auto close = text.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
    return std::nullopt;
  }
  const auto pid = number<std::int64_t>(text.substr(0, open));
  if (!pid) return std::nullopt;
  std::istringstream rest{std::string(text.substr(close + 1))};
  std::string field;
  for (int index = 0; index < 20; ++index) {
    if (!(rest >> field)) return std::nullopt;
  }
  const auto ticks = number<std::uint64_t>(field);
  if (!ticks) return std::nullopt;
  return StatRecord{*pid, *ticks};
}

}  // namespace

std::optional<platform::Date> of(std::int32_t pid, const std::filesystem::path& procRoot) {
  return of(pid, procRoot, sysconf(_SC_CLK_TCK));
}

std::optional<platform::Date> of(std::int32_t pid, const std::filesystem::path& procRoot,
                                 long ticksPerSecond) {
  if (pid <= 0 || ticksPerSecond <= 0) return std::nullopt;
  const auto statText = readSmallFile(procRoot / std::to_string(pid) / "stat");
  if (!statText) return std::nullopt;
  const auto record = parseStat(*statText);
  if (!record || record->pid != pid) return std::nullopt;
  const auto boot = platform::bootTime(procRoot);
  if (!boot) return std::nullopt;
  return platform::dateAfterBoot(*boot, record->startTicks, ticksPerSecond);
}

}  // namespace MacHealth::ProcessStart
