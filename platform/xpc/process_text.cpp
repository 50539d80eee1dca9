#include "platform/xpc/process_text.hpp"

#include <sys/sysmacros.h>

#include <charconv>

namespace platform::xpc {
namespace {

// Reads an unsigned number in `base` at the front of `text` and drops it; nothing unless at
// least one digit is there.
template <class Number>
std::optional<Number> takeNumber(std::string_view& text, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

bool takeChar(std::string_view& text, char wanted) {
  if (text.empty() || text.front() != wanted) return false;
  text.remove_prefix(1);
  return true;
}

void skipSpaces(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// "START-END PERMS OFFSET MAJOR:MINOR INODE [PATH]"; nothing when it does not read so.
std::optional<ExecutableMapping> mappingIn(std::string_view line, bool& executable) {
  ExecutableMapping mapping;
  const auto start = takeNumber<std::uint64_t>(line, 16);
  if (!start || !takeChar(line, '-')) return std::nullopt;
  const auto end = takeNumber<std::uint64_t>(line, 16);
  if (!end || !takeChar(line, ' ') || line.size() < 5 || line[4] != ' ') return std::nullopt;
  const std::string_view permissions = line.substr(0, 4);
  line.remove_prefix(5);
  const auto offset = takeNumber<std::uint64_t>(line, 16);
  if (!offset || !takeChar(line, ' ')) return std::nullopt;
  const auto major = takeNumber<unsigned>(line, 16);
  if (!major || !takeChar(line, ':')) return std::nullopt;
  const auto minor = takeNumber<unsigned>(line, 16);
  if (!minor || !takeChar(line, ' ')) return std::nullopt;
  const auto inode = takeNumber<std::uint64_t>(line);
  if (!inode || (!line.empty() && line.front() != ' ')) return std::nullopt;
  skipSpaces(line);
  executable = permissions[2] == 'x';
  mapping.start = *start;
  mapping.end = *end;
  mapping.writable = permissions[1] == 'w';
  mapping.offset = *offset;
  mapping.device = makedev(*major, *minor);
  mapping.inode = static_cast<ino_t>(*inode);
  mapping.path = std::string(line);
  return mapping;
}

}  // namespace

std::optional<std::uint64_t> startTimeIn(std::string_view stat) {
  const auto close = stat.rfind(')');
  if (close == std::string_view::npos) return std::nullopt;
  // After ") " come field 3 (state) onwards; the start time is the 20th of them.
  std::size_t at = close + 1;
  for (int field = 3; field < 22; ++field) {
    at = stat.find(' ', at + 1);
    if (at == std::string_view::npos) return std::nullopt;
  }
  std::string_view rest = stat.substr(at + 1);
  return takeNumber<std::uint64_t>(rest);
}

std::optional<pid_t> tracerIn(std::string_view status) {
  constexpr std::string_view key = "TracerPid:";
  for (std::size_t at = 0; at < status.size();) {
    auto end = status.find('\n', at);
    if (end == std::string_view::npos) end = status.size();
    std::string_view line = status.substr(at, end - at);
    at = end + 1;
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    const auto tracer = takeNumber<pid_t>(line);
    if (!tracer || !line.empty() || *tracer < 0) return std::nullopt;
    return tracer;
  }
  return std::nullopt;
}

std::optional<std::vector<ExecutableMapping>> executableMappingsIn(std::string_view maps) {
  std::vector<ExecutableMapping> out;
  for (std::size_t at = 0; at < maps.size();) {
    auto end = maps.find('\n', at);
    if (end == std::string_view::npos) end = maps.size();
    const std::string_view line = maps.substr(at, end - at);
    at = end + 1;
    if (line.empty()) continue;
    bool executable = false;
    auto mapping = mappingIn(line, executable);
    if (!mapping) return std::nullopt;
    if (executable) out.push_back(std::move(*mapping));
  }
  return out;
}

}  // namespace platform::xpc
