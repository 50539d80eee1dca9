#include "lib/browsers/host_request.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace MacBrowsers {
namespace {

using NativeMessage::Incoming;

const platform::Date kRequestNow(1700000000.25);

std::optional<HostRequest> make(Incoming message) {
  return HostRequest::make(message, "chrome", "work", kRequestNow);
}

Incoming adopt(std::optional<std::vector<std::string>> sites,
               std::optional<std::vector<std::string>> keywords = std::nullopt) {
  return Incoming{.type = Incoming::Kind::adopt, .sites = sites, .keywords = keywords};
}

TEST(HostRequest, SiteEntriesBecomeBareHosts) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"  HTTPS://Shop.Example.COM:8443/path?q=1#top  ", "shop.example.com"},
      {"example.com.", "example.com"},
      {"example.com...", "example.com"},
      {"user@example.com", std::nullopt},
      {"localhost", std::nullopt},
      {"bad_name.com", std::nullopt},
      {"a..b.com", std::nullopt},
      {".example.com", std::nullopt},
      {"exämple.com", std::nullopt},
      {"", std::nullopt},
      {std::string(249, 'a') + ".com", std::string(249, 'a') + ".com"},
      {std::string(250, 'a') + ".com", std::nullopt},
      {"ftp://x.org/a://b", "x.org"},
  };
  for (const auto& [entry, expected] : cases)
    EXPECT_EQ(HostRequest::site(entry), expected) << entry;
}

TEST(HostRequest, KeywordsAreTrimmedLowerCasedAndBounded) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"  Spicy Words \n", "spicy words"},
      {"a", std::nullopt},
      {"ab", "ab"},
      {std::string(60, 'k'), std::string(60, 'k')},
      {std::string(61, 'k'), std::nullopt},
      {"two\nlines", std::nullopt},
      {"two\r\nlines", std::nullopt},
      {"two\xE2\x80\xA8lines", std::nullopt},
      {"ÉCOLE", "école"},
  };
  for (const auto& [entry, expected] : cases) {
    EXPECT_EQ(HostRequest::keyword(entry), expected) << entry;
  }
}

TEST(HostRequest, AdoptionKeepsDistinctUsableEntriesWithinItsBounds) {
  EXPECT_FALSE(
      make(adopt(std::vector<std::string>{"nope", "bad_host"}, std::vector<std::string>{"x"})));
  EXPECT_FALSE(make(adopt(std::nullopt)));

  const auto twice = make(adopt(std::vector<std::string>{"HTTPS://Example.com/a", "example.com"},
                                std::vector<std::string>{"Word", "word"}));
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->sites, std::vector<std::string>{"example.com"});
  EXPECT_EQ(twice->keywords, std::vector<std::string>{"word"});
  EXPECT_FALSE(twice->page);
  EXPECT_EQ(twice->at, kRequestNow);

  // 500 usable hosts in the first 2000 entries, more after: only the 500.
  std::vector<std::string> sites;
  for (int i = 0; i < 2000; ++i)
    sites.push_back(i % 4 == 0 ? "s" + std::to_string(i) + ".com" : "x");
  for (int i = 0; i < 100; ++i) sites.push_back("late" + std::to_string(i) + ".com");
  EXPECT_EQ(make(adopt(sites))->sites.size(), 500u);

  // More than 1000 usable hosts and 200 keywords: the first of them.
  std::vector<std::string> many, words;
  for (int i = 0; i < 1500; ++i) many.push_back("h" + std::to_string(i) + ".com");
  for (int i = 0; i < 300; ++i) words.push_back("word" + std::to_string(i));
  const auto capped = make(adopt(many, words));
  ASSERT_EQ(capped->sites.size(), 1000u);
  EXPECT_EQ(capped->sites.back(), "h999.com");
  ASSERT_EQ(capped->keywords.size(), 200u);
  EXPECT_EQ(capped->keywords.back(), "word199");

  // Keywords past the 400th entry are never looked at.
  std::vector<std::string> padded(400, "x");
  padded.push_back("late word");
  EXPECT_FALSE(make(adopt(std::nullopt, padded)));
}

