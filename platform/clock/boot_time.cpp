#include "platform/clock/boot_time.hpp"

#include <charconv>
#include <fstream>
#include <string>

namespace platform {
namespace {

// Bounds the read; /proc/stat grows with the number of processors and interrupts but stays far
// below this.
constexpr std::streamsize kMaxProcStat = 1024 * 1024;

}  // namespace

std::optional<std::int64_t> bootTimeIn(std::string_view procStat) {
  constexpr std::string_view kKey = "btime ";
  for (std::size_t at = 0; at < procStat.size();) {
    const auto end = procStat.find('\n', at);
    const auto line = procStat.substr(at, end == std::string_view::npos ? end : end - at);
    if (line.starts_with(kKey)) {
      const auto digits = line.substr(kKey.size());
      std::int64_t value = 0;
      const auto [stop, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (error != std::errc{} || stop != digits.data() + digits.size()) return std::nullopt;
      return value;
    }
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return std::nullopt;
}

std::optional<std::int64_t> bootTime(const std::filesystem::path& procRoot) {
  std::ifstream file(procRoot / "stat", std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(static_cast<std::size_t>(kMaxProcStat), '\0');
  file.read(text.data(), kMaxProcStat);
  if (file.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(file.gcount()));
  return bootTimeIn(text);
}

std::optional<Date> dateAfterBoot(std::int64_t bootTime, std::uint64_t ticks, long ticksPerSecond) {
  if (ticksPerSecond <= 0) return std::nullopt;
  const double seconds = static_cast<double>(bootTime) +
                         static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
  if (seconds < 1.0) return std::nullopt;
  return Date(seconds);
}

}  // namespace platform
