/*
 * Checks the credentials a heartbeat is sent with, first as a value and then as a file. The value
 * tests cover which tokens are usable, when an offered set replaces the one held, and the JSON
 * form. The file tests save and load in a temporary folder and check owner, modes and links. They
 * also separate two outcomes of loading: bad contents count as no credentials, while bad
 * permissions throw.
 */
#include "lib/health/heartbeat_credentials.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lib/health/heartbeat_credentials_file.hpp"
#include "platform/fs/fs_error.hpp"

namespace MacHealth {
namespace {

using platform::crypto::SecretBytes;
using platform::json::Json;
namespace stdfs = std::filesystem;

// The defaults let a test spell out just the field it is about; the token goes in as text and is
// held as SecretBytes.
HeartbeatCredentials credentials(std::string_view token, std::string device = "dev-1",
                                 std::string account = "acct-1") {
  return {SecretBytes::fromText(token), std::move(device), std::move(account)};
}

// A usable token begins with the prefix, matched by case, and has more than ten characters with
// the prefix included: hbt_ and seven more make eleven. Device and account must not be empty.
TEST(HeartbeatCredentialsTest, Usability) {
  struct Case {
    const char* name;
    std::string token;
    std::string device;
    std::string account;
    bool usable;
  };
  const Case cases[] = {
      {"prefix and eleven characters", "hbt_1234567", "d", "a", true},
      {"exactly ten characters", "hbt_123456", "d", "a", false},
      {"without the prefix", "xyz_1234567890", "d", "a", false},
      {"prefix in another case", "HBT_1234567890", "d", "a", false},
      {"prefix not at the start", "_hbt_1234567890", "d", "a", false},
      {"empty device", "hbt_1234567890", "", "a", false},
      {"empty account", "hbt_1234567890", "d", "", false},
      // Characters, not bytes: seven two-byte letters make eleven characters
      // (usable), six make ten (not usable although 16 bytes long).
      {"eleven characters of more bytes", "hbt_\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "d",
       "a", true},
      {"ten characters of more bytes", "hbt_\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "d", "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(credentials(c.token, c.device, c.account).isUsable(), c.usable) << c.name;
  }
  // The prefix is a parameter, and hbt_ is just its default. A token good under one prefix fails
  // under another.
  EXPECT_TRUE(credentials("tok-1234567890").isUsable("tok-"));
  EXPECT_FALSE(credentials("hbt_1234567890").isUsable("tok-"));
}

TEST(HeartbeatCredentialsTest, OfferingCredentials) {
  using Change = HeartbeatCredentials::Change;
  // The offers vary one thing each against this set: another device, another account, the account
  // in other letters, or a token that is too short.
  const auto held = std::make_optional(credentials("hbt_held-token", "dev-1", "acct-1"));
  const std::optional<HeartbeatCredentials> none;
  const auto sameAccount = credentials("hbt_new-token-1", "dev-2", "acct-1");
  const auto otherAccount = credentials("hbt_new-token-2", "dev-1", "acct-2");
  const auto otherCase = credentials("hbt_new-token-3", "dev-1", "ACCT-1");
  const auto malformed = credentials("hbt_short", "dev-1", "acct-1");

  // The form of the offer is checked first, so a short token is refused as malformed even with the
  // matching account, and also when nothing is held.
  EXPECT_EQ(HeartbeatCredentials::change(held, malformed, true), Change::refuseMalformed);
  EXPECT_EQ(HeartbeatCredentials::change(none, malformed, false), Change::refuseMalformed);
  // Another account is refused only if a set is held and the last argument is true. With that
  // argument false, or with nothing held, the same offer is taken.
  EXPECT_EQ(HeartbeatCredentials::change(held, otherAccount, false), Change::take);
  EXPECT_EQ(HeartbeatCredentials::change(none, otherAccount, true), Change::take);
  EXPECT_EQ(HeartbeatCredentials::change(held, otherAccount, true), Change::refuseOtherAccount);
  // Accounts compare letter by letter, so a difference in case alone makes it another account.
  EXPECT_EQ(HeartbeatCredentials::change(held, otherCase, true), Change::refuseOtherAccount);
  // A new token and a new device are fine as long as the account stays the same.
  EXPECT_EQ(HeartbeatCredentials::change(held, sameAccount, true), Change::take);
  EXPECT_EQ(rawValue(Change::refuseOtherAccount), "refuseOtherAccount");
}

TEST(HeartbeatCredentialsTest, EqualityCoversEveryField) {
  const auto a = credentials("hbt_1234567890");
  // The copy is made by an explicit clone(). Each set below differs from the original in one
  // field, so a comparison that skipped a field would be caught.
  EXPECT_EQ(a, a.clone());
  EXPECT_NE(a, credentials("hbt_1234567891"));
  EXPECT_NE(a, credentials("hbt_1234567890", "dev-2"));
  EXPECT_NE(a, credentials("hbt_1234567890", "dev-1", "acct-2"));
}

TEST(HeartbeatCredentialsTest, Json) {
  const auto original = credentials("hbt_1234567890");
  Json json = platform::json::toJson(original);
  EXPECT_EQ(platform::json::dump(json),
            R"({"account":"acct-1","device":"dev-1","token":"hbt_1234567890"})");
  EXPECT_EQ(platform::json::get<HeartbeatCredentials>(json), original);

  wipeToken(json);
  EXPECT_EQ(json["token"], Json(""));

  // Each of the three fields is required and must be text, and the whole must be an object. Here
  // decode answers with nothing instead of throwing.
  for (const char* bad :
       {R"({"device":"d","account":"a"})", R"({"token":5,"device":"d","account":"a"})",
        R"({"token":"t","account":"a"})", R"({"token":"t","device":"d"})", R"(["t","d","a"])"}) {
    EXPECT_FALSE(platform::json::decode<HeartbeatCredentials>(platform::toBytes(bad))) << bad;
  }
}

// A folder of its own under the system's temporary folder for each test.
class HeartbeatCredentialsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the name it chose over the six X's, so it needs a buffer it can change; the
    // string then holds the real path.
    std::string pattern = (stdfs::temp_directory_path() / "heartbeat-credentials-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  void TearDown() override { stdfs::remove_all(root_); }

  // lstat looks at the entry itself, so a link isn't mistaken for its target. The mask drops the
  // file type and keeps the permission bits along with the set-id and sticky bits.
  static mode_t modeOf(const stdfs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  stdfs::path root_;
};

TEST_F(HeartbeatCredentialsFileTest, SavesPrivatelyAndLoadsBack) {
  // Neither folder exists yet. Loading must treat that as having no credentials, and saving must
  // create both levels.
  const HeartbeatCredentialsFile file(root_ / "secrets" / "heartbeat");
  EXPECT_FALSE(file.load());

  file.save(credentials("hbt_first-token"));
  EXPECT_EQ(modeOf(file.folder()), 0700u);
  EXPECT_EQ(modeOf(file.path()), 0600u);
  EXPECT_EQ(file.load(), credentials("hbt_first-token"));

  // A second save replaces the first set completely, which is why all three fields differ.
  file.save(credentials("hbt_second-token", "dev-9", "acct-9"));
  EXPECT_EQ(file.load(), credentials("hbt_second-token", "dev-9", "acct-9"));

  EXPECT_TRUE(file.remove());
  EXPECT_FALSE(file.load());
  // The result tells whether there was a file to remove, so a second call answers false and
  // doesn't fail.
  EXPECT_FALSE(file.remove());
}

TEST_F(HeartbeatCredentialsFileTest, TightensAnOpenFolderOfOurs) {
  stdfs::create_directories(root_ / "open");
  // An explicit chmod sets the mode whatever the umask is, so the folder is really open before the
  // save.
  ASSERT_EQ(::chmod((root_ / "open").c_str(), 0755), 0);
  const HeartbeatCredentialsFile file(root_ / "open");
  file.save(credentials("hbt_1234567890"));
  EXPECT_EQ(modeOf(root_ / "open"), 0700u);
}

TEST_F(HeartbeatCredentialsFileTest, RefusesAFolderOfSomeoneElse) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder away";
  stdfs::create_directories(root_ / "theirs");
  ASSERT_EQ(::chown((root_ / "theirs").c_str(), 65534, 65534), 0);
  const HeartbeatCredentialsFile file(root_ / "theirs");
  // Caught by hand rather than with EXPECT_THROW, because the kind of the error matters: a failure
  // for another reason must not pass.
  try {
    file.save(credentials("hbt_1234567890"));
    FAIL() << "saved into a folder of another user";
  } catch (const platform::fs::FsError& e) {
    EXPECT_EQ(e.kind(), platform::fs::FsErrorKind::wrongOwner);
  }
  // The refusal has to come before anything is written, or the secret would lie in a folder that
  // another user controls.
  EXPECT_FALSE(stdfs::exists(file.path()));
}

TEST_F(HeartbeatCredentialsFileTest, RefusesALinkInPlaceOfTheFolder) {
  stdfs::create_directories(root_ / "real");
  stdfs::create_directory_symlink(root_ / "real", root_ / "link");
  const HeartbeatCredentialsFile file(root_ / "link");
  EXPECT_THROW(file.save(credentials("hbt_1234567890")), platform::fs::FsError);
  // The target is a folder of our own that would be accepted directly. That it stays empty shows
  // the save didn't follow the link.
  EXPECT_TRUE(stdfs::is_empty(root_ / "real"));
}

TEST_F(HeartbeatCredentialsFileTest, RefusesAFileOthersCanRead) {
  const HeartbeatCredentialsFile file(root_ / "creds");
  file.save(credentials("hbt_1234567890"));
  // The save left the file at 0600 with good contents, so the mode is the one thing wrong. Loading
  // throws here instead of answering none, which keeps an exposed secret apart from a missing one.
  ASSERT_EQ(::chmod(file.path().c_str(), 0644), 0);
  try {
    (void)file.load();
    FAIL() << "read a secret that others can read";
  } catch (const platform::fs::FsError& e) {
    EXPECT_EQ(e.kind(), platform::fs::FsErrorKind::wrongMode);
  }
}

TEST_F(HeartbeatCredentialsFileTest, UnreadableContentsCountAsNoCredentials) {
  const HeartbeatCredentialsFile file(root_ / "creds");
  file.save(credentials("hbt_1234567890"));
  for (const char* contents : {"not json", R"({"token":"t"})", ""}) {
    {
      // Truncating an existing file keeps its mode, so it stays 0600 and loading gets as far as
      // the contents. The inner block closes the stream, so the text is on disk before it is read.
      std::ofstream out(file.path(), std::ios::trunc);
      out << contents;
    }
    EXPECT_FALSE(file.load()) << contents;
  }
}

TEST_F(HeartbeatCredentialsFileTest, AFailedSaveKeepsTheOldFile) {
  const HeartbeatCredentialsFile file(root_ / "creds");
  file.save(credentials("hbt_1234567890"));
  // Text that is not UTF-8 has no JSON form.
  EXPECT_THROW(file.save(credentials("hbt_1234567890", "dev-\xff")), platform::json::EncodeError);
  // The old set must come back whole. It would be lost if the save emptied or removed the file
  // before the new text was ready.
  EXPECT_EQ(file.load(), credentials("hbt_1234567890"));
}

}  // namespace
}  // namespace MacHealth
