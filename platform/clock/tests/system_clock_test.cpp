#include "platform/clock/system_clock.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <fstream>

namespace platform {
namespace {

double bootTimeNow() {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clock-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path write(const std::string& name, const std::string& content) const {
    const auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(SystemClock, ContinuousClockIsBootTimeAndNeverDecreases) {
  const SystemClock clock;
  const double before = bootTimeNow();
  double previous = clock.continuousSeconds();
  for (int i = 0; i < 10000; ++i) {
    const double reading = clock.continuousSeconds();
    ASSERT_GE(reading, previous);
    previous = reading;
  }
  const double after = bootTimeNow();
  EXPECT_GE(previous, before);
  EXPECT_LE(previous, after);
}

TEST(SystemClock, WallClockIsTheSystemTime) {
  const SystemClock clock;
  const double system =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LT(std::fabs(clock.now().secondsSince1970() - system), 60.0);
}

TEST(SystemClock, ReadsTheKernelBootIdByDefault) {
  std::ifstream in(SystemClock::kBootIdPath);
  std::string expected;
  std::getline(in, expected);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(SystemClock().bootSessionId(), expected);
}

TEST(SystemClock, BootIdIsTrimmed) {
  const TempDir dir;
  const struct {
    const char* content;
    const char* id;
  } cases[] = {
      {"0f6e1c1a-5d0b-4f7e-9d51-3c2a9a8b7c6d\n", "0f6e1c1a-5d0b-4f7e-9d51-3c2a9a8b7c6d"},
      {"  abc \r\n\n", "abc"},
      {"no-newline", "no-newline"},
      {"\tinner space kept\n", "inner space kept"},
  };
  for (const auto& c : cases) {
    const SystemClock clock(dir.write("boot_id", c.content));
    EXPECT_EQ(clock.bootSessionId(), c.id) << c.content;
  }
}

TEST(SystemClock, BootIdIsReadOnceAtConstruction) {
  const TempDir dir;
  const auto file = dir.write("boot_id", "first\n");
  const SystemClock clock(file);
  dir.write("boot_id", "second\n");
  EXPECT_EQ(clock.bootSessionId(), "first");
}

TEST(SystemClock, MissingOrBlankBootIdIsRefused) {
  const TempDir dir;
  const struct {
    std::filesystem::path path;
    SystemClock::Failure::Kind kind;
  } cases[] = {
      {dir.path() / "missing", SystemClock::Failure::Kind::bootIdUnreadable},
      {dir.path(), SystemClock::Failure::Kind::bootIdUnreadable},
      {dir.write("empty", ""), SystemClock::Failure::Kind::bootIdEmpty},
      {dir.write("blank", " \n\t\n"), SystemClock::Failure::Kind::bootIdEmpty},
  };
  for (const auto& c : cases) {
    try {
      SystemClock clock(c.path);
      ADD_FAILURE() << "accepted " << c.path;
    } catch (const SystemClock::Failure& failure) {
      EXPECT_EQ(failure.kind(), c.kind) << c.path;
    }
  }
}

}  // namespace
}  // namespace platform
