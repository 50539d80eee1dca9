/*
 * Checks which locations cacheSource accepts, against real files in a temporary folder built anew
 * for each test. One file inside the cache must come back as its canonical path, and a table of
 * other locations must each be refused.
 */
#include "platform/audio/cache_source.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform::audio {
namespace {

namespace fs = std::filesystem;

class CacheSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("mv-cache-source-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "cache" / "voice");
    // This sibling's path begins with the same text as the cache's, so a bare string prefix check
    // would wrongly let its file in.
    fs::create_directories(root_ / "cache-old");
    std::ofstream(root_ / "cache" / "voice" / "note.ogg") << "x";
    std::ofstream(root_ / "cache-old" / "note.ogg") << "x";
    std::ofstream(root_ / "outside.ogg") << "x";
    fs::create_symlink(root_ / "outside.ogg", root_ / "cache" / "link.ogg");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path root_;
};

TEST_F(CacheSourceTest, OpensOnlyRegularFilesInsideTheCache) {
  const fs::path cache = root_ / "cache";
  const std::string inside = (cache / "voice" / "note.ogg").string();
  EXPECT_EQ(cacheSource(inside, cache), fs::canonical(inside));

  // The files behind the "..", link and "cache-old" rows do exist, so those rows are refused for
  // where they lead and not because nothing is there.
  const struct {
    std::string location;
    const char* why;
  } refused[] = {
      {"file://" + inside, "a file address"},
      {"https://example.com/note.ogg", "a remote address"},
      {"fd://0", "a descriptor"},
      {"voice/note.ogg", "a relative path"},
      {(cache / "voice" / "missing.ogg").string(), "a missing file"},
      {(cache / "voice").string(), "a folder"},
      {(cache / "voice" / ".." / ".." / "outside.ogg").string(), "a path that leaves the cache"},
      {(cache / "link.ogg").string(), "a link out of the cache"},
      {(root_ / "cache-old" / "note.ogg").string(), "a folder that only starts alike"},
      {"/dev/zero", "a device"},
      {"", "nothing"},
  };
  for (const auto& row : refused) {
    // EXPECT lets the remaining rows run after one fails.
    EXPECT_FALSE(cacheSource(row.location, cache)) << row.why;
  }
  EXPECT_FALSE(cacheSource(inside, "")) << "no cache folder";
}

}  // namespace
}  // namespace platform::audio
