#include "platform/log/stderr_sink.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {

// UTC with milliseconds; "?" for a time the calendar cannot show.
std::string formatTime(Date time) {
  const double seconds = time.secondsSince1970();
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15) return "?";
  const double whole = std::floor(seconds);
  const std::time_t clock = static_cast<std::time_t>(whole);
  int millis = static_cast<int>(std::lround((seconds - whole) * 1000.0));
  std::time_t shown = clock;
  if (millis >= 1000) {
    millis -= 1000;
    ++shown;
  }
  std::tm parts{};
  if (gmtime_r(&shown, &parts) == nullptr) return "?";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
  return buffer;
}

void appendEscaped(std::string& line, std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      line += "\\n";
    } else if (c == '\r') {
      line += "\\r";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c == '\\') {
      line += "\\\\";
    } else if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kDigits[] = "0123456789abcdef";
      line += "\\x";
      line += kDigits[byte >> 4];
      line += kDigits[byte & 0xf];
    } else {
      line += c;
    }
  }
}

}  // namespace

std::string formatLogLine(const LogEntry& entry) {
  std::string line = formatTime(entry.time);
  line += ' ';
  line += logLevelName(entry.level);
  line += ' ';
  appendEscaped(line, entry.subsystem);
  line += '[';
  appendEscaped(line, entry.category);
  line += "] ";
  appendEscaped(line, entry.text);
  line += '\n';
  return line;
}

bool StderrSink::accepts(LogLevel level, std::string_view, std::string_view) const {
  return static_cast<int>(level) >= static_cast<int>(minimum_);
}

void StderrSink::write(const LogEntry& entry) {
  if (!accepts(entry.level, entry.subsystem, entry.category)) return;
  const std::string line = formatLogLine(entry);
  const std::lock_guard lock(mutex_);
  out_ << line << std::flush;
}

}  // namespace platform
