// The invite code's boxes and the entry field over its hidden text field: typed letters become
// the code, a seventh is refused, a pasted message is handed over raw, and Go submits.

#include "agent/screens/challenge_cards/invite_code_field.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/challenge_cards/invite_code_boxes.hpp"
#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

struct CodeLog {
  std::string code;
  std::vector<std::string> typed, pasted;
  int gone = 0;
};

struct CodeHost {
  std::shared_ptr<CodeLog> log = std::make_shared<CodeLog>();
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kCode{"code"};
    auto code = ctx.state(kCode, std::string());
    log->code = code.get();
    auto l = log;
    return MVInviteCodeField{.code = code.binding(),
                             .label = "Invite code",
                             .typing = true,
                             .onPaste = [l](const std::string& t) { l->pasted.push_back(t); },
                             .onType = [l](const std::string& t) { l->typed.push_back(t); },
                             .onGo = [l] { ++l->gone; }};
  }
};

TEST(InviteCodeFieldTest, TypedLettersBecomeTheCodeAndASeventhIsRefused) {
  ui::testkit::ViewFixture f;
  CodeHost host;
  ui::Harness h = f.show(host, {.size = {390, 120}});
  h.type("k");
  h.update();
  EXPECT_EQ(host.log->code, "K");
  EXPECT_EQ(host.log->typed, std::vector<std::string>{"K"});
  h.type("7-q2\xC3\xA9mx");  // a dash and an accented letter are dropped
  h.update();
  EXPECT_EQ(host.log->code, "K7Q2MX");
  h.type("Z");
  h.update();
  EXPECT_EQ(host.log->code, "K7Q2MX");
  EXPECT_EQ(host.log->typed.back(), "K7Q2MX");
  h.key({.key = "Return"});
  EXPECT_EQ(host.log->gone, 1);
}

TEST(InviteCodeFieldTest, APastedMessageIsHandedOverRawAndTheCodeKept) {
  ui::testkit::ViewFixture f;
  CodeHost host;
  ui::Harness h = f.show(host, {.size = {390, 120}});
  h.type("ab");
  h.update();
  h.pasteboard().writeString("Join me: code ABC-DEF");
  h.key({.key = "v", .command = true});
  h.update();
  // The entry the field was given, its code and the message as one, unfiltered.
  EXPECT_EQ(host.log->pasted, std::vector<std::string>{"ABJoin me: code ABC-DEF"});
  EXPECT_EQ(host.log->code, "AB");
  h.type("c");
  h.update();
  EXPECT_EQ(host.log->code, "ABC");  // the field holds the kept code again
  // Into an empty field, eight characters of two groups of three are a code.
  CodeHost fresh;
  ui::Harness g = f.show(fresh, {.size = {390, 120}});
  g.pasteboard().writeString("xyz-uvw-");
  g.key({.key = "v", .command = true});
  g.update();
  EXPECT_EQ(fresh.log->code, "XYZUVW");
  EXPECT_TRUE(fresh.log->pasted.empty());
}

TEST(InviteCodeBoxesTest, TheBoxesShrinkToTheirRoomAndTheCaretStandsAfterTheCode) {
  struct Case {
    double width;
    double box;
  };
  for (const Case c : {Case{390, 46}, Case{200, 46 * 200.0 / 330}}) {
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(ui::View(MVInviteCodeBoxes{.code = "K7",
                                                      .look = InviteCodeRules::Look::input,
                                                      .caret = 2,
                                                      .label = "Code K 7"})
                               .frame(c.width, std::nullopt),
                           {.size = {400, 200}});
    const auto fills = testing::drawnFills(h);
    std::size_t boxes = 0, lit = 0;
    for (const auto& d : fills)
      if (std::abs(d.bounds.width - c.box) < 1e-6) {
        ++boxes;
        lit += d.hex == "#A08CF3";
      }
    EXPECT_EQ(boxes, 12u) << c.width;  // six lips and six faces
    EXPECT_EQ(lit, 3u);                // the two filled boxes' lips and the caret's
    EXPECT_EQ(h.count(Query::label("Code K 7")), 1u);
  }
}

TEST(InviteCodeBoxesTest, AProblemMarksEveryBoxAndATicketShowsNoCaret) {
  ui::testkit::ViewFixture f;
  ui::Harness problem = f.show(
      MVInviteCodeBoxes{.code = "K7Q2MX", .look = InviteCodeRules::Look::problem, .label = "Code"},
      {.size = {400, 200}});
  EXPECT_EQ(testing::countHex(testing::drawnFills(problem), "#FFA3A6"), 6u);
  ui::Harness ticket = f.show(
      MVInviteCodeBoxes{
          .code = "K7", .look = InviteCodeRules::Look::ticket, .caret = 2, .label = "Code"},
      {.size = {400, 200}});
  EXPECT_EQ(testing::countHex(testing::drawnFills(ticket), "#A08CF3"), 0u);
  EXPECT_EQ(testing::countHex(testing::drawnFills(ticket), "#E8E6F0"), 6u);
}

}  // namespace
}  // namespace MarvaneChallengeCards
