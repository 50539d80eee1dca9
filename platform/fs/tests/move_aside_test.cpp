/*
 * These tests check that moveAside renames a damaged file to a free name beside it and returns
 * that name, or an empty optional when there is nothing to move. Each test fills a temporary
 * folder, calls moveAside and reads the files back by content, which shows that no earlier copy
 * was overwritten. Failures are expected as FsError.
 */
#include "platform/fs/move_aside.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/folders.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"

namespace platform::fs {
namespace {

using testing::TemporaryFolder;

// The first copy gets the bare suffix and later ones count from 2. With .damaged, -2 and -4 taken,
// the third damage goes to -3.
TEST(MoveAside, EachDamagedVersionIsKeptUnderTheNextFreeName) {
  TemporaryFolder folder;
  const auto file = folder / "log.json";
  EXPECT_EQ(moveAside(file), std::nullopt) << "nothing there, nothing moved";

  writeFileAtomically(file, toBytes("first damage"));
  EXPECT_EQ(moveAside(file), folder / "log.json.damaged");
  writeFileAtomically(file, toBytes("second damage"));
  EXPECT_EQ(moveAside(file), folder / "log.json.damaged-2");
  // A gap is taken again before the names after it.
  writeFileAtomically(folder / "log.json.damaged-4", toBytes("someone else's"));
  writeFileAtomically(file, toBytes("third damage"));
  EXPECT_EQ(moveAside(file), folder / "log.json.damaged-3");

  // After the last move the original name is free again.
  EXPECT_FALSE(statNoFollow(file).value());
  EXPECT_EQ(toString(readFile(folder / "log.json.damaged").value()), "first damage");
  EXPECT_EQ(toString(readFile(folder / "log.json.damaged-2").value()), "second damage");
  EXPECT_EQ(toString(readFile(folder / "log.json.damaged-3").value()), "third damage");
  EXPECT_EQ(toString(readFile(folder / "log.json.damaged-4").value()), "someone else's");
}

TEST(MoveAside, ALinkOrAFolderInThePlaceOfTheFileIsMovedItself) {
  TemporaryFolder folder;
  writeFileAtomically(folder / "target", toBytes("kept where it is"));
  ASSERT_EQ(::symlink((folder / "target").c_str(), (folder / "linked").c_str()), 0);
  createFolder(folder / "folder");
  writeFileAtomically(folder / "folder" / "inside", toBytes("x"));

  EXPECT_EQ(moveAside(folder / "linked"), folder / "linked.damaged");
  EXPECT_EQ(moveAside(folder / "folder"), folder / "folder.damaged");
  EXPECT_EQ(statNoFollow(folder / "linked.damaged").value()->type, FileType::symlink);
  EXPECT_EQ(toString(readFile(folder / "target").value()), "kept where it is");
  // The folder is renamed with its contents, so the inner file is found under the new name.
  EXPECT_EQ(toString(readFile(folder / "folder.damaged" / "inside").value()), "x");
}

TEST(MoveAside, WhenEveryNameIsTakenTheFileStaysAndTheMoveFails) {
  TemporaryFolder folder;
  const auto file = folder / "suite.json";
  writeFileAtomically(file, toBytes("damaged"));
  for (int copy = 1; copy <= kMostDamagedCopies; ++copy) {
    // Copy 1 has no number, copy 2 ends in -2, and so on up to the limit, so the loop occupies
    // every name moveAside may try.
    const std::string suffix = copy == 1 ? ".damaged" : ".damaged-" + std::to_string(copy);
    writeFileAtomically(file.native() + suffix, toBytes("older"));
  }
  try {
    moveAside(file);
    // FAIL returns from the test, so this line is reached only when nothing was thrown.
    FAIL() << "the move should have failed";
  } catch (const FsError& error) {
    EXPECT_EQ(error.errorNumber(), EEXIST);
    // The error names the file that was to be moved, not the last name tried.
    EXPECT_EQ(error.path(), file);
  }
  EXPECT_EQ(toString(readFile(file).value()), "damaged");
  // The older copies plus the original: nothing was added or lost by the failed move.
  EXPECT_EQ(listFolder(folder.path()).value().size(),
            static_cast<std::size_t>(kMostDamagedCopies) + 1);
}

TEST(MoveAside, APathThroughAFileFailsTheMove) {
  TemporaryFolder folder;
  // A missing parent means there is nothing to move, unlike a parent that is a plain file, which
  // is an error below.
  EXPECT_EQ(moveAside(folder / "no such folder" / "file"), std::nullopt);
  writeFileAtomically(folder / "plain", toBytes("x"));
  try {
    moveAside(folder / "plain" / "file");
    FAIL() << "the move should have failed";
  } catch (const FsError& error) {
    EXPECT_EQ(error.kind(), FsErrorKind::notDirectory);
  }
}

}  // namespace
}  // namespace platform::fs