TEST(HostRequest, AddAndOpen) {
  const auto add = make(Incoming{.type = Incoming::Kind::add, .site = "WWW.Example.com/x"});
  ASSERT_TRUE(add);
  EXPECT_EQ(add->sites, std::vector<std::string>{"www.example.com"});
  EXPECT_TRUE(add->keywords.empty());
  EXPECT_FALSE(make(Incoming{.type = Incoming::Kind::add}));
  EXPECT_FALSE(make(Incoming{.type = Incoming::Kind::add, .site = "nodot"}));

  const std::vector<std::pair<std::optional<std::string>, std::string>> pages{
      {"sos", "sos"},
      {"schedules", "schedules"},
      {"SOS", "browsers"},
      {"admin", "browsers"},
      {std::nullopt, "browsers"}};
  for (const auto& [page, expected] : pages) {
    const auto open = make(Incoming{.type = Incoming::Kind::open, .page = page});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->page, expected);
    EXPECT_TRUE(open->sites.empty());
  }
  EXPECT_FALSE(make(Incoming{.type = Incoming::Kind::beat}));
}

TEST(HostRequest, FileNamesAndFreshness) {
  const auto adoptA = make(adopt(std::vector<std::string>{"a.com"}));
  auto adoptB = make(adopt(std::vector<std::string>{"b.com"}));
  adoptB->at = kRequestNow.adding(5);
  EXPECT_EQ(adoptA->fileName(), "adopt.chrome.work.json");
  EXPECT_EQ(adoptA->fileName(), adoptB->fileName());

  auto add = *make(Incoming{.type = Incoming::Kind::add, .site = "a.com"});
  EXPECT_EQ(add.fileName(), "add.chrome.work.1700000000250.json");
  auto later = add;
  later.at = kRequestNow.adding(0.001);
  EXPECT_NE(later.fileName(), add.fileName());
  add.at = platform::Date(1.9999);  // cut toward zero
  EXPECT_EQ(add.fileName(), "add.chrome.work.1999.json");

  const auto open = *make(Incoming{.type = Incoming::Kind::open});
  EXPECT_TRUE(open.isFresh(kRequestNow.adding(600)));
  EXPECT_FALSE(open.isFresh(kRequestNow.adding(600.001)));
  EXPECT_TRUE(open.isFresh(kRequestNow.adding(-60)));
  EXPECT_FALSE(open.isFresh(kRequestNow.adding(-60.001)));
}

TEST(HostRequest, FileForm) {
  const auto open = *make(Incoming{.type = Incoming::Kind::open, .page = "sos"});
  EXPECT_EQ(platform::toString(platform::json::encode(open)),
            R"({"at":1700000000250,"browser":"chrome","keywords":[],"kind":"open",)"
            R"("page":"sos","profile":"work","sites":[]})");
  EXPECT_EQ(platform::json::decode<HostRequest>(platform::json::encode(open)), open);

  const auto read = [](std::string_view text) {
    return platform::json::decode<HostRequest>(platform::toBytes(text));
  };
  const auto withoutPage = read(
      R"({"at":1,"browser":"edge","keywords":[],"kind":"add","profile":"default","sites":["a.com"]})");
  ASSERT_TRUE(withoutPage);
  EXPECT_FALSE(withoutPage->page);
  EXPECT_FALSE(
      read(R"({"browser":"edge","keywords":[],"kind":"add","profile":"default","sites":[]})"));
  EXPECT_FALSE(
      read(R"({"at":1,"browser":"edge","keywords":[],"kind":"remove","profile":"d","sites":[]})"));
  EXPECT_FALSE(
      read(R"({"at":"1","browser":"edge","keywords":[],"kind":"add","profile":"d","sites":[]})"));

  const AdoptedNote note{"chrome", 3, 1, platform::Date(2)};
  EXPECT_EQ(platform::toString(platform::json::encode(note)),
            R"({"at":2000,"browser":"chrome","keywords":1,"sites":3})");
  EXPECT_EQ(platform::json::decode<AdoptedNote>(platform::json::encode(note)), note);
}

}  // namespace
}  // namespace MacBrowsers
