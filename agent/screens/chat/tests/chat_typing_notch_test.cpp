// The typing notch on the manual clock: it comes up a moment after someone types, shows their
// face and is read out by the caller's words, draws two faces and a count past three, and stays
// its least time after the last person stopped.

#include "agent/screens/chat/chat_typing_notch.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "agent/screens/chat/chat_typing.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::Query;

struct ChatTypingNotchTest : ::testing::Test {
  ui::testkit::ViewFixture f;
  std::shared_ptr<std::vector<MVChatTypist>> typing = std::make_shared<std::vector<MVChatTypist>>();

  ui::Harness show() {
    auto list = typing;
    return f.show(ui::GeometryReader([list](const ui::GeometryProxy&) {
                    return ui::View(MVChatTypingNotch{
                        .typists = *list, .label = [](const std::vector<MVChatTypist>& people) {
                          std::string words;
                          for (const auto& p : people)
                            words += (words.empty() ? "" : ", ") + p.name;
                          return words + " typing";
                        }});
                  }),
                  {.size = {300, 100}});
  }
  void at(ui::Harness& h, double seconds) {
    f.clock.advance(seconds - f.clock.now());
    h.host().setSize({300, 100});
    h.update();
    h.update();
  }
  static MVChatTypist person(const std::string& id) {
    return {.id = id, .name = "Person " + id, .initials = id, .hue = 2};
  }
};

TEST_F(ChatTypingNotchTest, ComesUpAMomentAfterSomeoneTypesAndGoesAfterItsLeastTime) {
  ui::Harness h = show();
  *typing = {person("A")};
  at(h, 0.01);
  at(h, 0.1);
  EXPECT_FALSE(h.find(Query::label("Person A typing")));
  at(h, 0.2);
  ASSERT_TRUE(h.find(Query::label("Person A typing")));
  EXPECT_EQ(h.get(Query::label("Person A typing")).frame().height, 28);
  EXPECT_TRUE(h.find(Query::text("A")));

  typing->clear();
  at(h, 0.4);  // stopped 0.2 s after it came up: it stays until 1.2 s after
  at(h, 1.3);
  EXPECT_TRUE(h.find(Query::label("Person A typing")));
  at(h, 1.5);
  at(h, 2.5);
  EXPECT_FALSE(h.find(Query::label("Person A typing")));
}

TEST_F(ChatTypingNotchTest, PastThreePeopleItDrawsTwoFacesAndACount) {
  ui::Harness h = show();
  *typing = {person("A"), person("B"), person("C"), person("D")};
  at(h, 0.01);
  at(h, 0.5);
  EXPECT_TRUE(h.find(Query::text("A")));
  EXPECT_TRUE(h.find(Query::text("B")));
  EXPECT_FALSE(h.find(Query::text("C")));
  EXPECT_TRUE(h.find(Query::text("+2")));
}

}  // namespace
}  // namespace MarvaneChat

namespace MarvaneChat {
namespace {

TEST(ChatTypingTest, TheStillPillDrawsTheCallersFacesAndACountPastThree) {
  struct Row {
    int count;
    std::vector<std::string> faces;
    const char* overflow;
    double pileWidth;
  };
  for (const Row& row : {Row{0, {}, nullptr, 25}, Row{2, {"f0", "f1"}, nullptr, 45},
                         Row{5, {"f0", "f1"}, "+3", 65}, Row{-4, {}, nullptr, 25}}) {
    SCOPED_TRACE(row.count);
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(
        ui::View(MVChatTyping{.count = row.count,
                              .label = "typing",
                              .face = [](int i) { return ui::Text("f" + std::to_string(i)); }})
            .accessibilityIdentifier("pill"),
        {.size = {300, 100}});
    for (int i = 0; i < 3; ++i) {
      const std::string name = "f" + std::to_string(i);
      const bool drawn = std::find(row.faces.begin(), row.faces.end(), name) != row.faces.end();
      EXPECT_EQ(h.find(ui::Query::text(name)).has_value(), drawn) << name;
    }
    if (row.overflow) {
      EXPECT_TRUE(h.find(ui::Query::text(row.overflow)));
    }
    // The first face lies on top of the second.
    std::vector<std::string> order;
    for (const auto* item : h.get(ui::Query::testId("pill")).drawn()) {
      if (const auto* t = std::get_if<ui::TextItem>(&item->content); t && !t->lines.empty()) {
        order.push_back(t->lines[0].text);
      }
    }
    if (row.faces.size() == 2) {
      const auto first = std::find(order.begin(), order.end(), "f0");
      const auto second = std::find(order.begin(), order.end(), "f1");
      EXPECT_GT(first - order.begin(), second - order.begin());
    }
    // 6 of padding, the pile, 5 of spacing, three dots 4 wide 3 apart, 6 of padding.
    EXPECT_EQ(h.get(ui::Query::testId("pill")).frame().width, 6 + row.pileWidth + 5 + 18 + 6);
    EXPECT_EQ(h.get(ui::Query::label("typing")).frame().height, 28);
  }
}

}  // namespace
}  // namespace MarvaneChat
