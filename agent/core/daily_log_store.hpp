#pragma once

// Keeps one daily log in "daily-log.json" in the program's support folder.
//
//   DailyLogStore store(DailyLogStore::defaultURL(paths, bundleIdentifier));
//   DailyLog log = store.read();
//   log.pledge(now, start, day, calendar);
//   store.write(log);
//
// The file is compact JSON with dates as seconds since 2001 and slashes
// escaped, the form earlier versions wrote. Reading never fails: a missing
// or unreadable file is an empty log. A file that is there but does not load
// is moved aside ("daily-log.json.damaged", then "-2", "-3" ...) before a
// write replaces it, so one damaged entry never costs the whole log. Reads
// and writes run on the caller's thread; nothing is cached.

#include <filesystem>
#include <optional>
#include <string>

#include "agent/core/daily_log.hpp"
#include "platform/core/bytes.hpp"
#include "platform/paths/paths.hpp"

namespace MarvaneCore {

class DailyLogStore {
 public:
  static constexpr std::string_view kFileName = "daily-log.json";

  // The support folder of the program plus "daily-log.json".
  static std::filesystem::path defaultURL(const platform::Paths& paths,
                                          const std::optional<std::string>& bundleIdentifier);

  explicit DailyLogStore(std::optional<std::filesystem::path> url) : url_(std::move(url)) {}

  const std::optional<std::filesystem::path>& url() const { return url_; }

  DailyLog read() const;
  // Replaces the file with the log; false when it could not be written.
  bool write(const DailyLog& log) const;

  // The bytes a log is stored as.
  static platform::Bytes encode(const DailyLog& log);

 private:
  std::optional<std::filesystem::path> url_;
};

}  // namespace MarvaneCore
