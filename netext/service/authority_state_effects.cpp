/*
 * Writes log lines that were decided on earlier as plain data, and formats dates for them in UTC.
 */
#include "netext/service/authority_state_effects.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace netext::service {

void emit(const platform::Logger& logger, const LogLine& line) {
  using platform::logPublic;
  const auto& v = line.values;
  const auto at = [&](std::size_t i) { return logPublic(v[i]); };
  // The logger takes its arguments as a braced list, whose length is fixed in the source, so each
  // number of values needs its own case.
  switch (v.size()) {
    case 0:
      return logger.log(line.level, line.message);
    case 1:
      return logger.log(line.level, line.message, {at(0)});
    case 2:
      return logger.log(line.level, line.message, {at(0), at(1)});
    case 3:
      return logger.log(line.level, line.message, {at(0), at(1), at(2)});
    case 4:
      return logger.log(line.level, line.message, {at(0), at(1), at(2), at(3)});
    case 5:
      return logger.log(line.level, line.message, {at(0), at(1), at(2), at(3), at(4)});
    case 6:
      return logger.log(line.level, line.message, {at(0), at(1), at(2), at(3), at(4), at(5)});
    case 7:
      return logger.log(line.level, line.message,
                        {at(0), at(1), at(2), at(3), at(4), at(5), at(6)});
    // Eight values or more: the first eight are written and a ninth is dropped.
    default:
      return logger.log(line.level, line.message,
                        {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)});
  }
}

std::string logDateText(platform::Date date) {
  // Rounds down, also before 1970: -0.5 becomes -1 and shows as 23:59:59, where a plain cast would
  // give 0.
  const double seconds = std::floor(date.secondsSince1970());
  // NaN and infinity have no defined conversion to time_t, so they stop here.
  if (!std::isfinite(seconds)) return "?";
  const auto whole = static_cast<std::time_t>(seconds);
  std::tm parts{};
  if (gmtime_r(&whole, &parts) == nullptr) return "?";
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S +0000", &parts);
  return length == 0 ? "?" : std::string(text, length);
}

}  // namespace netext::service
