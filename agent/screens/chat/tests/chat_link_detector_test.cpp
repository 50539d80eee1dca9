// The links found in message words: which schemes and hosts, where a link ends, and hosts
// in other scripts.

#include "agent/screens/chat/chat_link_detector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MarvaneChat {
namespace {

// Runs the link detector over tables of messages and compares what it finds with the expected
// texts and addresses, in order. A row with two empty lists says that its words stay plain text.
// The fixture makes a detector for the test from the machine's public-suffix list, and
// expectChatLinks then walks the table with it.
struct ChatLinkRow {
  const char* words;
  std::vector<std::string> found;  // the matched texts, in order
  std::vector<std::string> urls;   // and their addresses
};

// Cuts the matched text out by the link's own range, so a wrong offset shows as a wrong string.
void expectChatLinks(const MVChatLinkDetector& detector, const std::vector<ChatLinkRow>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.words);
    const std::string words = row.words;
    std::vector<std::string> found, urls;
    for (const MVChatLink& l : detector.links(words)) {
      // The bounds come before substr, which throws for a start past the end and takes a huge
      // wrapped length when end precedes begin. A failure here leaves the helper, and the later
      // rows go unread.
      ASSERT_LE(l.begin, l.end);
      ASSERT_LE(l.end, words.size());
      found.push_back(words.substr(l.begin, l.end - l.begin));
      urls.push_back(l.url);
    }
    EXPECT_EQ(found, row.found);
    EXPECT_EQ(urls, row.urls);
  }
}

class ChatLinkDetectorTest : public testing::Test {
 protected:
  void SetUp() override {
    detector_ = MVChatLinkDetector::make();
    // A fatal failure in SetUp keeps the test body from running, so the bodies can dereference
    // detector_ unchecked.
    ASSERT_TRUE(detector_) << "no public-suffix list on this machine";
  }
  std::shared_ptr<const MVChatLinkDetector> detector_;
};

TEST_F(ChatLinkDetectorTest, OnlyWebSchemesAreLinked) {
  expectChatLinks(
      *detector_,
      {
          {"see https://example.com/a?b=1#c now",
           {"https://example.com/a?b=1#c"},
           {"https://example.com/a?b=1#c"}},
          {"HTTP://Example.org", {"HTTP://Example.org"}, {"HTTP://Example.org"}},
          {"http://localhost:8080/x", {"http://localhost:8080/x"}, {"http://localhost:8080/x"}},
          {"marvane-mention:u1 is you", {}, {}},
          {"marvane-mention:evil.com", {}, {}},
          {"open file:///etc/passwd", {}, {}},
          {"file:etc.com", {}, {}},
          {"mailto:bob@example.com", {}, {}},
          {"javascript:alert(1).com", {}, {}},
          {"ftp://example.com", {}, {}},
          {"custom-app://open.com/x", {}, {}},
          {"xhttps://example.com", {}, {}},
          {"https://", {}, {}},
          {"go to:https://example.com", {"https://example.com"}, {"https://example.com"}},
      });
}

TEST_F(ChatLinkDetectorTest, BareHostsNeedAListedSuffixOrWww) {
  expectChatLinks(
      *detector_,
      {
          {"visit example.com today", {"example.com"}, {"https://example.com"}},
          {"bbc.co.uk/news", {"bbc.co.uk/news"}, {"https://bbc.co.uk/news"}},
          {"EXAMPLE.COM", {"EXAMPLE.COM"}, {"https://EXAMPLE.COM"}},
          {"www.intranet", {"www.intranet"}, {"https://www.intranet"}},
          {"example.com:8443/x", {"example.com:8443/x"}, {"https://example.com:8443/x"}},
          {"a pi of 3.14 and v1.2", {}, {}},
          {"e.g. this", {}, {}},
          {"the file notes.zzzz", {}, {}},
          {"no dots or colons here", {}, {}},
          {"example.com:port", {}, {}},
          {"-bad.com and bad-.com", {}, {}},
          {"a..com", {}, {}},
      });
}

TEST_F(ChatLinkDetectorTest, UserPartsAndMentionsAreNoLinks) {
  expectChatLinks(*detector_, {
                                  {"write to bob@example.com", {}, {}},
                                  {"https://bank.com@evil.org/login", {}, {}},
                                  {"ask @example.com", {}, {}},
                              });
}

// A closing bracket stays if it has its partner inside the link: of "Foo_(bar))." the full stop
// and one bracket go, as there is one opening bracket for two closing ones.
TEST_F(ChatLinkDetectorTest, TrailingPunctuationAndUnbalancedBracketsAreLeftOut) {
  expectChatLinks(
      *detector_,
      {
          {"Go to example.com.", {"example.com"}, {"https://example.com"}},
          {"really? example.com?!", {"example.com"}, {"https://example.com"}},
          {"(see example.com)", {"example.com"}, {"https://example.com"}},
          {"[https://example.com/a]", {"https://example.com/a"}, {"https://example.com/a"}},
          {"https://en.wikipedia.org/wiki/Foo_(bar)",
           {"https://en.wikipedia.org/wiki/Foo_(bar)"},
           {"https://en.wikipedia.org/wiki/Foo_(bar)"}},
          {"(https://en.wikipedia.org/wiki/Foo_(bar)).",
           {"https://en.wikipedia.org/wiki/Foo_(bar)"},
           {"https://en.wikipedia.org/wiki/Foo_(bar)"}},
          {"'example.com', example.org;",
           {"example.com", "example.org"},
           {"https://example.com", "https://example.org"}},
          {"<https://example.com>", {"https://example.com"}, {"https://example.com"}},
      });
}

// Ranges count UTF-8 bytes: "сайт " takes 4 × 2 + 1 = 9, so the first link runs from 9 to 9 + 17 =
// 26. The address keeps its script.
TEST_F(ChatLinkDetectorTest, HostsInOtherScriptsAndRangesInBytes) {
  expectChatLinks(*detector_,
                  {
                      {"сайт пример.рф тут", {"пример.рф"}, {"https://пример.рф"}},
                      {"ünïcode.de!", {"ünïcode.de"}, {"https://ünïcode.de"}},
                      {"見て example.jp。", {"example.jp"}, {"https://example.jp"}},
                      {"a\u00A0example.com\u00A0b", {"example.com"}, {"https://example.com"}},
                      {"日本.bogus", {}, {}},
                      {"bad\xFF.com", {}, {}},
                  });
}

}  // namespace
}  // namespace MarvaneChat
