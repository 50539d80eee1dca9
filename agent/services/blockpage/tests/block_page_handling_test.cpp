// The meaning of one request head: the Host, Origin and token checks, the routes, and the exact
// form of every answer. The bound port is 47077 and the token T throughout.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/services/blockpage/block_page_request.hpp"
#include "agent/services/blockpage/block_page_server.hpp"
#include "agent/services/blockpage/tests/raw_client.hpp"

namespace MarvaneBlockPage {
namespace {

using Action = BlockPageServer::Action;
using rawnet::statusLine;

// The body holds no line break, so the blank line after the head is the one place where the two
// can be told apart. Its 19 characters are also the Content-Length that the HEAD test expects.
constexpr std::string_view kPage = "<!doctype html>page";
// The last byte is zero on purpose: a body carried as a C string would lose it and come out as
// three bytes instead of four.
const platform::Bytes kFont{'t', 't', 'f', 0};

// The callbacks are recorded beside the answer, since a refusal with the right status would still
// be wrong if the page had been built or an action had run first.
struct Handled {
  std::string answer;
  std::vector<Action> performed;
  int pages = 0;
  int fontLookups = 0;
};

// Puts one head through the static handler without a socket. The callbacks write into `run`, a
// local of this call, so they must finish before the handler returns. An empty port stands for a
// server that has not bound one.
Handled handle(const std::string& head, std::optional<std::uint16_t> port = 47077) {
  Handled run;
  run.answer = BlockPageServer::handle(
      {.head = head,
       .port = port,
       .token = "T",
       .page =
           [&](const std::string& token) {
             // The token given to the page builder must be the one an action has to carry, or the
             // buttons of the page would be refused later.
             ++run.pages;
             EXPECT_EQ(token, "T");
             return std::string(kPage);
           },
       .fontData = [&](std::string_view name) -> std::optional<platform::Bytes> {
         ++run.fontLookups;
         // One known name is enough for both outcomes: a hit becomes the 200 with these bytes, and
         // nullopt becomes the 404 in the routes test.
         if (name == "nunito_700.ttf") return kFont;
         return std::nullopt;
       },
       .onAction = [&](Action action) { run.performed.push_back(action); }});
  return run;
}

// Leaves out the blank line that ends a head on the wire, because the handler gets the head
// already cut before it. The default Host matches the default port of handle(), so a test that is
// not about the Host passes that check.
std::string request(std::string_view line, std::string_view headers = "Host: 127.0.0.1:47077") {
  std::string head(line);
  // With empty headers no line break is added either, which leaves a bare request line and so a
  // request with no Host.
  if (!headers.empty()) head += std::string("\r\n") + std::string(headers);
  return head;
}

TEST(BlockPageHandling, TheHostMustNameTheServersOwnAddressAndPort) {
  struct Case {
    std::string headers;
    std::string status;
  };
  // Case of the name and spaces around the colon or value are tolerated, but the port must be
  // there and be ours. A foreign or absent Host is 421, while two Host lines are 400 even when
  // both are right, and a line without a colon is passed over.
  const std::vector<Case> cases{
      {"Host: 127.0.0.1:47077", "HTTP/1.1 200 OK"},
      {"Host: LOCALHOST:47077", "HTTP/1.1 200 OK"},
      {"Host:127.0.0.1:47077", "HTTP/1.1 200 OK"},
      {"Host  :   127.0.0.1:47077  ", "HTTP/1.1 200 OK"},
      {"Host: 127.0.0.1", "HTTP/1.1 421 Misdirected Request"},
      {"Host: 127.0.0.1:8080", "HTTP/1.1 421 Misdirected Request"},
      {"Host: marvane.example:47077", "HTTP/1.1 421 Misdirected Request"},
      {"", "HTTP/1.1 421 Misdirected Request"},
      // Two Host lines are no request, whichever of them is ours.
      {"Host: 127.0.0.1:8080\r\nHost: 127.0.0.1:47077", "HTTP/1.1 400 Bad Request"},
      {"Host: 127.0.0.1:47077\r\nHost: 127.0.0.1:8080", "HTTP/1.1 400 Bad Request"},
      {"Host: 127.0.0.1:47077\r\nhOST: 127.0.0.1:47077", "HTTP/1.1 400 Bad Request"},
      {"no colon here\r\nHost: 127.0.0.1:47077", "HTTP/1.1 200 OK"},
  };
  for (const auto& c : cases) {
    const Handled run = handle(request("GET /blocked HTTP/1.1", c.headers));
    EXPECT_EQ(statusLine(run.answer), c.status) << c.headers;
    // The status picks the expected count: a row ending in OK builds the page once, a 421 or 400
    // row not at all. This fails if the page is built before the Host is checked.
    EXPECT_EQ(run.pages, c.status.ends_with("OK") ? 1 : 0) << c.headers;
  }
}

TEST(BlockPageHandling, NoBoundPortAnswers421WhateverIsAsked) {
  // The POST carries the right token but no Origin, which would give 403 with a bound port.
  // Getting 421 here shows that the port is checked before the action's own conditions.
  for (const std::string line : {"GET /blocked HTTP/1.1", "POST /open?t=T HTTP/1.1"}) {
    const Handled run = handle(request(line), std::nullopt);
    EXPECT_EQ(statusLine(run.answer), "HTTP/1.1 421 Misdirected Request");
    EXPECT_TRUE(run.performed.empty());
  }
}

TEST(BlockPageHandling, ThePageAndItsHead) {
  // The query is cut off before the route is matched, so "/?from=tab" is "/" and gives the page.
  const Handled get = handle(request("GET /?from=tab HTTP/1.1"));
  EXPECT_EQ(statusLine(get.answer), "HTTP/1.1 200 OK");
  EXPECT_TRUE(get.answer.ends_with("\r\n\r\n" + std::string(kPage)));
  EXPECT_NE(get.answer.find("Content-Type: text/html; charset=utf-8\r\n"), std::string::npos);

  // HTTP/1.0 is accepted, though the answer still names HTTP/1.1. HEAD gives the length of the
  // page, 19, and then stops at the blank line; a body here would break the rule of the method.
  const Handled head = handle(request("HEAD /blocked HTTP/1.0"));
  EXPECT_EQ(statusLine(head.answer), "HTTP/1.1 200 OK");
  EXPECT_TRUE(head.answer.ends_with("\r\n\r\n"));
  EXPECT_NE(head.answer.find("Content-Length: " + std::to_string(kPage.size()) + "\r\n"),
            std::string::npos);
}

TEST(BlockPageHandling, AnActionNeedsThePagesOwnOriginAndTheToken) {
  struct Case {
    std::string line;
    std::string origin;
    std::string status;
    std::optional<Action> performed;
  };
  const std::vector<Case> cases{
      {"POST /open?t=T HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 303 See Other", Action::open},
      {"POST /open?t=T HTTP/1.1", "http://localhost:47077", "HTTP/1.1 303 See Other", Action::open},
      {"POST /help?x=1&t=T HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 303 See Other",
       Action::help},
      {"POST /help?t=T&t=U HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 303 See Other",
       Action::help},
      {"POST /help?t=U&t=T HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=T HTTP/1.1", "", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=T HTTP/1.1", "null", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=T HTTP/1.1", "http://127.0.0.1:47078", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=T HTTP/1.1", "HTTP://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=t HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t= HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
      {"POST /open?t=T%20 HTTP/1.1", "http://127.0.0.1:47077", "HTTP/1.1 403 Forbidden", {}},
  };
  for (const auto& c : cases) {
    std::string headers = "Host: 127.0.0.1:47077";
    // An empty origin in a row means no Origin line at all. That differs from the value "null",
    // which browsers send for an origin they will not name; both are refused.
    if (!c.origin.empty()) headers += "\r\nOrigin: " + c.origin;
    const Handled run = handle(request(c.line, headers));
    EXPECT_EQ(statusLine(run.answer), c.status) << c.line << " " << c.origin;
    if (c.performed) {
      // Comparing the whole vector also catches an action that ran twice for one request.
      EXPECT_EQ(run.performed, std::vector<Action>{*c.performed}) << c.line;
      // A 303 makes the browser fetch /blocked with GET, so reloading the page afterwards does not
      // send the action again.
      EXPECT_NE(run.answer.find("\r\nLocation: /blocked\r\n"), std::string::npos);
    } else {
      // A 403 alone is not enough: the action must not have run before the refusal was decided.
      EXPECT_TRUE(run.performed.empty()) << c.line << " " << c.origin;
    }
  }
}

TEST(BlockPageHandling, RoutesAndMethods) {
  struct Case {
    std::string line;
    std::string status;
    // A header line the answer must hold; an empty one means that the row checks the status alone.
    std::string extra;
  };
  // Methods are compared with their case, so "get" is a wrong method and not a GET. The page and
  // the actions answer a wrong method with 405 and Allow, while the icon and the fonts answer it
  // with 404. Repeated spaces in the request line are accepted, but a fourth word, another HTTP
  // version or a full URL as the target is 400.
  const std::vector<Case> cases{
      {"GET /open HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "Allow: POST\r\n"},
      {"DELETE /help HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "Allow: POST\r\n"},
      {"POST /blocked HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "Allow: GET, HEAD\r\n"},
      {"PUT / HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "Allow: GET, HEAD\r\n"},
      {"get /blocked HTTP/1.1", "HTTP/1.1 405 Method Not Allowed", "Allow: GET, HEAD\r\n"},
      {"GET /favicon.ico HTTP/1.1", "HTTP/1.1 204 No Content", ""},
      {"HEAD /favicon.ico HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"POST /favicon.ico HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"GET /elsewhere HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"GET /fonts/nunito_700.ttf HTTP/1.1", "HTTP/1.1 200 OK", ""},
      {"GET /fonts/nunito_700.ttf?v=2 HTTP/1.1", "HTTP/1.1 200 OK", ""},
      {"GET /fonts/comic.ttf HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"GET /fonts/../../etc/passwd HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"POST /fonts/nunito_700.ttf HTTP/1.1", "HTTP/1.1 404 Not Found", ""},
      {"GET  /blocked   HTTP/1.1", "HTTP/1.1 200 OK", ""},
      {"GET /blocked HTTP/1.1 extra", "HTTP/1.1 400 Bad Request", ""},
      {"GET /blocked HTTP/2", "HTTP/1.1 400 Bad Request", ""},
      {"GET http://127.0.0.1:47077/blocked HTTP/1.1", "HTTP/1.1 400 Bad Request", ""},
  };
  for (const auto& c : cases) {
    const Handled run = handle(request(c.line));
    EXPECT_EQ(statusLine(run.answer), c.status) << c.line;
    if (!c.extra.empty()) {
      // The line break in front makes the match start at a header line, not in the middle of
      // another one.
      EXPECT_NE(run.answer.find("\r\n" + c.extra), std::string::npos) << c.line;
    }
  }
  // An empty head lacks a Host as well, which alone would be 421. The 400 shows that the request
  // line is judged first.
  EXPECT_EQ(statusLine(handle("").answer), "HTTP/1.1 400 Bad Request");
}

TEST(BlockPageHandling, AFontIsServedWithItsBytes) {
  const Handled get = handle(request("GET /fonts/nunito_700.ttf HTTP/1.1"));
  // The length of 4 counts the closing zero byte.
  EXPECT_NE(get.answer.find("Content-Type: font/ttf\r\nContent-Length: 4\r\n"), std::string::npos);
  // The explicit 8 is four bytes of blank line and four of font. Without it the string would end
  // at the zero and the check would miss the last byte.
  EXPECT_TRUE(get.answer.ends_with(std::string("\r\n\r\nttf\0", 8)));
  const Handled head = handle(request("HEAD /fonts/nunito_700.ttf HTTP/1.1"));
  EXPECT_TRUE(head.answer.ends_with("Connection: close\r\n\r\n"));
}

TEST(BlockPageHandling, EveryAnswerEndsWithTheSameHeaderLines) {
  const std::string tail =
      std::string(BlockPageResponse::securityHeaders) + "Connection: close\r\n\r\n";
  // Pins the exact size, so adding, dropping or rewording a header shows up here and has to be a
  // deliberate change.
  EXPECT_EQ(BlockPageResponse::securityHeaders.size(), 276u);
  EXPECT_NE(BlockPageResponse::securityHeaders.find("Referrer-Policy: same-origin\r\n"),
            std::string::npos);
  // These lead to 204, 404, 403, 405 and 400 in turn, the POST being refused for its missing
  // Origin. None has a body, so none may name a Content-Type.
  for (const std::string line : {"GET /favicon.ico HTTP/1.1", "GET /nowhere HTTP/1.1",
                                 "POST /open?t=T HTTP/1.1", "PUT / HTTP/1.1", "GET / HTTP/2"}) {
    const Handled run = handle(request(line));
    EXPECT_TRUE(run.answer.ends_with(tail)) << line;
    EXPECT_EQ(run.answer.find("\r\nContent-Type:"), std::string::npos) << line;
  }
  // None of the heads in these tests leads handle() to a 431, so its text is checked on status()
  // directly. It must carry an explicit zero length and the same closing lines.
  EXPECT_EQ(BlockPageResponse::status(431, "Request Header Fields Too Large"),
            "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\n" + tail);
}

TEST(BlockPageHandling, QueryValues) {
  EXPECT_EQ(BlockPageServer::queryValue("/open?t=abc", "t"), "abc");
  // Empty pairs are skipped, and a pair is split at its first "=", so the value keeps the second
  // one.
  EXPECT_EQ(BlockPageServer::queryValue("/open?&&t=a=b", "t"), "a=b");
  // Values come back raw: neither "+" nor "%20" is turned into a space, which is why the token
  // check can compare them byte by byte.
  EXPECT_EQ(BlockPageServer::queryValue("/open?t=a+b%20", "t"), "a+b%20");
  // A name without "=" counts as having no value.
  EXPECT_EQ(BlockPageServer::queryValue("/open?t", "t"), std::nullopt);
  EXPECT_EQ(BlockPageServer::queryValue("/open?", "t"), std::nullopt);
  EXPECT_EQ(BlockPageServer::queryValue("/open", "t"), std::nullopt);
  // The first "?" alone opens the query. What follows is one pair, x with the value "1?t=2", so
  // there is no t to find.
  EXPECT_EQ(BlockPageServer::queryValue("/open?x=1?t=2", "t"), std::nullopt);
}

}  // namespace
}  // namespace MarvaneBlockPage
