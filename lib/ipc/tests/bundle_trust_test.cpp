/*
 * Tests the verdict on whether a bundle belongs to root alone, and the search for the app that
 * encloses a program. The table test judges invented items without touching the disk; the
 * BundleOnDisk tests build a small bundle in a temporary folder, spoil its modes or owners and
 * read it back. Those tests must run as root, because they rely on new files being root's and then
 * give some away. The enclosing-app tests use plain paths first, then real links.
 */
#include "lib/ipc/bundle_trust.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace MacIPC {
namespace {

using BundleTrust::Attributes;
using BundleTrust::Item;
using BundleTrust::Reason;
using BundleTrust::Verdict;
using platform::fs::FileType;

// Any id other than 0 serves; no account with this number has to exist, since lchown takes the
// bare number.
constexpr uid_t kOther = 501;

// Owner, type and permissions are optional so that a case can leave one out and show how an
// unreadable attribute is judged.
Item item(std::string path, std::optional<std::int64_t> owner, std::optional<FileType> type,
          std::optional<std::int64_t> permissions) {
  return Item{std::move(path), Attributes{owner, type, permissions}};
}

TEST(BundleTrustReason, WordsMatchExactly) {
  EXPECT_EQ(BundleTrust::rawValue(Reason::notRootOwned), "not_root_owned");
  EXPECT_EQ(BundleTrust::rawValue(Reason::writableByOthers), "writable_by_others");
  EXPECT_EQ(BundleTrust::reasonFromRawValue("writable_by_others"), Reason::writableByOthers);
  // Matching is exact: neither another letter case nor the enumerator's own spelling gives a
  // reason.
  EXPECT_EQ(BundleTrust::reasonFromRawValue("Not_Root_Owned"), std::nullopt);
  EXPECT_EQ(BundleTrust::reasonFromRawValue("notRootOwned"), std::nullopt);
}

// An expected untrusted verdict holds the path and reason of the first offending item, then the
// number of offending items.
TEST(BundleTrustJudge, JudgesItemsAsATable) {
  struct Case {
    std::string name;
    std::vector<Item> items;
    Verdict expected;
  };
  // An empty list is unreadable, not trusted. For modes only 0022 matters: 0664 keeps 0020 and
  // 0646 keeps 0002, while 0744 and 07755 keep nothing. Links are excused from the mode test but
  // not from the owner test. A missing owner or missing permissions count against the item. An
  // item that fails both tests counts once, as notRootOwned. In the last row "a" is writable and
  // "b" is foreign, so the verdict names "a" and counts 2.
  const std::vector<Case> cases = {
      {"no items", {}, Verdict::unreadable()},
      {"root 0755 folder and 0644 file",
       {item(".", 0, FileType::directory, 0755), item("Contents/a", 0, FileType::regular, 0644)},
       Verdict::trusted()},
      {"root link with 0777",
       {item(".", 0, FileType::directory, 0755), item("l", 0, FileType::symlink, 0777)},
       Verdict::trusted()},
      {"link of another user",
       {item(".", 0, FileType::directory, 0755), item("l", kOther, FileType::symlink, 0777)},
       Verdict::untrusted("l", Reason::notRootOwned, 1)},
      {"group-writable file",
       {item("f", 0, FileType::regular, 0664)},
       Verdict::untrusted("f", Reason::writableByOthers, 1)},
      {"other-writable file",
       {item("f", 0, FileType::regular, 0646)},
       Verdict::untrusted("f", Reason::writableByOthers, 1)},
      {"owner-only 0744", {item("f", 0, FileType::regular, 0744)}, Verdict::trusted()},
      {"setuid and sticky bits alone",
       {item("f", 0, FileType::regular, 07755)},
       Verdict::trusted()},
      {"owner missing",
       {item("f", std::nullopt, FileType::regular, 0644)},
       Verdict::untrusted("f", Reason::notRootOwned, 1)},
      {"permissions missing",
       {item("f", 0, FileType::regular, std::nullopt)},
       Verdict::untrusted("f", Reason::writableByOthers, 1)},
      {"permissions missing on a link",
       {item("l", 0, FileType::symlink, std::nullopt)},
       Verdict::trusted()},
      {"type missing, writable",
       {item("x", 0, std::nullopt, 0666)},
       Verdict::untrusted("x", Reason::writableByOthers, 1)},
      {"other owner also writable counts once as not root owned",
       {item("f", kOther, FileType::regular, 0666)},
       Verdict::untrusted("f", Reason::notRootOwned, 1)},
      {"first writable, later foreign",
       {item(".", 0, FileType::directory, 0755), item("a", 0, FileType::regular, 0664),
        item("b", kOther, FileType::regular, 0644)},
       Verdict::untrusted("a", Reason::writableByOthers, 2)},
  };
  // EXPECT lets the remaining rows run after a failure, and the name tells which row it was.
  for (const auto& c : cases) {
    EXPECT_EQ(BundleTrust::judge(c.items), c.expected) << c.name;
  }
}

// A fresh folder for one test, deleted with all its contents when the object goes.
class TrustTempFolder {
 public:
  TrustTempFolder() {
    // mkdtemp replaces the X characters in place, so it needs a writable string. It makes the
    // folder with mode 0700, which is then widened to 0755.
    std::string pattern = (std::filesystem::temp_directory_path() / "trust-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
    ::chmod(path_.c_str(), 0755);
  }
  ~TrustTempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A bundle on disk, every item root's with modes 0755 and 0644.
class BundleOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // An effective user of 0 makes the items created below root's without further steps and lets
    // owner() hand them to someone else. When this fails, the test body does not run.
    ASSERT_EQ(::geteuid(), 0u) << "judging owners needs files of other users";
    bundle_ = folder_.path() / "Marvane.app";
    // The empty path means the bundle folder itself. Parents come before their contents because
    // create_directory makes one level only.
    folder("");
    folder("Contents");
    folder("Contents/MacOS");
    file("Contents/MacOS/tool", 0755);
    file("Contents/Info.plist", 0644);
  }

