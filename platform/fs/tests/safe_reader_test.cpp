/*
 * These tests check which files readFile accepts and which kind of error it gives for the rest.
 * The fixture writes one acceptable file, and each refusal case departs from it or puts something
 * else in its place. readFileIfPresent is held to the same rules except that a missing file
 * becomes an empty optional. Setting and changing owners here needs root.
 */
#include "platform/fs/safe_reader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace platform::fs {
namespace {

using testing::TemporaryFolder;

class SafeReader : public ::testing::Test {
 protected:
  // A root-owned file of mode 0644 holding "eleven byte".
  std::filesystem::path goodFile(const std::string& name) {
    const auto path = folder / name;
    // Mode and owner are set explicitly, so each case starts from the same file whatever the
    // umask.
    writeFileAtomically(path, toBytes("eleven byte"), {.mode = 0644, .owner = 0, .group = 0});
    return path;
  }

  TemporaryFolder folder;
};

TEST_F(SafeReader, ReadsAFileThatMeetsEveryRequirement) {
  const auto path = goodFile("good");
  // The content is exactly 11 bytes, so the cap is inclusive. Mode 0644 shares no bit with 0022,
  // so the mode check passes as well.
  const ReadRequirements strict{.owner = 0, .forbiddenModeBits = 0022, .maxSize = 11};
  EXPECT_EQ(toString(readFile(path, strict).value()), "eleven byte");
  EXPECT_EQ(toString(readFileIfPresent(path, strict).value().value()), "eleven byte");
}

TEST_F(SafeReader, RefusesFilesThatCannotBeTrusted) {
  // One row of the table: make builds the entry when the loop reaches the row, then the read must
  // fail with the given kind. All rows share one folder, so their file names must differ.
  struct Case {
    const char* name;
    std::function<std::filesystem::path()> make;
    ReadRequirements requirements;
    FsErrorKind kind;
  };
  const Case cases[] = {
      {"symbolic link to a good file",
       [&] {
         const auto path = folder / "link";
         // EXPECT is used because ASSERT returns without a value, which a lambda returning a path
         // cannot do.
         EXPECT_EQ(::symlink(goodFile("target").c_str(), path.c_str()), 0);
         return path;
       },
       {},
       FsErrorKind::isLink},
      {"folder",
       [&] {
         const auto path = folder / "folder";
         EXPECT_EQ(::mkdir(path.c_str(), 0755), 0);
         return path;
       },
       {},
       FsErrorKind::notRegular},
      {"named pipe (must not block)",
       [&] {
         const auto path = folder / "pipe";
         // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
         // blocking open would hang the test.
         EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
         return path;
       },
       {},
       FsErrorKind::notRegular},
      {"one byte over the cap",
       [&] { return goodFile("big"); },
       {.maxSize = 10},
       FsErrorKind::tooLarge},
      {"owned by uid 1",
       [&] {
         const auto path = goodFile("foreign");
         // Only the user changes; group and mode stay acceptable, so the owner check alone must
         // refuse the file.
         EXPECT_EQ(::chown(path.c_str(), 1, 0), 0);
         return path;
       },
       {.owner = 0},
       FsErrorKind::wrongOwner},
      {"group-writable",
       [&] {
         const auto path = goodFile("writable");
         // 0664 & 0022 leaves 0020, the group's write bit.
         EXPECT_EQ(::chmod(path.c_str(), 0664), 0);
         return path;
       },
       {.forbiddenModeBits = 0022},
       FsErrorKind::wrongMode},
      {"other-writable",
       [&] {
         const auto path = goodFile("world");
         // 0646 & 0022 leaves 0002, the write bit for others. Either forbidden bit alone is enough
         // to refuse.
         EXPECT_EQ(::chmod(path.c_str(), 0646), 0);
         return path;
       },
       {.forbiddenModeBits = 0022},
       FsErrorKind::wrongMode},
      {"missing", [&] { return folder / "absent"; }, {}, FsErrorKind::missing},
      {"a file used as a folder",
       [&] { return goodFile("plain") / "inner"; },
       {},
       FsErrorKind::notDirectory},
  };
  for (const Case& c : cases) {
    // Adds the row's name to failure messages inside the loop.
    SCOPED_TRACE(c.name);
    const auto path = c.make();
    const auto read = readFile(path, c.requirements);
    // The test must stop here if the read succeeded, because there would be no error to inspect
    // below.
    ASSERT_FALSE(read) << "the read should have been refused";
    EXPECT_EQ(read.error().kind(), c.kind) << read.error().what();
    EXPECT_EQ(read.error().path(), path);
  }
}

TEST_F(SafeReader, AMissingFileIsAbsentButOtherRefusalsStayErrors) {
  EXPECT_EQ(readFileIfPresent(folder / "absent").value(), std::nullopt);
  // A missing parent folder counts as absence as well.
  EXPECT_EQ(readFileIfPresent(folder / "no folder" / "absent").value(), std::nullopt);

  const auto link = folder / "link";
  ASSERT_EQ(::symlink(goodFile("target").c_str(), link.c_str()), 0);
  const auto linked = readFileIfPresent(link);
  ASSERT_FALSE(linked);
  EXPECT_EQ(linked.error().kind(), FsErrorKind::isLink);
  const auto big = readFileIfPresent(goodFile("big"), {.maxSize = 4});
  ASSERT_FALSE(big);
  EXPECT_EQ(big.error().kind(), FsErrorKind::tooLarge);
}

TEST_F(SafeReader, TheCapHoldsForFilesThatReportNoSize) {
  // Kernel files report a size of 0 and are read to their end all the same.
  if (::access("/proc/version", R_OK) != 0) GTEST_SKIP() << "no /proc";
  EXPECT_FALSE(readFile("/proc/version").value().empty());
  // A check of the reported size alone would let this through, since 0 is below 4; the cap must
  // also hold for the bytes actually read.
  const auto capped = readFile("/proc/version", {.maxSize = 4});
  ASSERT_FALSE(capped) << "the read should have been refused";
  EXPECT_EQ(capped.error().kind(), FsErrorKind::tooLarge);
}

}  // namespace
}  // namespace platform::fs
