#include "platform/http/url_policy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::http {
namespace {

TEST(UrlPolicyTest, OnlyValidHttpsAddressesMayBeRequested) {
  struct Case {
    std::string url;
    std::optional<ErrorKind> refusal;
  };
  const std::vector<Case> cases = {
      {"https://media.example/rules/macos/latest.json", std::nullopt},
      {"HTTPS://Media.Example:8443/x?y=1", std::nullopt},
      {"https://[2001:db8::1]/x", std::nullopt},
      {"http://media.example/rules", ErrorKind::insecureScheme},
      {"ftp://media.example/rules", ErrorKind::insecureScheme},
      {"file:///etc/passwd", ErrorKind::invalidUrl},
      {"//media.example/rules", ErrorKind::invalidUrl},
      {"/rules/macos/latest.json", ErrorKind::invalidUrl},
      {"media.example/rules", ErrorKind::invalidUrl},
      {"https://media example/rules", ErrorKind::invalidUrl},
      {"https://", ErrorKind::invalidUrl},
      {"", ErrorKind::invalidUrl},
      {std::string("https://media.example/\0x", 24), ErrorKind::invalidUrl},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    const auto refusal = checkRequestUrl(c.url);
    EXPECT_EQ(refusal ? std::optional(refusal->kind) : std::nullopt, c.refusal);
  }
}

TEST(UrlPolicyTest, RedirectsStayOnTheSameHostAndOnHttps) {
  const std::string from = "https://media.example/rules/macos/latest.json";
  struct Case {
    std::string to;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"https://media.example/rules/b.mvrb", true},
      {"https://MEDIA.example/rules/b.mvrb", true},
      {"https://media.example:8443/rules/b.mvrb", true},
      {"http://media.example/rules/b.mvrb", false},
      {"https://cdn.example/rules/b.mvrb", false},
      {"https://media.example.evil/rules/b.mvrb", false},
      {"https://media.example@evil.example/rules/b.mvrb", false},
      {"/rules/b.mvrb", false},
      {"not an address", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const auto refusal = checkRedirect(from, c.to);
    EXPECT_EQ(!refusal.has_value(), c.allowed);
    if (refusal) {
      EXPECT_EQ(refusal->kind, ErrorKind::redirectRefused);
    }
  }
}

TEST(UrlPolicyTest, ParsesTheWayLibcurlFetches) {
  const auto parts = parseUrl("https://user@Media.Example:8443/a/b?q#f");
  ASSERT_TRUE(parts);
  EXPECT_EQ(*parts, (UrlParts{"https", "media.example", 8443, "/a/b"}));
  EXPECT_EQ(parseUrl("https://[::1]/")->host, "[::1]");
}

}  // namespace
}  // namespace platform::http
