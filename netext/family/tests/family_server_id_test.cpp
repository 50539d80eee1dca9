/*
 * Checks how the id sent to the classify endpoint is made, validated and replaced. current() takes
 * the stored id, its date and the present time, and returns the id to use with a flag telling
 * whether it is new. The id is kept only if it is valid and its age is within bounds; the tests
 * pass the time in, so those bounds can be hit exactly.
 */
#include "netext/family/family_server_id.hpp"

#include <gtest/gtest.h>

#include <string>

namespace netext::family {
namespace {

using platform::Date;

const Date familyServerIdNow(1'700'000'000);
constexpr double kDay = 86400;

TEST(FamilyServerID, MadeIDsAreUnpaddedBase64URL) {
  const std::string a = FamilyServerID::make();
  const std::string b = FamilyServerID::make();
  // 16 bytes take 22 base64 characters once the two padding signs are dropped.
  EXPECT_EQ(a.size(), 22u);
  EXPECT_TRUE(FamilyServerID::isValid(a)) << a;
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_of("+/="), std::string::npos);
}

TEST(FamilyServerID, Validity) {
  // Lengths 16 and 64 are the outermost allowed, so 15 and 65 fail. The other bad rows are long
  // enough and fail for one character outside letters, digits, '-' and '_'.
  const struct {
    std::string id;
    bool valid;
  } cases[] = {
      {std::string(16, 'a'), true},
      {std::string(64, 'Z'), true},
      {"AZaz09-_AZaz09-_", true},
      {std::string(15, 'a'), false},
      {std::string(65, 'a'), false},
      {"abcdefghijklmno=", false},
      {"abcdefghijklmno+", false},
      {"abcdefghijklmn/o", false},
      {"abcdefghij klmno", false},
      {"abcdefghijklmn\xc3\xa9", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FamilyServerID::isValid(c.id), c.valid) << c.id;
}

TEST(FamilyServerID, KeepsAYoungValidIDAndReplacesTheRest) {
  const std::string stored = "0123456789abcdefghijkl";
  const auto kept =
      FamilyServerID::current(stored, familyServerIdNow.adding(-29 * kDay), familyServerIdNow);
  EXPECT_EQ(kept, (FamilyServerID::Current{stored, false}));
  // An id made this very moment has age zero and is kept; one second into the future, below, is
  // already too far.
  EXPECT_FALSE(FamilyServerID::current(stored, familyServerIdNow, familyServerIdNow).isNew);

  const struct {
    // Each row spoils one condition. Thirty days exactly is already too old, while 29 days was
    // kept above.
    const char* what;
    std::optional<std::string> id;
    std::optional<Date> madeAt;
  } replaced[] = {
      {"30 days old", stored, familyServerIdNow.adding(-30 * kDay)},
      {"dated after now", stored, familyServerIdNow.adding(1)},
      {"no id", std::nullopt, familyServerIdNow},
      {"no date", stored, std::nullopt},
      {"invalid id", "short", familyServerIdNow},
  };
  for (const auto& c : replaced) {
    const auto fresh = FamilyServerID::current(c.id, c.madeAt, familyServerIdNow);
    EXPECT_TRUE(fresh.isNew) << c.what;
    EXPECT_NE(fresh.id, stored) << c.what;
    EXPECT_TRUE(FamilyServerID::isValid(fresh.id)) << c.what;
  }
}

}  // namespace
}  // namespace netext::family
