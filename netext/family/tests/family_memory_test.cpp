/*
 * Tests the memory of names found to be adult: how long a name is kept, which one gives way at the
 * limit, and how the memory is written to and read from its JSON file. Remembering sets an expiry
 * of the given time plus the keep period, and lookups compare that expiry with the time passed in.
 * Expired names are dropped from the copy made for saving, not by a lookup.
 */
#include "netext/family/family_memory.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/json.hpp"

namespace netext::family {
namespace {

using platform::Date;

const Date familyMemoryNow = Date::fromSecondsSince2001(700'000'000);

std::string familyMemoryHost(int n) { return "adult" + std::to_string(n) + ".example"; }

// Wraps the byte-based decoder so that the cases below can be written as JSON text.
std::optional<FamilyMemory> decode(std::string_view text) {
  return FamilyMemory::decode(platform::toBytes(text));
}

TEST(FamilyMemory, RemembersForThirtyDays) {
  FamilyMemory memory;
  EXPECT_FALSE(memory.isAdult("site.example", familyMemoryNow));
  memory.remember("site.example", familyMemoryNow);
  EXPECT_TRUE(memory.isAdult("site.example", familyMemoryNow));
  EXPECT_TRUE(memory.isAdult("site.example", familyMemoryNow.adding(FamilyMemory::keep - 1)));
  // The expiry is exclusive: one second earlier the name still counts as adult.
  EXPECT_FALSE(memory.isAdult("site.example", familyMemoryNow.adding(FamilyMemory::keep)));
  EXPECT_FALSE(memory.isAdult("www.site.example", familyMemoryNow));  // names, not domains
  // Expired names still count until the next save drops them.
  EXPECT_EQ(memory.count(), 1u);
  EXPECT_EQ(memory.saved(familyMemoryNow.adding(FamilyMemory::keep)).count(), 0u);
  EXPECT_EQ(memory.saved(familyMemoryNow.adding(FamilyMemory::keep - 1)), memory);
}

TEST(FamilyMemory, FoundAgainMovesTheDateForward) {
  FamilyMemory memory;
  memory.remember("site.example", familyMemoryNow);
  memory.remember("site.example", familyMemoryNow.adding(86400));
  EXPECT_EQ(memory.count(), 1u);
  EXPECT_EQ(memory.expiry("site.example"), familyMemoryNow.adding(86400 + FamilyMemory::keep));
  // Under the first date alone the name would have expired at this very moment; the second find
  // keeps it for another day.
  EXPECT_TRUE(memory.isAdult("site.example", familyMemoryNow.adding(FamilyMemory::keep)));
}

TEST(FamilyMemory, SavedKeepsOnlyLiveNames) {
  FamilyMemory memory;
  memory.remember("old.example", familyMemoryNow);
  memory.remember("new.example", familyMemoryNow.adding(100));
  // The old name expires at keep and the new one at keep + 100, so at keep + 50 just one of them
  // is live.
  const FamilyMemory saved = memory.saved(familyMemoryNow.adding(FamilyMemory::keep + 50));
  EXPECT_EQ(saved.count(), 1u);
  EXPECT_TRUE(saved.isAdult("new.example", familyMemoryNow.adding(FamilyMemory::keep + 50)));
  EXPECT_EQ(saved.expiry("old.example"), std::nullopt);
  EXPECT_EQ(memory.count(), 2u);  // the memory itself is untouched
}

TEST(FamilyMemory, TheLimitPushesOutTheEarliestExpiry) {
  FamilyMemory memory;
  const int limit = static_cast<int>(FamilyMemory::maxEntries);
  // Each name is remembered one second after the one before, so no two expiries are equal and the
  // earliest is unambiguous.
  for (int n = 0; n < limit; ++n) memory.remember(familyMemoryHost(n), familyMemoryNow.adding(n));
  // Found again, the first name now expires last; the second is the earliest.
  memory.remember(familyMemoryHost(0), familyMemoryNow.adding(limit));
  EXPECT_EQ(memory.count(), FamilyMemory::maxEntries);

  // The memory is full, so this name must push one out. Host 1 goes, with its expiry at keep + 1,
  // while host 0 stays because its expiry moved to keep + limit.
  memory.remember("newest.example", familyMemoryNow.adding(limit + 1));
  EXPECT_EQ(memory.count(), FamilyMemory::maxEntries);
  EXPECT_EQ(memory.expiry(familyMemoryHost(1)), std::nullopt);
  EXPECT_TRUE(memory.isAdult(familyMemoryHost(0), familyMemoryNow.adding(limit)));
  EXPECT_TRUE(memory.isAdult(familyMemoryHost(2), familyMemoryNow.adding(limit)));
  EXPECT_TRUE(memory.isAdult("newest.example", familyMemoryNow.adding(limit)));
}

TEST(FamilyMemory, FileRoundTrip) {
  FamilyMemory memory;
  memory.remember("a.example", familyMemoryNow);
  // The quarter second shows that fractions of a second survive the round trip.
  memory.remember("b.example", familyMemoryNow.adding(0.25));
  const auto bytes = memory.encoded();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(FamilyMemory::decode(*bytes), memory);

  // Expiry dates count seconds from 2001, as the platform's reference date does.
  const auto json = platform::json::parse(*bytes);
  EXPECT_EQ(json.size(), 1u);
  EXPECT_DOUBLE_EQ(json["adult"]["a.example"].get<double>(), 700'000'000 + FamilyMemory::keep);
  // The file is written compactly, without spaces or line breaks.
  EXPECT_EQ(platform::toString(*bytes).find_first_of(" \n"), std::string::npos);

  const auto read = decode(R"({"adult":{"x.example":1.5e9,"y.example":800000000.5}})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->expiry("x.example"), Date::fromSecondsSince2001(1.5e9));
  EXPECT_EQ(read->expiry("y.example"), Date::fromSecondsSince2001(800000000.5));
  // An empty adult object is a valid, empty memory, unlike a file that lacks the key.
  EXPECT_EQ(decode(R"({"adult":{}})"), FamilyMemory());
}

// One bad value spoils the whole file: numbers in quotes, true, null and objects are refused
// instead of skipped. 1e400 is too large for a double, the text after it lacks its last brace, and
// "Adult" fails because the key is case-sensitive.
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
}  // namespace netext::family
