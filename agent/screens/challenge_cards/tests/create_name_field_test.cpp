// The name field: its edit chip or counter, its border by focus, and the suggestion selected a
// moment after the person enters the field, so that typing replaces it.

#include "agent/screens/challenge_cards/create_name_field.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/screens/challenge_cards/tests/drawn_items.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::Query;

// What the caller keeps: the name and the focus, as a screen would in its state.
struct NameFieldHost {
  std::string name;
  bool suggested = true;
  std::shared_ptr<std::string> seen = std::make_shared<std::string>();
  std::shared_ptr<bool> focus = std::make_shared<bool>(false);

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<std::string> kName{"name"};
    static constexpr ui::StateKey<bool> kFocused{"focused"};
    auto text = ctx.state(kName, name);
    auto focused = ctx.state(kFocused, false);
    *seen = text.get();
    *focus = focused.get();
    return MVCreateNameField{.text = text.binding(),
                             .label = "Name",
                             .placeholder = "Name your challenge",
                             .suggested = suggested,
                             .mark = "suggested",
                             .count = "12/40",
                             .edit = "Edit",
                             .focused = focused.binding()};
  }
};

std::string borderHex(ui::Harness& h) {
  for (const auto& s : testing::drawnStrokes(h))
    if (s.bounds.height >= 44) return s.hex;  // the box's border, inside its 48
  return "none";
}

TEST(CreateNameFieldTest, ASuggestionShowsTheEditChipAndIsReadWithItsMark) {
  ui::testkit::ViewFixture f;
  NameFieldHost host{.name = "Morning walks"};
  ui::Harness h = f.show(host, {.size = {320, 200}});
  EXPECT_EQ(h.count(Query::text("Edit")), 1u);
  EXPECT_EQ(h.count(Query::text("12/40")), 0u);
  EXPECT_EQ(h.get(Query::text("Edit")).textColor()->hex(), "#5640C2");
  EXPECT_EQ(borderHex(h), "#DBD8E6");
  EXPECT_EQ(h.count(Query::label("Name, suggested")), 1u);
  NameFieldHost typed{.name = "Morning walks", .suggested = false};
  ui::Harness plain = f.show(typed, {.size = {320, 200}});
  EXPECT_EQ(plain.count(Query::text("12/40")), 1u);
  EXPECT_EQ(plain.count(Query::label("Name")), 1u);
}

TEST(CreateNameFieldTest, EnteringASuggestionSelectsItAMomentLaterAndTypingReplacesIt) {
  ui::testkit::ViewFixture f;
  NameFieldHost host{.name = "Caf\xC3\xA9 mornings \xE2\x98\x95"};  // characters of 2 and 3 bytes
  ui::Harness h = f.show(host, {.size = {320, 200}});
  h.tap(Query::text("Name"));
  EXPECT_TRUE(*host.focus);
  h.update();
  EXPECT_EQ(h.count(Query::text("Edit")), 0u);  // the counter takes its place
  EXPECT_EQ(h.count(Query::text("12/40")), 1u);
  f.clock.advance(0.2);
  h.update();
  EXPECT_EQ(borderHex(h), "#A08CF3");
  f.clock.advance(0.06);
  h.update();
  h.type("R");
  h.update();
  EXPECT_EQ(*host.seen, "R");
  // Return leaves the field.
  h.key({.key = "Return"});
  h.update();
  EXPECT_FALSE(*host.focus);
}

TEST(CreateNameFieldTest, ANameOfThePersonsOwnKeepsTheCaretAtItsEnd) {
  ui::testkit::ViewFixture f;
  NameFieldHost host{.name = "Walks", .suggested = false};
  ui::Harness h = f.show(host, {.size = {320, 200}});
  h.tap(Query::text("Name"));
  f.clock.advance(0.1);
  h.update();
  h.type("!");
  h.update();
  EXPECT_EQ(*host.seen, "Walks!");
}

// The selection's wait belongs to the entry that started it: leaving the field first, or the
// field going away, leaves nothing to wake and write.
TEST(CreateNameFieldTest, LeavingTheFieldOrItsGoingAwayCancelsThePendingSelection) {
  ui::testkit::ViewFixture f;
  NameFieldHost host{.name = "Morning walks"};
  ui::Harness h = f.show(host, {.size = {320, 200}});
  h.tap(Query::text("Name"));
  h.update();
  f.clock.advance(0.03);
  h.key({.key = "Return"});  // out again before the selection
  h.update();
  f.clock.advance(0.1);
  h.update();
  // Back in once the person has made the name theirs: the caret at its end, no stale selection
  // of the whole name waiting from the first entry.
  NameFieldHost own = host;
  own.suggested = false;
  h.host().setRoot(ui::testkit::ViewFixture::placed(own));
  h.update();
  h.tap(Query::text("Name"));
  f.clock.advance(0.1);
  h.update();
  h.type("!");
  h.update();
  EXPECT_EQ(*own.seen, "Morning walks!");
  // Entered as a suggestion, then gone before the wait is over: nothing wakes to write.
  h.host().setRoot(ui::testkit::ViewFixture::placed(host));
  h.update();
  h.host().setRoot(ui::EmptyView());
  h.update();
  f.clock.advance(0.2);
  h.update();
}

TEST(CreateNameFieldTest, AnEmptyNameShowsItsPromptInTheMutedColour) {
  ui::testkit::ViewFixture f;
  NameFieldHost host{.name = "", .suggested = false};
  ui::Harness h = f.show(host, {.size = {320, 200}, .appearance = ui::ColorScheme::dark});
  const ui::Found editor = h.get(Query::kind("textEditor"));
  EXPECT_EQ(editor.linesShown(), std::vector<std::string>{"Name your challenge"});
  EXPECT_EQ(editor.textColor()->hex(), "#A6A2B3");
  const auto fills = testing::drawnFills(h);
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.back().hex, "#2E2D32");  // the rule along the bottom
  EXPECT_EQ(fills.back().bounds.height, 2);
}

}  // namespace
}  // namespace MarvaneChallengeCards
