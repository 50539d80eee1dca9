/*
 * Checks how the start date of a process is derived from a proc folder: the btime in its stat
 * file, in seconds since 1970, plus the start ticks in the process's own record divided by the
 * ticks per second. The fixture gives each test a temporary folder to fill in that shape, so boot
 * times, pids and broken records can be made up. The last test reads the running system instead.
 */
#include "lib/health/process_start.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/fs/tests/temporary_folder.hpp"

namespace MacHealth {
namespace {

using platform::Date;
using platform::fs::testing::TemporaryFolder;

// Ticks per second handed to the reader, so 12345 start ticks mean 123.45 s after boot.
constexpr long kTicks = 100;
constexpr const char* kBootStat = "cpu  1 2 3 4\nintr 5 6\nbtime 1700000000\nprocesses 9\n";

void writeText(const std::filesystem::path& path, const std::string& text) {
  // An ofstream does not create folders, so the folder of the pid has to exist first. Opening also
  // truncates, which lets a test replace an earlier record.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A stat record with the given pid, command name and start ticks (field 22).
std::string statRecord(int pid, const std::string& command, const std::string& startTicks) {
  // The pid is field 1 and the command in parentheses field 2, so S is field 3 and the 18 numbers
  // after it are fields 4 to 21, which puts startTicks at field 22.
  return std::to_string(pid) + " (" + command +
         ") S 1 2 3 0 -1 4194560 10 0 0 0 1 2 0 0 20 0 1 0 " + startTicks +
         " 1000 100 18446744073709551615 0 0\n";
}

class ProcessStartTest : public ::testing::Test {
 protected:
  TemporaryFolder proc_;
};

TEST_F(ProcessStartTest, BootTimePlusStartTicks) {
  writeText(proc_ / "stat", kBootStat);
  writeText(proc_.path() / "4321" / "stat", statRecord(4321, "Marvane Agent", "12345"));
  EXPECT_EQ(ProcessStart::of(4321, proc_.path(), kTicks), Date(1'700'000'000.0 + 123.45));
}

TEST_F(ProcessStartTest, ACommandNameWithSpacesAndParentheses) {
  writeText(proc_ / "stat", kBootStat);
  // Splitting at spaces or at the first closing parenthesis would land on wrong fields here, so
  // they have to be counted from the last one. 250 ticks / 100 give 2.5 s after boot.
  writeText(proc_.path() / "77" / "stat", statRecord(77, "a) b (c) 9 9", "250"));
  EXPECT_EQ(ProcessStart::of(77, proc_.path(), kTicks), Date(1'700'000'002.5));
}

TEST_F(ProcessStartTest, NothingWithoutAnAnswerForThatProcess) {
  writeText(proc_ / "stat", kBootStat);
  // The record in folder 10 names pid 11, so the pid inside the record must agree with the one
  // asked for.
  writeText(proc_.path() / "10" / "stat", statRecord(11, "other", "100"));
  writeText(proc_.path() / "12" / "stat", "12 (short) S 1 2\n");
  // Digits followed by other text must be refused whole, not read as 12.
  writeText(proc_.path() / "13" / "stat", statRecord(13, "bad", "12x"));
  writeText(proc_.path() / "14" / "stat", "");
  struct Case {
    const char* name;
    std::int32_t pid;
  };
  for (const Case c : {Case{"no such process", 99}, Case{"record of another process", 10},
                       Case{"record cut short", 12}, Case{"start not a number", 13},
                       Case{"empty record", 14}, Case{"pid zero", 0}, Case{"negative pid", -1}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProcessStart::of(c.pid, proc_.path(), kTicks), std::nullopt);
  }
}

TEST_F(ProcessStartTest, NothingWithoutABootTimeOrBeforeTheFirstSecond) {
  writeText(proc_.path() / "5" / "stat", statRecord(5, "x", "10"));
  EXPECT_EQ(ProcessStart::of(5, proc_.path(), kTicks), std::nullopt);
  writeText(proc_ / "stat", "cpu 1\n");
  EXPECT_EQ(ProcessStart::of(5, proc_.path(), kTicks), std::nullopt);
  // With a boot time of 0 the start is 10 / 100 = 0.1 s, which gives no answer; the 100 ticks
  // written below give 1.0 s, which is accepted.
  writeText(proc_ / "stat", "btime 0\n");
  EXPECT_EQ(ProcessStart::of(5, proc_.path(), kTicks), std::nullopt);  // 0.1 s after 1970
  writeText(proc_.path() / "5" / "stat", statRecord(5, "x", "100"));
  EXPECT_EQ(ProcessStart::of(5, proc_.path(), kTicks), Date(1.0));
}

TEST(ProcessStartSystemTest, ThisProcessStartedBeforeNowAndOnlyOnce) {
  const auto start = ProcessStart::of(static_cast<std::int32_t>(::getpid()));
  ASSERT_TRUE(start);
  // time() cuts off the fraction of the second, so a process started just now could seem to start
  // later than now; the added second allows for that.
  const double now = static_cast<double>(std::time(nullptr));
  EXPECT_LE(start->secondsSince1970(), now + 1);
  EXPECT_GT(start->secondsSince1970(), 1'000'000'000.0);
  EXPECT_EQ(ProcessStart::of(static_cast<std::int32_t>(::getpid())), start);
}

}  // namespace
}  // namespace MacHealth