  // The mode is set by chmod because the umask cuts the mode a new folder gets: under umask 022 it
  // would start as 0755, never as 0775.
  void folder(const std::string& path, mode_t mode = 0755) {
    std::filesystem::create_directory(bundle_ / path);
    ::chmod((bundle_ / path).c_str(), mode);
  }
  // For a file that exists already this rewrites the content and sets the new mode but keeps the
  // owner, so tests also use it to change a mode midway.
  void file(const std::string& path, mode_t mode = 0644) {
    std::ofstream(bundle_ / path) << "x";
    ::chmod((bundle_ / path).c_str(), mode);
  }
  void owner(const std::string& path, uid_t uid) {
    // lchown acts on a link itself and not on its target, which the link test needs. A group of -1
    // leaves the group as it is.
    ASSERT_EQ(::lchown((bundle_ / path).c_str(), uid, static_cast<gid_t>(-1)), 0);
  }

  TrustTempFolder folder_;
  std::filesystem::path bundle_;
};

TEST_F(BundleOnDisk, MissingBundleIsUnreadable) {
  EXPECT_EQ(BundleTrust::read(folder_.path() / "Nothing.app"), Verdict::unreadable());
}

TEST_F(BundleOnDisk, RootsAloneIsTrusted) {
  EXPECT_EQ(BundleTrust::read(bundle_), Verdict::trusted());
}

TEST_F(BundleOnDisk, RootLinkOfAnyModeIsFineAndForeignLinkOffends) {
  // The target lies outside the bundle and stays the same throughout; only the link's own owner
  // changes between the two verdicts.
  std::filesystem::create_symlink("/tmp", bundle_ / "Contents/Link");
  EXPECT_EQ(BundleTrust::read(bundle_), Verdict::trusted());
  owner("Contents/Link", kOther);
  EXPECT_EQ(BundleTrust::read(bundle_),
            Verdict::untrusted("Contents/Link", Reason::notRootOwned, 1));
}

TEST_F(BundleOnDisk, WritableModesOffend) {
  // 0744 lets others read but not write, so adding this file leaves the bundle trusted.
  file("Contents/a", 0744);
  EXPECT_EQ(BundleTrust::read(bundle_), Verdict::trusted());
  file("Contents/MacOS/tool", 0664);
  EXPECT_EQ(BundleTrust::read(bundle_),
            Verdict::untrusted("Contents/MacOS/tool", Reason::writableByOthers, 1));
  // This replaces the 0664 set above on the same file, so there is still one offender and the
  // count stays 1.
  file("Contents/MacOS/tool", 0646);
  EXPECT_EQ(BundleTrust::read(bundle_),
            Verdict::untrusted("Contents/MacOS/tool", Reason::writableByOthers, 1));
}

TEST_F(BundleOnDisk, HiddenItemsAreJudged) {
  // The leading dot must not keep an item out of the walk, or a writable file could go unnoticed.
  file("Contents/.hidden", 0666);
  EXPECT_EQ(BundleTrust::read(bundle_),
            Verdict::untrusted("Contents/.hidden", Reason::writableByOthers, 1));
}

TEST_F(BundleOnDisk, ForeignBundleFolderComesFirstAndAllAreCounted) {
  owner("", kOther);
  file("Contents/a", 0666);
  owner("Contents/Info.plist", kOther);
  // The three offenders are the bundle folder (foreign), Contents/a (writable) and
  // Contents/Info.plist (foreign). The folder is judged first, so its path "." and its reason are
  // reported.
  EXPECT_EQ(BundleTrust::read(bundle_), Verdict::untrusted(".", Reason::notRootOwned, 3));
}

TEST_F(BundleOnDisk, FirstOffenderInWalkingOrderGivesTheReason) {
  // A folder is judged before what it holds.
  folder("Contents/Resources", 0775);
  file("Contents/Resources/x", 0644);
  owner("Contents/Resources/x", kOther);
  // The folder's 0775 keeps 0020 under the write mask and makes it the first offender; the foreign
  // file inside it only raises the count to 2.
  EXPECT_EQ(BundleTrust::read(bundle_),
            Verdict::untrusted("Contents/Resources", Reason::writableByOthers, 2));
}

TEST_F(BundleOnDisk, ABundleGivenAsALinkIsJudgedWithTheFolderItLeadsTo) {
  const auto link = folder_.path() / "Link.app";
  std::filesystem::create_directory_symlink(bundle_, link);
  EXPECT_EQ(BundleTrust::read(link), Verdict::trusted());
  file("Contents/MacOS/tool", 0666);
  // The reported path is relative to the bundle, so it reads the same whether the bundle was
  // reached by its own name or by the link.
  EXPECT_EQ(BundleTrust::read(link),
            Verdict::untrusted("Contents/MacOS/tool", Reason::writableByOthers, 1));
  // The mode is put back so that the folder's owner is the only offence left and the expected
  // count is 1.
  file("Contents/MacOS/tool", 0755);
  owner("", kOther);
  EXPECT_EQ(BundleTrust::read(link), Verdict::untrusted(".", Reason::notRootOwned, 1));
}

TEST(BundleTrustEnclosingApp, FindsTheAppAboveContentsMacOS) {
  EXPECT_EQ(BundleTrust::enclosingApp("/Applications/Marvane.app/Contents/MacOS/tool"),
            std::filesystem::path("/Applications/Marvane.app"));
  // Each path misses the pattern in one respect: another folder than MacOS, a different letter
  // case, an ending other than ".app", or no app folder above at all.
  const std::vector<std::string> none = {
      "/Applications/Marvane.app/Contents/Resources/tool",
      "/Applications/Marvane.app/Contents/macos/tool",
      "/Applications/Marvane.app/contents/MacOS/tool",
      "/Applications/Marvane.App/Contents/MacOS/tool",
      "/Applications/Marvane.appx/Contents/MacOS/tool",
      "/Applications/in.corvella.marvane.mac.net.systemextension/Contents/MacOS/net",
      "/Contents/MacOS/tool",
      "/tool",
  };
  for (const auto& path : none) EXPECT_EQ(BundleTrust::enclosingApp(path), std::nullopt) << path;
}

TEST(BundleTrustEnclosingApp, ResolvesLinksFirst) {
  TrustTempFolder folder;
  const auto real = folder.path() / "Real.app/Contents/MacOS";
  std::filesystem::create_directories(real);
  std::ofstream(real / "tool") << "x";
  std::filesystem::create_directories(folder.path() / "bin");
  // The link sits in a plain "bin" folder, so the app can be found only from the path the link
  // leads to.
  std::filesystem::create_symlink(real / "tool", folder.path() / "bin/tool");
  // The temporary folder may itself be reached through a link, as on macOS, where /var leads to
  // /private/var. The expected paths therefore have to be resolved as well.
  const auto canonicalFolder = std::filesystem::canonical(folder.path());
  EXPECT_EQ(BundleTrust::enclosingApp(folder.path() / "bin/tool"), canonicalFolder / "Real.app");
  // A link into the MacOS folder of a bundle named otherwise.
  std::filesystem::create_directory_symlink(folder.path() / "Real.app",
                                            folder.path() / "Alias.app");
  // The path as written already fits the pattern and would give Alias.app; the answer Real.app
  // shows that links are resolved before the names are compared.
  EXPECT_EQ(BundleTrust::enclosingApp(folder.path() / "Alias.app/Contents/MacOS/tool"),
            canonicalFolder / "Real.app");
}

}  // namespace
}  // namespace MacIPC
