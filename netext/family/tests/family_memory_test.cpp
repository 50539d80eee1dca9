#include "netext/family/family_memory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/json.hpp"

namespace MacFilterCore {
namespace {

using platform::Date;

const Date now = Date::fromSecondsSince2001(700'000'000);

std::string host(int n) { return "adult" + std::to_string(n) + ".example"; }

std::optional<FamilyMemory> decode(std::string_view text) {
  return FamilyMemory::decode(platform::toBytes(text));
}

TEST(FamilyMemory, RemembersForThirtyDays) {
  FamilyMemory memory;
  EXPECT_FALSE(memory.isAdult("site.example", now));
  memory.remember("site.example", now);
  EXPECT_TRUE(memory.isAdult("site.example", now));
  EXPECT_TRUE(memory.isAdult("site.example", now.adding(FamilyMemory::keep - 1)));
  EXPECT_FALSE(memory.isAdult("site.example", now.adding(FamilyMemory::keep)));
  EXPECT_FALSE(memory.isAdult("www.site.example", now));  // names, not domains
  // Expired names still count until the next save drops them.
  EXPECT_EQ(memory.count(), 1u);
  EXPECT_EQ(memory.saved(now.adding(FamilyMemory::keep)).count(), 0u);
  EXPECT_EQ(memory.saved(now.adding(FamilyMemory::keep - 1)), memory);
}

TEST(FamilyMemory, FoundAgainMovesTheDateForward) {
  FamilyMemory memory;
  memory.remember("site.example", now);
  memory.remember("site.example", now.adding(86400));
  EXPECT_EQ(memory.count(), 1u);
  EXPECT_EQ(memory.expiry("site.example"), now.adding(86400 + FamilyMemory::keep));
  EXPECT_TRUE(memory.isAdult("site.example", now.adding(FamilyMemory::keep)));
}

TEST(FamilyMemory, SavedKeepsOnlyLiveNames) {
  FamilyMemory memory;
  memory.remember("old.example", now);
  memory.remember("new.example", now.adding(100));
  const FamilyMemory saved = memory.saved(now.adding(FamilyMemory::keep + 50));
  EXPECT_EQ(saved.count(), 1u);
  EXPECT_TRUE(saved.isAdult("new.example", now.adding(FamilyMemory::keep + 50)));
  EXPECT_EQ(saved.expiry("old.example"), std::nullopt);
  EXPECT_EQ(memory.count(), 2u);  // the memory itself is untouched
}

TEST(FamilyMemory, TheLimitPushesOutTheEarliestExpiry) {
  FamilyMemory memory;
  const int limit = static_cast<int>(FamilyMemory::maxEntries);
  for (int n = 0; n < limit; ++n) memory.remember(host(n), now.adding(n));
  // Found again, the first name now expires last; the second is the earliest.
  memory.remember(host(0), now.adding(limit));
  EXPECT_EQ(memory.count(), FamilyMemory::maxEntries);

  memory.remember("newest.example", now.adding(limit + 1));
  EXPECT_EQ(memory.count(), FamilyMemory::maxEntries);
  EXPECT_EQ(memory.expiry(host(1)), std::nullopt);
  EXPECT_TRUE(memory.isAdult(host(0), now.adding(limit)));
  EXPECT_TRUE(memory.isAdult(host(2), now.adding(limit)));
  EXPECT_TRUE(memory.isAdult("newest.example", now.adding(limit)));
}

TEST(FamilyMemory, FileRoundTrip) {
  FamilyMemory memory;
  memory.remember("a.example", now);
  memory.remember("b.example", now.adding(0.25));
  const auto bytes = memory.encoded();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(FamilyMemory::decode(*bytes), memory);

  // Expiry dates count seconds from 2001, as the platform's reference date does.
  const auto json = platform::json::parse(*bytes);
  EXPECT_EQ(json.size(), 1u);
  EXPECT_DOUBLE_EQ(json["adult"]["a.example"].get<double>(), 700'000'000 + FamilyMemory::keep);
  EXPECT_EQ(platform::toString(*bytes).find_first_of(" \n"), std::string::npos);

  const auto read = decode(R"({"adult":{"x.example":1.5e9,"y.example":800000000.5}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->expiry("x.example"), Date::fromSecondsSince2001(1.5e9));
  EXPECT_EQ(read->expiry("y.example"), Date::fromSecondsSince2001(800000000.5));
  EXPECT_EQ(decode(R"({"adult":{}})"), FamilyMemory());
}

TEST(FamilyMemory, BadFilesDoNotDecode) {
  for (const char* text : {
           "",
           "{}",
           "[]",
           "null",
           "not json",
           R"({"adult":null})",
           R"({"adult":[]})",
           R"({"adult":{"x.example":"700000000"}})",
           R"({"adult":{"x.example":true}})",
           R"({"adult":{"x.example":null}})",
           R"({"adult":{"x.example":{}}})",
           R"({"adult":{"x.example":1e400}})",
           R"({"adult":{"x.example":1})",
           R"({"Adult":{}})",
       }) {
    EXPECT_EQ(decode(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace MacFilterCore
