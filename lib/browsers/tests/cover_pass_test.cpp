#include "lib/browsers/cover_pass.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/atomic_writer.hpp"
#include "platform/fs/safe_reader.hpp"
#include "platform/fs/tests/temporary_folder.hpp"
#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

using platform::Date;
using platform::toBytes;
using platform::toString;

const Date kT(1'800'000'000);

TEST(CoverPassRules, NoEntryGrantsAtOnce) {
  CoverPass pass;
  EXPECT_FALSE(pass.isOpen(LockedBrowser::chrome, kT));
  EXPECT_FALSE(pass.closes(LockedBrowser::chrome, kT));
  EXPECT_FALSE(pass.nextAvailable(LockedBrowser::chrome, kT));
  EXPECT_TRUE(pass.grant(LockedBrowser::chrome, kT));
  EXPECT_EQ(pass.granted.at(LockedBrowser::chrome), kT);
}

TEST(CoverPassRules, LengthAndEveryBoundaries) {
  CoverPass pass{{{LockedBrowser::chrome, kT}}};
  EXPECT_TRUE(pass.isOpen(LockedBrowser::chrome, kT));
  EXPECT_EQ(pass.closes(LockedBrowser::chrome, kT), kT.adding(180));
  EXPECT_TRUE(pass.isOpen(LockedBrowser::chrome, kT.adding(179.999)));
  EXPECT_FALSE(pass.isOpen(LockedBrowser::chrome, kT.adding(180)));
  EXPECT_FALSE(pass.closes(LockedBrowser::chrome, kT.adding(180)));

  EXPECT_FALSE(pass.grant(LockedBrowser::chrome, kT.adding(3599)));
  EXPECT_EQ(pass.granted.at(LockedBrowser::chrome), kT);
  EXPECT_EQ(pass.nextAvailable(LockedBrowser::chrome, kT.adding(3599)), kT.adding(3600));
  EXPECT_FALSE(pass.nextAvailable(LockedBrowser::chrome, kT.adding(3600)));
  EXPECT_TRUE(pass.grant(LockedBrowser::chrome, kT.adding(3600)));
  EXPECT_EQ(pass.granted.at(LockedBrowser::chrome), kT.adding(3600));

  // Other browsers are untouched by Chrome's pass.
  EXPECT_FALSE(pass.isOpen(LockedBrowser::edge, kT));
  EXPECT_FALSE(pass.nextAvailable(LockedBrowser::edge, kT));
}

TEST(CoverPassRules, GrantInTheFuture) {
  const Date later = kT.adding(600);
  CoverPass pass{{{LockedBrowser::firefox, later}}};
  EXPECT_FALSE(pass.isOpen(LockedBrowser::firefox, kT));
  EXPECT_FALSE(pass.closes(LockedBrowser::firefox, kT));
  EXPECT_EQ(pass.nextAvailable(LockedBrowser::firefox, kT), later.adding(3600));
  EXPECT_FALSE(pass.grant(LockedBrowser::firefox, kT));
}

TEST(CoverPassFile, SecondsSince2001InAFlatArray) {
  const Date at = Date::fromSecondsSince2001(800'000'000.5);
  const CoverPass pass{{{LockedBrowser::firefox, at}}};
  EXPECT_EQ(toString(platform::json::encode(pass)), R"({"granted":["firefox",800000000.5]})");
  EXPECT_EQ(platform::json::decode<CoverPass>(toBytes(R"({"granted":["firefox",800000000.5]})")),
            pass);
  EXPECT_EQ(toString(platform::json::encode(CoverPass{})), R"({"granted":[]})");
  const auto two =
      platform::json::decode<CoverPass>(toBytes(R"({"granted":["edge",1,"chrome",800000000]})"));
  ASSERT_TRUE(two);
  EXPECT_EQ(two->granted.at(LockedBrowser::chrome), Date::fromSecondsSince2001(800000000));
  EXPECT_EQ(two->granted.at(LockedBrowser::edge), Date::fromSecondsSince2001(1));

  for (const auto* bad :
       {R"({})", R"({"granted":["chrome"]})", R"({"granted":["safari",1]})",
        R"({"granted":["chrome","1"]})", R"({"granted":[1,"chrome"]})", R"({"granted":{}})"}) {
    EXPECT_FALSE(platform::json::decode<CoverPass>(toBytes(bad))) << bad;
  }
}

class CoverPassStore : public ::testing::Test {
 protected:
  platform::fs::testing::TemporaryFolder temporary_;
  std::filesystem::path folder_ = temporary_.path();
};

TEST_F(CoverPassStore, GrantIsWrittenAndReadBack) {
  const auto file = folder_ / CoverPass::fileName;
  EXPECT_EQ(CoverPass::load(file), CoverPass{});
  CoverPass pass;
  EXPECT_EQ(CoverPass::grantAndSave(pass, LockedBrowser::brave, kT, file),
            CoverPass::Grant::granted);
  EXPECT_EQ(CoverPass::load(file), pass);
  EXPECT_EQ(CoverPass::grantAndSave(pass, LockedBrowser::brave, kT.adding(10), file),
            CoverPass::Grant::notAvailable);

  platform::fs::writeFileAtomically(file, toBytes(R"({"granted":["chrome"]})"));
  EXPECT_EQ(CoverPass::load(file), CoverPass{});
}

TEST_F(CoverPassStore, UnwrittenGrantIsNotKept) {
  CoverPass pass;
  // A plain file where the folder should be: no write can succeed.
  platform::fs::writeFileAtomically(folder_ / "plain", toBytes("x"));
  const auto file = folder_ / "plain" / CoverPass::fileName;
  EXPECT_EQ(CoverPass::grantAndSave(pass, LockedBrowser::chrome, kT, file),
            CoverPass::Grant::notSaved);
  EXPECT_TRUE(pass.granted.empty());
}

}  // namespace
}  // namespace MacBrowsers
