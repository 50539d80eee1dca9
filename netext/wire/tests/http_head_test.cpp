/*
 * Tests how the host is drawn from the start of an HTTP/1 request. A parse ends in one of three
 * ways: a complete head, with or without a usable host; needsMore, when further bytes could still
 * make it valid; or notHTTP, when none could. The tests follow the order of the input, from method
 * and request line to the size limit and the places a host can come from, and end with the
 * authority parser on its own.
 */
#include "netext/wire/http_head.hpp"

#include <gtest/gtest.h>

#include <string>

namespace netext::wire {
namespace {

using HttpHeadIssue = HTTPRequestHost::Issue;
using Result = std::variant<std::optional<std::string>, HttpHeadIssue>;

// Views the text as bytes without copying it. The length is passed along, so no terminating NUL is
// relied on.
Result parse(std::string_view text) {
  return HTTPRequestHost::parse(
      platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Wraps an expected name in the type parse returns, so the two can be compared. An empty name
// stands for a complete head that gives no usable host, which is a different result from both
// issues.
Result host(std::optional<std::string> name) { return Result(std::move(name)); }

TEST(HTTPRequestHostParse, MethodToken) {
  // Input that is still the beginning of some method has to wait: "OPTION" may become OPTIONS.
  // Once no method fits, as with "GEX", it is refused without waiting for the line to end. Methods
  // are matched by case, and a space, not a tab, must follow.
  const struct {
    std::string text;
    Result result;
  } cases[] = {
      {"", HttpHeadIssue::needsMore},
      {"G", HttpHeadIssue::needsMore},
      {"GE", HttpHeadIssue::needsMore},
      {"GET", HttpHeadIssue::needsMore},
      {"OPTION", HttpHeadIssue::needsMore},
      {"GEX", HttpHeadIssue::notHTTP},
      {"X", HttpHeadIssue::notHTTP},
      {"OPTIONSX", HttpHeadIssue::notHTTP},   // eight letters, no method begins with them
      {"ABCDEFGHI", HttpHeadIssue::notHTTP},  // nine capital letters
      {"GETX / HTTP/1.1\r\n\r\n", HttpHeadIssue::notHTTP},
      {"FETCH / HTTP/1.1\r\n\r\n", HttpHeadIssue::notHTTP},
      {"GET\t/ HTTP/1.1\r\n\r\n", HttpHeadIssue::notHTTP},
      {"Get / HTTP/1.1\r\n\r\n", HttpHeadIssue::notHTTP},
      {"GET ", HttpHeadIssue::needsMore},
      {"GET / HTTP/1.1\r\n", HttpHeadIssue::needsMore},
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.result) << c.text;
}

TEST(HTTPRequestHostParse, RequestLine) {
  // The line must split at single spaces into exactly three pieces, so a doubled or trailing space
  // adds an empty one and is refused. The version needs the prefix "HTTP/1." in capitals, and what
  // follows it may even be empty. In the last row the host is already visible, yet the head still
  // waits for its blank line.
  const struct {
    std::string text;
    Result result;
  } cases[] = {
      {"GET / HTTP/2\r\nHost: a.example\r\n\r\n", HttpHeadIssue::notHTTP},
      {"GET  / HTTP/1.1\r\nHost: a.example\r\n\r\n", HttpHeadIssue::notHTTP},  // two spaces
      {"GET / HTTP/1.1 \r\nHost: a.example\r\n\r\n", HttpHeadIssue::notHTTP},  // four pieces
      {"GET /\r\nHost: a.example\r\n\r\n", HttpHeadIssue::notHTTP},
      {"GET / http/1.1\r\nHost: a.example\r\n\r\n", HttpHeadIssue::notHTTP},
      {"GET / HTTP/1.0\r\nHost: a.example\r\n\r\n", host("a.example")},
      {"GET / HTTP/1.\r\nHost: a.example\r\n\r\n", host("a.example")},
      {"GET / HTTP/1.1\r\n\r\n", host(std::nullopt)},                       // no header lines
      {"GET / HTTP/1.1\r\nAccept: */*\r\n\r\n", host(std::nullopt)},        // no Host header
      {"GET / HTTP/1.1\r\nHost: a.example\r\n", HttpHeadIssue::needsMore},  // head not yet ended
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.result) << c.text;
}

TEST(HTTPRequestHostParse, HeadSizeLimit) {
  // A request line without CR LF: 8191 bytes may still grow, 8192 never will.
  const std::string start = "GET /";
  // Subtracting the size of the start makes the whole input 8191 bytes, one below the limit.
  EXPECT_EQ(parse(start + std::string(8191 - start.size(), 'a')), Result(HttpHeadIssue::needsMore));
  EXPECT_EQ(parse(start + std::string(8192 - start.size(), 'a')), Result(HttpHeadIssue::notHTTP));
  EXPECT_EQ(parse(start + std::string(9000, 'a')), Result(HttpHeadIssue::notHTTP));

  // The same for a head whose end has not come.
  const std::string line = "GET / HTTP/1.1\r\nHost: a.example\r\nX: ";
  // Here the request line and a Host header are complete, but without the closing blank line they
  // do not count.
  EXPECT_EQ(parse(line + std::string(8191 - line.size(), 'b')), Result(HttpHeadIssue::needsMore));
  EXPECT_EQ(parse(line + std::string(8192 - line.size(), 'b')), Result(HttpHeadIssue::notHTTP));

  // A head that ends exactly at byte 8192 is read; bytes beyond 8192 are never looked at.
  const std::string filler = "GET / HTTP/1.1\r\nHost: a.example\r\nX: ";
  // The 4 subtracted bytes are the closing CR LF CR LF, so the final LF is byte 8192.
  std::string exact = filler + std::string(8192 - filler.size() - 4, 'c') + "\r\n\r\n";
  ASSERT_EQ(exact.size(), 8192u);
  EXPECT_EQ(parse(exact), host("a.example"));
  // One filler byte more makes 8193, which puts the final LF past the limit, so the end of the
  // head is not found.
  std::string over = filler + std::string(8192 - filler.size() - 3, 'c') + "\r\n\r\n";
  EXPECT_EQ(parse(over), Result(HttpHeadIssue::notHTTP));
}

TEST(HTTPRequestHostParse, WhereTheHostComesFrom) {
  const struct {
    std::string text;
    std::optional<std::string> host;
  } cases[] = {
      {"GET / HTTP/1.1\r\nHost: user:pw@WWW.Example.COM:8080\r\n\r\n", "www.example.com"},
      {"GET / HTTP/1.1\r\nHost: [2001:db8::1]:443\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost: 192.0.2.1\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost: 192.0.2.1:80\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost: 1.2.3.example\r\n\r\n", "1.2.3.example"},
      {"GET / HTTP/1.1\r\nHost: 1-2.3\r\n\r\n", "1-2.3"},
      {"GET / HTTP/1.1\r\nHost: a.example.\r\n\r\n", "a.example"},
      {"GET / HTTP/1.1\r\nHost: not a host\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost:\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nhOsT:b.example\r\n\r\n", "b.example"},
      {"GET / HTTP/1.1\r\n  Host \t:  \t c.example \t\r\n\r\n", "c.example"},
      {"GET / HTTP/1.1\r\n\xC2\xA0Host\xE2\x80\x83: d.example\xE3\x80\x80\r\n\r\n", "d.example"},
      {"GET / HTTP/1.1\r\nX-Host: x.example\r\nHost: e.example\r\n\r\n", "e.example"},
      {"GET / HTTP/1.1\r\nno colon\r\nHost: f.example\r\nHost: g.example\r\n\r\n", "f.example"},
      {"GET / HTTP/1.1\r\n\r\nHost: after.example\r\n\r\n", std::nullopt},
      {"GET / HTTP/1.1\r\nHost: a@b@h.example\r\n\r\n", "h.example"},
      // CONNECT names its host in the target, and the Host header is not read.
      {"CONNECT Proxy.Example:443 HTTP/1.1\r\nHost: other.example\r\n\r\n", "proxy.example"},
      {"CONNECT [::1]:443 HTTP/1.1\r\n\r\n", std::nullopt},
      // An absolute target names the host, whatever the Host header says.
      {"GET http://Abs.Example/path?q=1 HTTP/1.1\r\nHost: other.example\r\n\r\n", "abs.example"},
      {"GET HTTPS://s.example:8443#frag HTTP/1.1\r\n\r\n", "s.example"},
      {"GET https://u@t.example?x HTTP/1.1\r\n\r\n", "t.example"},
      {"GET http:// HTTP/1.1\r\nHost: h.example\r\n\r\n", std::nullopt},
      {"GET ftp://f.example/ HTTP/1.1\r\nHost: h.example\r\n\r\n", "h.example"},
      {"GET /http://x.example HTTP/1.1\r\nHost: h.example\r\n\r\n", "h.example"},
      {"OPTIONS * HTTP/1.1\r\nHost: o.example\r\n\r\n", "o.example"},
  };
  // Each row is a complete head, so an unusable host must come out as an empty name and not as an
  // issue.
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), host(c.host)) << c.text;
}

TEST(HTTPRequestHostParse, EveryMethod) {
  // Runs over the parser's own list, so a method added there is covered here without a change.
  for (const auto method : HTTPRequestHost::methods) {
    const std::string text = std::string(method) + " / HTTP/1.1\r\nHost: m.example\r\n\r\n";
    // CONNECT takes its host from the target, and "/" is none.
    EXPECT_EQ(parse(text),
              host(method == "CONNECT" ? std::nullopt : std::optional<std::string>("m.example")))
        << method;
  }
}

// Names made up of digits and dots are refused even when they are no IPv4 address, such as "8080"
// and "1.2.3.4.5", while one letter is enough for "1.2.3.a" to pass. Bracketed IPv6 addresses give
// no host, with or without user information and port. In ":80" nothing remains once the port is
// removed.
TEST(HTTPRequestHostParse, HostFromAuthority) {
  const struct {
    std::string authority;
    std::optional<std::string> host;
  } cases[] = {
      {"Example.COM", "example.com"},  {"user@example.com:80", "example.com"},
      {"[2001:db8::1]", std::nullopt}, {"user@[::1]:80", std::nullopt},
      {"10.0.0.1", std::nullopt},      {"10.0.0.1:8080", std::nullopt},
      {"8080", std::nullopt},          {"1.2.3.4.5", std::nullopt},
      {"1.2.3.a", "1.2.3.a"},          {"", std::nullopt},
      {":80", std::nullopt},           {"caf\xC3\xA9.example", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HTTPRequestHost::hostFromAuthority(c.authority), c.host) << c.authority;
  }
}

}  // namespace
}  // namespace netext::wire
