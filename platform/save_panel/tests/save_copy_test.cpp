/*
 * Checks the name filter and saveCopy against real files in a temporary folder, with
 * ScriptedSavePanel giving the user's answer. The fixture writes a source file, and save() runs
 * one whole round from request to outcome. Inode numbers show whether a file was replaced, which
 * its contents alone cannot tell. The failure test also calls the file layer directly, because
 * saveCopy has no parameter for substitute system calls.
 */
#include "platform/save_panel/save_copy.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fs/file_copy.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/save_panel/testing/scripted_save_panel.hpp"

namespace platform::save_panel {
namespace {

namespace fs = std::filesystem;
using platform::fs::testing::TemporaryFolder;
using testing::ScriptedSavePanel;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Uses lstat, so a symbolic link gives its own inode and not that of the file it points to.
ino_t inodeOf(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
  return status.st_ino;
}

// "/home/ann/" has nothing after its last slash, so it takes the fallback just as the empty name
// does. The row with the dash checks that bytes above 0x7f are kept.
TEST(SuggestedFileNameTest, KeepsOneComponentWithoutControlCharacters) {
  const struct {
    const char* name;
    const char* expected;
  } rows[] = {
      {"field.png", "field.png"},
      {"../../etc/passwd", "passwd"},
      {"/home/ann/", "Untitled"},
      {"..", "Untitled"},
      {"", "Untitled"},
      {"a\nb\tc.png", "abc.png"},
      {"Mein Feld – Kopie.png", "Mein Feld – Kopie.png"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(suggestedFileName(row.name), row.expected) << row.name;
  }
}

class SaveCopyTest : public ::testing::Test {
 protected:
  void SetUp() override { writeText(source_, "the field, drawn"); }

  // Works without waiting because the panel's `holds` is false: the answer comes inside saveCopy,
  // while the captured local still exists. With no answer the test is marked failed, and the false
  // returned only lets it run on.
  SaveCopyOutcome save(const std::string& name = "field.png") {
    std::optional<SaveCopyOutcome> outcome;
    saveCopy(panel_, source_, name, [&](SaveCopyOutcome o) { outcome.emplace(std::move(o)); });
    EXPECT_TRUE(outcome) << "no answer";
    return outcome ? std::move(*outcome) : SaveCopyOutcome(false);
  }

  TemporaryFolder folder_;
  // Declared after `folder_`, which its initializer uses; members are initialized in declaration
  // order.
  fs::path source_ = folder_ / "cache-field.png";
  ScriptedSavePanel panel_;
};

TEST_F(SaveCopyTest, AcceptedCopiesAndCancelledLeavesEverything) {
  panel_.answer = folder_ / "Saved.png";
  const auto saved = save("../field.png");
  // The outcome itself is true when there was no error; the bool inside it then tells a copy from
  // a cancel.
  ASSERT_TRUE(saved);
  EXPECT_TRUE(*saved);
  EXPECT_EQ(contentsOf(folder_ / "Saved.png"), "the field, drawn");
  ASSERT_EQ(panel_.requests.size(), 1U);
  EXPECT_EQ(panel_.requests[0].suggestedName, "field.png");
  EXPECT_TRUE(panel_.requests[0].createsFolders);

  panel_.answer.reset();
  const auto cancelled = save();
  ASSERT_TRUE(cancelled);
  EXPECT_FALSE(*cancelled);
  EXPECT_EQ(contentsOf(source_), "the field, drawn");
}

TEST_F(SaveCopyTest, TheSourceChosenAsTheTargetIsAlreadySaved) {
  const ino_t before = inodeOf(source_);
  // The second path differs as text but names the same file, so comparing the paths as strings
  // would not be enough here.
  for (const fs::path& chosen : {source_, folder_ / "." / "cache-field.png"}) {
    panel_.answer = chosen;
    const auto saved = save();
    ASSERT_TRUE(saved) << saved.error().what();
    EXPECT_TRUE(*saved);
  }
  // A hard link is a second name for the same inode, which neither the text of the path nor
  // resolving it would show.
  fs::create_hard_link(source_, folder_ / "second-name.png");
  EXPECT_EQ(platform::fs::copyFileReplacing(source_, folder_ / "second-name.png"),
            platform::fs::CopyResult::sameFile);
  // Putting a new file in the source's place would give the name another inode, even with equal
  // contents.
  EXPECT_EQ(inodeOf(source_), before) << "the source was rewritten";
  EXPECT_EQ(contentsOf(source_), "the field, drawn");
}

TEST_F(SaveCopyTest, AnExistingFileIsReplacedWholeAndALinkIsNotFollowed) {
  const fs::path target = folder_ / "old.png";
  writeText(target, "an older field");
  const fs::path elsewhere = folder_ / "elsewhere.txt";
  writeText(elsewhere, "not to be touched");
  const fs::path link = folder_ / "link.png";
  fs::create_symlink(elsewhere, link);

  for (const fs::path& chosen : {target, link}) {
    panel_.answer = chosen;
    const auto saved = save();
    ASSERT_TRUE(saved) << saved.error().what();
    EXPECT_EQ(contentsOf(chosen), "the field, drawn");
    // Needed beside the contents check, which reads through a link and would also pass if the copy
    // had been written into `elsewhere`.
    EXPECT_FALSE(fs::is_symlink(chosen));
  }
  EXPECT_EQ(contentsOf(elsewhere), "not to be touched");
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
        << "a temporary file was left: " << entry.path();
  }
}

// The real calls, with every sync failing as a full disk would make it.
class FsyncFailingCalls : public platform::fs::SystemFileSystemCalls {
 public:
  // Follows the convention of the real call, -1 with the reason in errno.
  int fsync(int) override {
    errno = ENOSPC;
    return -1;
  }
};

TEST_F(SaveCopyTest, AFailedCopyLeavesTheOldFileAsItWas) {
  const fs::path target = folder_ / "old.png";
  writeText(target, "an older field");
  const ino_t before = inodeOf(target);

  FsyncFailingCalls failing;
  EXPECT_THROW(platform::fs::FileCopier(failing).copy(source_, target), platform::fs::FsError);
  EXPECT_EQ(contentsOf(target), "an older field");
  EXPECT_EQ(inodeOf(target), before);

  // Through the panel: a source that is gone, and a folder as the source.
  for (const fs::path& source : {folder_ / "gone.png", folder_.path()}) {
    std::optional<SaveCopyOutcome> outcome;
    panel_.answer = target;
    saveCopy(panel_, source, "x.png", [&](SaveCopyOutcome o) { outcome.emplace(std::move(o)); });
    ASSERT_TRUE(outcome);
    // False here means that the outcome holds an error; a cancel would be a true outcome holding
    // false.
    EXPECT_FALSE(*outcome) << source;
    EXPECT_EQ(contentsOf(target), "an older field");
  }
  std::size_t names = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_.path())) {
    ++names;
  }
  // The source and "old.png" make 2; a temporary file left by any of the three failed copies would
  // raise the count.
  EXPECT_EQ(names, 2U) << "only the source and the old file";
}

}  // namespace
}  // namespace platform::save_panel
