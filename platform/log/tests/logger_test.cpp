#include "platform/log/logger.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/stderr_sink.hpp"
#include "platform/log/testing/memory_sink.hpp"

namespace platform {
namespace {

double now() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST(Logger, RecordsLevelSubsystemCategoryAndArguments) {
  auto sink = std::make_shared<MemorySink>();
  const Logger log(sink, "in.corvella.marvane.guardian", "check");
  const double before = now();
  log.debug("d");
  log.info("i");
  log.notice("tamper: %{public}s", {logPublic("agent_stopped")});
  log.error("policy copy: %{public}s", {logPublic("disk full")});
  log.fault("refusing to run from %{public}s", {logPublic("/tmp/x")});
  log.log(LogLevel::error, "write failed", {logPublic("/var/a"), logPrivate("host")});
  const double after = now();

  const std::vector<LogEntry> entries = sink->entries();
  ASSERT_EQ(entries.size(), 6u);
  const LogLevel levels[] = {LogLevel::debug, LogLevel::info,  LogLevel::notice,
                             LogLevel::error, LogLevel::fault, LogLevel::error};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].level, levels[i]) << i;
    EXPECT_EQ(entries[i].subsystem, "in.corvella.marvane.guardian");
    EXPECT_EQ(entries[i].category, "check");
    EXPECT_GE(entries[i].time.secondsSince1970(), before);
    EXPECT_LE(entries[i].time.secondsSince1970(), after);
  }
  EXPECT_EQ(entries[3].message, "policy copy: %{public}s");
  EXPECT_EQ(entries[3].arguments, std::vector<LogArgument>{logPublic("disk full")});
  EXPECT_EQ(sink->texts(), (std::vector<std::string>{
                               "d", "i", "tamper: agent_stopped", "policy copy: disk full",
                               "refusing to run from /tmp/x", "write failed: /var/a, <private>"}));
  sink->clear();
  EXPECT_TRUE(sink->entries().empty());
}

TEST(Logger, PrivateValuesReachNoSink) {
  auto memory = std::make_shared<MemorySink>();
  std::ostringstream stream;
  auto stderrSink = std::make_shared<StderrSink>(stream);
  for (const Logger& log : {Logger(memory, "in.corvella.marvane.agent", "sites"),
                            Logger(stderrSink, "in.corvella.marvane.agent", "sites")}) {
    log.notice("blocked %{public}s for %s", {logPrivate("secret.example"), logPrivate("alice")});
    log.notice("user %{private}s", {logPublic("alice")});
    log.error("left over", {logPrivate("alice")});
  }
  for (const LogEntry& entry : memory->entries()) {
    EXPECT_EQ(entry.text.find("alice"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("secret"), std::string::npos) << entry.text;
    for (const LogArgument& argument : entry.arguments) {
      EXPECT_EQ(argument.text(), "<private>");
      EXPECT_TRUE(argument.isPrivate());
    }
  }
  EXPECT_EQ(memory->texts(), (std::vector<std::string>{"blocked <private> for <private>",
                                                       "user <private>", "left over: <private>"}));
  EXPECT_EQ(stream.str().find("alice"), std::string::npos) << stream.str();
  EXPECT_EQ(stream.str().find("secret"), std::string::npos) << stream.str();
}

TEST(Logger, CopiesAndOtherCategoriesShareTheSink) {
  auto sink = std::make_shared<MemorySink>();
  const Logger log(sink, "in.corvella.marvane.guardian", "keep");
  const Logger copy = log;
  const Logger update = log.withCategory("update");
  copy.notice("a");
  update.notice("b");
  EXPECT_EQ(update.subsystem(), "in.corvella.marvane.guardian");
  EXPECT_EQ(update.category(), "update");
  EXPECT_EQ(log.category(), "keep");
  const auto entries = sink->entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].category, "keep");
  EXPECT_EQ(entries[1].category, "update");

  EXPECT_THROW(Logger(nullptr, "s", "c"), std::invalid_argument);
}

// Keeps the entries of one category at or above a level, and counts what it was offered.
class PickySink final : public LogSink {
 public:
  PickySink(LogLevel minimum, std::string category)
      : minimum_(minimum), category_(std::move(category)) {}
  void write(const LogEntry& entry) override { written.push_back(entry.text); }
  bool accepts(LogLevel level, std::string_view, std::string_view category) const override {
    return level >= minimum_ && category == category_;
  }
  std::vector<std::string> written;

 private:
  LogLevel minimum_;
  std::string category_;
};

TEST(Logger, AsksItsSinkBeforeWriting) {
  auto sink = std::make_shared<PickySink>(LogLevel::error, "keep");
  const Logger log(sink, "in.corvella.marvane.guardian", "keep");
  const Logger other = log.withCategory("update");
  const struct {
    LogLevel level;
    bool kept;
  } cases[] = {{LogLevel::debug, false},
               {LogLevel::info, false},
               {LogLevel::notice, false},
               {LogLevel::error, true},
               {LogLevel::fault, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(log.isEnabled(c.level), c.kept) << logLevelName(c.level);
    EXPECT_FALSE(other.isEnabled(c.level)) << logLevelName(c.level);
    log.log(c.level, "at %{public}s", {logPublic(logLevelName(c.level))});
    other.log(c.level, "elsewhere");
  }
  EXPECT_EQ(sink->written, (std::vector<std::string>{"at error", "at fault"}));

  // A sink that does not say keeps everything.
  auto memory = std::make_shared<MemorySink>();
  EXPECT_TRUE(Logger(memory, "s", "c").isEnabled(LogLevel::debug));
}

TEST(StderrSink, LeavesOutEntriesBelowItsLevel) {
  std::ostringstream stream;
  const Logger log(std::make_shared<StderrSink>(stream, LogLevel::notice), "s", "c");
  EXPECT_FALSE(log.isEnabled(LogLevel::info));
  EXPECT_TRUE(log.isEnabled(LogLevel::notice));
  log.debug("d");
  log.info("i");
  log.notice("n");
  log.error("e");
  EXPECT_EQ(stream.str().find(" d\n"), std::string::npos);
  EXPECT_EQ(stream.str().find("] i"), std::string::npos) << stream.str();
  EXPECT_NE(stream.str().find("default s[c] n\n"), std::string::npos) << stream.str();
  EXPECT_NE(stream.str().find("error s[c] e\n"), std::string::npos) << stream.str();
}

TEST(Logger, IsUsedFromManyThreadsAtOnce) {
  auto memory = std::make_shared<MemorySink>();
  std::ostringstream stream;
  auto stderrSink = std::make_shared<StderrSink>(stream);
  const Logger toMemory(memory, "in.corvella.marvane", "landing");
  const Logger toStream(stderrSink, "in.corvella.marvane", "landing");
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([=] {
      for (int i = 0; i < kEach; ++i) {
        const Logger copy = toMemory;
        copy.notice("thread %{public}d entry %{public}d", {logPublic(t), logPublic(i)});
        toStream.notice("thread %{public}d entry %{public}d", {logPublic(t), logPublic(i)});
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(memory->entries().size(), static_cast<std::size_t>(kThreads * kEach));

  // Every line is whole: lines never interleave.
  std::istringstream lines(stream.str());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_NE(line.find(" default in.corvella.marvane[landing] thread "), std::string::npos)
        << line;
  }
  EXPECT_EQ(count, kThreads * kEach);
}

}  // namespace
}  // namespace platform
