// The tab messages: their exact wire form, the strict reads at every hop (a question that would
// move a tab anywhere but the block page, or name something other than a host, never decodes),
// and the two checks they share with the agent.

#include "lib/browsers/tab_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MacBrowsers::TabMessage {
namespace {

std::string text(const platform::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }
platform::Bytes bytes(std::string_view text) { return platform::Bytes(text.begin(), text.end()); }

TEST(TabMessages, TheWireForm) {
  EXPECT_EQ(text(encode(Question{FrontTab{.id = 1}})), R"({"id":1,"type":"frontTab","v":1})");
  EXPECT_EQ(text(encode(Question{FindTabs{.id = 2, .host = "example.com"}})),
            R"({"host":"example.com","id":2,"type":"findTabs","v":1})");
  EXPECT_EQ(text(encode(Question{MoveTab{.id = 3,
                                         .window = 4,
                                         .tab = 5,
                                         .host = "example.com",
                                         .url = "http://127.0.0.1:47077/blocked"}})),
            R"({"host":"example.com","id":3,"tab":5,"type":"moveTab",)"
            R"("url":"http://127.0.0.1:47077/blocked","v":1,"window":4})");
  EXPECT_EQ(text(encode(Answer{FrontTabIs{.id = 1, .tab = std::nullopt}})),
            R"({"id":1,"type":"frontTabIs","v":1})");
  EXPECT_EQ(text(encode(Answer{TabMoved{.id = 3, .result = TabMoved::Result::moved}})),
            R"({"id":3,"result":"moved","type":"tabMoved","v":1})");
  EXPECT_EQ(text(encode(Hello{.browser = "chrome", .pid = 77})),
            R"({"browser":"chrome","pid":77,"type":"tabsHello","v":1})");
}

TEST(TabMessages, EveryMessageReadsBackAsItWasWritten) {
  const std::vector<Question> questions{
      FrontTab{.id = 9},
      FindTabs{.id = 10, .host = "a-b.example.org"},
      MoveTab{
          .id = 11, .window = 1, .tab = 0, .host = "x.io", .url = "http://127.0.0.1:1024/blocked"},
  };
  for (const auto& q : questions) EXPECT_EQ(decodeQuestion(encode(q)), q);
  const std::vector<Answer> answers{
      FrontTabIs{.id = 1,
                 .tab = Tab{.window = 2, .tab = 3, .url = "https://x.io/", .title = "x.io"}},
      FrontTabIs{.id = 1, .tab = std::nullopt},
      TabsFound{.id = 2, .tabs = {{1, 2, "https://a.io/", "A"}, {1, 3, "https://a.io/b", ""}}},
      TabMoved{.id = 3, .result = TabMoved::Result::gone},
  };
  for (const auto& a : answers) EXPECT_EQ(decodeAnswer(encode(a)), a);
}

TEST(TabMessages, QuestionsThatDoNotPassTheirChecksNeverDecode) {
  const std::vector<std::string> refused{
      R"({"id":1,"type":"frontTab","v":2})",
      R"({"id":0,"type":"frontTab","v":1})",
      R"({"type":"frontTab","v":1})",
      R"({"id":1,"type":"closeTab","v":1})",
      R"({"host":"10.0.0.1","id":2,"type":"findTabs","v":1})",
      R"({"host":"x\";alert(1)//.com","id":2,"type":"findTabs","v":1})",
      R"({"host":"localhost","id":2,"type":"findTabs","v":1})",
      R"({"host":"x.io","id":3,"tab":5,"type":"moveTab","url":"http://evil.example/blocked","v":1,"window":4})",
      R"x({"host":"x.io","id":3,"tab":5,"type":"moveTab","url":"javascript:alert(1)","v":1,"window":4})x",
      R"({"host":"x.io","id":3,"tab":5,"type":"moveTab","url":"http://127.0.0.1:80/blocked","v":1,"window":4})",
      R"({"host":"x.io","id":3,"tab":5,"type":"moveTab","url":"http://127.0.0.1:47077/blocked?x","v":1,"window":4})",
      R"({"host":"x.io","id":3,"tab":5,"type":"moveTab","url":"http://127.0.0.1:47077/blocked","v":1,"window":0})",
      R"({"host":"x.io","id":3,"tab":-1,"type":"moveTab","url":"http://127.0.0.1:47077/blocked","v":1,"window":1})",
      "not json",
  };
  for (const auto& message : refused)
    EXPECT_EQ(decodeQuestion(bytes(message)), std::nullopt) << message;
}

TEST(TabMessages, AnswersOutOfRangeNeverDecode) {
  const std::vector<std::string> refused{
      R"({"id":1,"result":"maybe","type":"tabMoved","v":1})",
      R"({"id":1,"tab":{"tab":1,"url":"u","window":0},"type":"frontTabIs","v":1})",
      R"({"id":1,"tabs":{},"type":"tabsFound","v":1})",
      R"({"id":1,"type":"tabsFound","v":1})",
      R"({"id":1,"tab":{"tab":1,"url":")" + std::string(4097, 'u') +
          R"(","window":1},"type":"frontTabIs","v":1})",
  };
  for (const auto& message : refused)
    EXPECT_EQ(decodeAnswer(bytes(message)), std::nullopt) << message.substr(0, 80);
  EXPECT_EQ(decodeHello(bytes(R"({"browser":"chrome","pid":0,"type":"tabsHello","v":1})")),
            std::nullopt);
}

TEST(TabMessages, NormalisedHosts) {
  struct Case {
    std::string name;
    std::optional<std::string> host;
  };
  const std::vector<Case> cases{
      {"Example.COM.", "example.com"},
      {"..www.example.com..", "www.example.com"},
      {"a-b.c0m", "a-b.c0m"},
      {"localhost", std::nullopt},
      {"1.2.3.4", std::nullopt},
      {"a..b.com", std::nullopt},
      {"ex_ample.com", std::nullopt},
      {"exämple.com", std::nullopt},
      {"", std::nullopt},
      {"...", std::nullopt},
      {std::string(250, 'a') + ".com", std::nullopt},
      {std::string(249, 'a') + ".com", std::string(249, 'a') + ".com"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalisedHost(c.name), c.host) << c.name;
}

TEST(TabMessages, BlockPageAddresses) {
  EXPECT_TRUE(isBlockPageAddress("http://127.0.0.1:47077/blocked"));
  EXPECT_TRUE(isBlockPageAddress("http://127.0.0.1:1024/blocked"));
  EXPECT_TRUE(isBlockPageAddress("http://127.0.0.1:65535/blocked"));
  for (const std::string address :
       {"http://127.0.0.1:80/blocked", "http://127.0.0.1:65536/blocked",
        "https://127.0.0.1:47077/blocked", "http://localhost:47077/blocked",
        "http://127.0.0.1:47077/other", "http://127.0.0.1:47077/blocked?t=1",
        "http://127.0.0.1:047077/blocked", "http://127.0.0.1:/blocked",
        "http://user@127.0.0.1:47077/blocked", "http://127.0.0.1:47077/blocked#x"}) {
    EXPECT_FALSE(isBlockPageAddress(address)) << address;
  }
}

}  // namespace
}  // namespace MacBrowsers::TabMessage
