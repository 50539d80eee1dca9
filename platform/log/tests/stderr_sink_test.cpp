/*
 * Checks the text that formatLogLine builds from hand-made entries, then the lines a Logger writes
 * through StderrSink into a string stream. The formatter cases use fixed dates and so compare
 * whole lines, while the sink case stamps real times and matches just their shape with
 * hasTimeThen.
 */
#include "platform/log/stderr_sink.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/logger.hpp"

namespace platform {
namespace {

LogEntry entryAt(Date time, LogLevel level, std::string text) {
  LogEntry entry;
  entry.time = time;
  entry.level = level;
  entry.subsystem = "in.corvella.marvane.guardian";
  entry.category = "check";
  // The copy into message has to come before text is moved from in the next statement.
  entry.message = text;
  entry.text = std::move(text);
  return entry;
}

TEST(FormatLogLine, ShowsTimeLevelSubsystemCategoryAndText) {
  struct Case {
    Date time;
    LogLevel level;
    std::string expected;
  };
  // The second time ends in .9996, which rounds to 1000 ms and must carry into the next second,
  // 21.000. The time of -0.5 must round down to second -1 plus 500 ms, not toward zero. NAN has no
  // calendar date and prints as a question mark.
  const Case cases[] = {
      {Date(1700000000.25), LogLevel::error,
       "2023-11-14 22:13:20.250Z error in.corvella.marvane.guardian[check] text\n"},
      {Date(1700000000.9996), LogLevel::notice,
       "2023-11-14 22:13:21.000Z default in.corvella.marvane.guardian[check] text\n"},
      // Proleptic Gregorian calendar, as gmtime counts.
      {Date::distantPast(), LogLevel::fault,
       "0000-12-30 00:00:00.000Z fault in.corvella.marvane.guardian[check] text\n"},
      {Date(-0.5), LogLevel::debug,
       "1969-12-31 23:59:59.500Z debug in.corvella.marvane.guardian[check] text\n"},
      {Date(NAN), LogLevel::info, "? info in.corvella.marvane.guardian[check] text\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatLogLine(entryAt(c.time, c.level, "text")), c.expected);
  }
}

TEST(FormatLogLine, KeepsEveryEntryOnOneLine) {
  // The message carries a newline, a tab, an escape byte and a backslash. The backslash is doubled
  // in the output, so an escaped newline can't be confused with a typed backslash and n.
  const LogEntry entry =
      entryAt(Date(0), LogLevel::error, "name: evil\n1970-01-01 fault forged\t\x1b[31m\\");
  EXPECT_EQ(formatLogLine(entry),
            "1970-01-01 00:00:00.000Z error in.corvella.marvane.guardian[check] "
            "name: evil\\n1970-01-01 fault forged\\t\\x1b[31m\\\\\n");
}

// Whether a line starts with "YYYY-MM-DD hh:mm:ss.mmmZ " and goes on with rest.
bool hasTimeThen(const std::string& line, const std::string& rest) {
  const std::string pattern = "dddd-dd-dd dd:dd:dd.dddZ ";
  // Equal sizes keep line[i] in range below and rule out trailing text.
  if (line.size() != pattern.size() + rest.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
    const bool digit = std::isdigit(static_cast<unsigned char>(line[i])) != 0;
    if (pattern[i] == 'd' ? !digit : line[i] != pattern[i]) return false;
  }
  return line.compare(pattern.size(), std::string::npos, rest) == 0;
}

TEST(StderrSink, WritesOneLinePerEntryToItsStream) {
  std::ostringstream stream;
  const Logger log(std::make_shared<StderrSink>(stream), "in.corvella.marvane.guardian", "keep");
  log.error("manifest for %{public}s: %{public}s", {logPublic("chrome"), logPublic("denied")});
  log.notice("user %s", {logPrivate("alice")});

  std::istringstream text(stream.str());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  // An assertion rather than an expectation, as the checks below index both lines.
  ASSERT_EQ(lines.size(), 2u) << stream.str();
  EXPECT_TRUE(
      hasTimeThen(lines[0], "error in.corvella.marvane.guardian[keep] manifest for chrome: denied"))
      << lines[0];
  EXPECT_TRUE(hasTimeThen(lines[1], "default in.corvella.marvane.guardian[keep] user <private>"))
      << lines[1];
  // getline also accepts a last line without a newline, so the ending is checked on the raw
  // stream.
  EXPECT_EQ(stream.str().back(), '\n');
}

}  // namespace
}  // namespace platform
