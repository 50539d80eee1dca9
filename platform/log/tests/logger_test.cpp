#include "platform/log/logger.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/memory_sink.hpp"
#include "platform/log/stderr_sink.hpp"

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
