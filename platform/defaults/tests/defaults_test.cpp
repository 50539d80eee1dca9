/*
 * Exercises a file-backed store of JSON values under a temporary root: where a suite's file lies,
 * which names are refused, how strictly typed reads treat values of another type, and what becomes
 * of a file that does not hold an object. The fixture is built anew for each test with a fixed
 * user. Suites are opened by name, and where persistence matters a second object of the same name
 * reads what the first one wrote.
 */
#include "platform/defaults/defaults.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/fs/tests/temporary_folder.hpp"

namespace {

using platform::Defaults;
using platform::json::Json;

class DefaultsTest : public ::testing::Test {
 protected:
  // Must stay above paths, whose initializer calls root.path(): members are built in the order
  // they are declared.
  platform::fs::testing::TemporaryFolder root;
  platform::Paths paths{root.path(), platform::User{.uid = 501, .home = "/home/ann"}};
};

TEST_F(DefaultsTest, SuiteLivesInTheUsersPreferencesUnderTheRoot) {
  const auto suite = Defaults::suite(paths, "group.in.corvella.marvane");
  ASSERT_TRUE(suite);
  EXPECT_EQ(suite->file(),
            root.path() / "home/ann/Library/Preferences/group.in.corvella.marvane.json");
  // The name goes into the file name, so one with a slash could lead to another folder.
  EXPECT_FALSE(Defaults::suite(paths, ""));
  EXPECT_FALSE(Defaults::suite(paths, "../x"));
  EXPECT_FALSE(Defaults::suite(paths, ".."));
}

TEST_F(DefaultsTest, ValuesSurviveANewSuiteObjectAndTypesAreStrict) {
  auto suite = *Defaults::suite(paths, "s");
  EXPECT_FALSE(suite.string("k"));
  ASSERT_TRUE(suite.set("text", Json("de")));
  ASSERT_TRUE(suite.set("list", Json::array({"de", "en"})));
  ASSERT_TRUE(suite.set("n", Json(12.5)));
  ASSERT_TRUE(suite.set("i", Json(7)));
  ASSERT_TRUE(suite.set("mixed", Json::array({"de", 1})));

  const auto again = *Defaults::suite(paths, "s");
  EXPECT_EQ(again.string("text"), "de");
  EXPECT_EQ(again.stringList("list"), (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(again.number("n"), 12.5);
  // A whole number reads as either kind (7 also as 7.0), but 12.5 is never rounded to an integer.
  EXPECT_EQ(again.number("i"), 7.0);
  EXPECT_EQ(again.integer("i"), 7);
  EXPECT_FALSE(again.integer("n"));
  EXPECT_FALSE(again.string("n"));
  EXPECT_FALSE(again.stringList("text"));
  // One element that is no string spoils the whole list; the strings in it are not returned alone.
  EXPECT_FALSE(again.stringList("mixed"));
  EXPECT_FALSE(again.boolean("i"));
}

TEST_F(DefaultsTest, RemoveAndTake) {
  auto suite = *Defaults::suite(paths, "s");
  suite.set("a", Json(1));
  suite.set("b", Json(2));
  EXPECT_TRUE(suite.remove("a"));
  EXPECT_FALSE(suite.value("a"));
  // Removing a key that is not there succeeds, so callers need not look first.
  EXPECT_TRUE(suite.remove("missing"));
  EXPECT_EQ(suite.take("b"), Json(2));
  EXPECT_FALSE(suite.take("b"));
  EXPECT_FALSE(suite.value("b"));
}

TEST_F(DefaultsTest, ADamagedFileReadsEmptyAndIsKeptAsideBeforeTheNextWrite) {
  auto suite = *Defaults::suite(paths, "s");
  // Nothing has been written through the suite yet, so its folder may not exist, and the stream
  // below would fail without a word.
  std::filesystem::create_directories(suite.file().parent_path());
  std::ofstream(suite.file()) << "{not json";
  EXPECT_FALSE(suite.value("a"));
  ASSERT_TRUE(suite.set("a", Json(1)));
  EXPECT_EQ(suite.integer("a"), 1);
  std::ifstream kept(suite.file().native() + ".damaged");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{not json");

  // A later damage is kept beside the earlier one, never over it.
  std::ofstream(suite.file()) << "[]";
  // "[]" parses but is no object, so it counts as damage too and is moved aside by this write.
  ASSERT_TRUE(suite.set("b", Json(2)));
  std::ifstream second(suite.file().native() + ".damaged-2");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "[]");
  EXPECT_EQ(suite.integer("b"), 2);
}

TEST_F(DefaultsTest, AFileThatIsNotAnObjectReadsEmpty) {
  auto suite = *Defaults::suite(paths, "s");
  std::filesystem::create_directories(suite.file().parent_path());
  std::ofstream(suite.file()) << "[1,2]";
  EXPECT_FALSE(suite.value("0"));
}

}  // namespace
