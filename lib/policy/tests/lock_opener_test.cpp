#include "lib/policy/lock_opener.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/json/base64.hpp"
#include "platform/json/json.hpp"

namespace MacPolicy {
namespace {

using platform::Date;
using Form = LockOpener::Form;
namespace json = platform::json;

std::optional<LockOpener> decodeOpenerText(const std::string& text) {
  return json::decode<LockOpener>(platform::toBytes(text));
}

std::string base64Of(std::size_t size) { return json::base64Encode(platform::Bytes(size, 0xA5)); }

LockOpener checkable() {
  return LockOpener{Form::key, base64Of(16), base64Of(32), 100000, std::nullopt, Date(1700000000)};
}

TEST(LockOpenerTest, ReadsLenientlyFieldByField) {
  const struct {
    const char* json;
    LockOpener expected;
  } cases[] = {
      {R"({"form":"card"})", {Form::card, "", "", 1, std::nullopt, std::nullopt}},
      {"{}", {Form::key, "", "", 1, std::nullopt, std::nullopt}},
      {R"({"form":"Card"})", {Form::key, "", "", 1, std::nullopt, std::nullopt}},
      {R"({"form":"lock","rounds":"5"})", {Form::key, "", "", 1, std::nullopt, std::nullopt}},
      {R"({"form":2,"salt":3,"digest":[],"rounds":1.5,"tag":4,"madeAt":"today"})",
       {Form::key, "", "", 1, std::nullopt, std::nullopt}},
      {R"({"form":"card","salt":"c2FsdA==","digest":"ZA==","rounds":0,"tag":"ABCD","madeAt":1500})",
       {Form::card, "c2FsdA==", "ZA==", 0, "ABCD", Date(1.5)}},
      {R"({"form":"key","rounds":-7,"extra":true,"tag":null})",
       {Form::key, "", "", -7, std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto read = decodeOpenerText(c.json);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, c.expected);
  }
  for (const char* text : {"3", "\"card\"", "[]", "null", "true"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(decodeOpenerText(text));
  }
}

TEST(LockOpenerTest, WritesOptionalKeysOnlyWhenPresent) {
  const LockOpener bare{Form::key, "s", "d", 3};
  EXPECT_EQ(platform::toString(json::encode(bare)),
            R"({"digest":"d","form":"key","rounds":3,"salt":"s"})");
  const LockOpener full{Form::card, "s", "d", 3, "TAG2", Date(2)};
  EXPECT_EQ(platform::toString(json::encode(full)),
            R"({"digest":"d","form":"card","madeAt":2000,"rounds":3,"salt":"s","tag":"TAG2"})");
  EXPECT_EQ(decodeOpenerText(platform::toString(json::encode(full))), full);
  EXPECT_EQ(decodeOpenerText(platform::toString(json::encode(checkable()))), checkable());
}

TEST(LockOpenerTest, CanCheckOnlyAWellFormedOpener) {
  EXPECT_TRUE(checkable().canCheck());
  const auto with = [](auto change) {
    LockOpener opener = checkable();
    change(opener);
    return opener.canCheck();
  };
  EXPECT_FALSE(with([](LockOpener& o) { o.rounds = 0; }));
  EXPECT_FALSE(with([](LockOpener& o) { o.rounds = -1; }));
  EXPECT_TRUE(with([](LockOpener& o) { o.rounds = 1; }));
  EXPECT_FALSE(with([](LockOpener& o) { o.salt.clear(); }));
  EXPECT_FALSE(with([](LockOpener& o) { o.digest.clear(); }));
  EXPECT_FALSE(with([](LockOpener& o) { o.salt = base64Of(15); }));
  EXPECT_FALSE(with([](LockOpener& o) { o.salt = base64Of(17); }));
  EXPECT_FALSE(with([](LockOpener& o) { o.digest = base64Of(31); }));
  EXPECT_FALSE(with([](LockOpener& o) { o.salt += "\n"; }));
  EXPECT_FALSE(with([](LockOpener& o) { o.salt = " " + o.salt; }));
  EXPECT_FALSE(with([](LockOpener& o) { o.digest.pop_back(); }));  // padding missing
  EXPECT_FALSE(with([](LockOpener& o) { o.salt[3] = '-'; }));      // outside the alphabet
  EXPECT_FALSE(decodeOpenerText(R"({"form":"card"})")->canCheck());
}

TEST(LockOpenerTest, ClientFormKeepsAllButTheSecretMaterial) {
  const LockOpener full{Form::card, base64Of(16), base64Of(32), 100000, "TAG2", Date(5)};
  const LockOpener client = full.forClients();
  EXPECT_EQ(client.form, Form::card);
  EXPECT_EQ(client.rounds, 100000);
  EXPECT_EQ(client.tag, "TAG2");
  EXPECT_EQ(client.madeAt, Date(5));
  EXPECT_TRUE(client.salt.empty());
  EXPECT_TRUE(client.digest.empty());
  EXPECT_FALSE(client.canCheck());
  EXPECT_TRUE(full.canCheck());
  EXPECT_NE(client, full);
  EXPECT_EQ(client.forClients(), client);
}

TEST(LockOpenerTest, FormWords) {
  EXPECT_EQ(platform::rawValue(Form::key), "key");
  EXPECT_EQ(platform::rawValue(Form::card), "card");
  EXPECT_EQ(platform::fromRawValue<Form>("card"), Form::card);
  EXPECT_FALSE(platform::fromRawValue<Form>("Card"));
}

}  // namespace
}  // namespace MacPolicy
