// The create flow's keys in a real window on a private X server, worked by a person through the
// server's test extension: a held step key repeats until it is let go, entering the name field
// while it holds a suggestion selects it, so typing replaces it, and the invite code's hidden
// field takes typed letters as the code.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/challenge_cards/create_name_field.hpp"
#include "agent/screens/challenge_cards/invite_code_field.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;

class ChallengeCardsWindowTest : public GtkHostTest {};

TEST_F(ChallengeCardsWindowTest, AHeldStepKeyRepeatsUntilItIsLetGo) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::vector<bool> steps;
  const ui::WindowId id =
      windows_->open(MVRoundStepKey{.icon = MarvaneDesign::MVChallengeIcon::plus,
                                    .label = "More",
                                    .size = 48,
                                    .onStep = [&](bool repeat) { steps.push_back(repeat); }},
                     {.title = "step", .size = {200, 200}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.moveTo({at.x + at.width / 2, at.y + at.height / 2});  // the key stands in the middle
  windows_->runFor(0.1);
  person.press(1);
  windows_->runFor(1.2);
  person.release(1);
  windows_->runFor(0.2);
  ASSERT_GE(steps.size(), 4u);  // the press, then repeats from 0.4 s
  EXPECT_FALSE(steps.front());
  for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_TRUE(steps[i]);
  const std::size_t held = steps.size();
  windows_->runFor(0.6);
  EXPECT_EQ(steps.size(), held);  // let go: no more
}

TEST_F(ChallengeCardsWindowTest, EnteringASuggestedNameSelectsItSoTypingReplacesIt) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::string name = "Evenings off";
  bool focused = false;
  const ui::Binding<std::string> text([&] { return name; },
                                      [&](std::string t) { name = std::move(t); });
  const ui::Binding<bool> focus([&] { return focused; }, [&](bool f) { focused = f; });
  const ui::WindowId id =
      windows_->open(ui::GeometryReader([&](const ui::GeometryProxy&) {
                       return ui::View(MVCreateNameField{.text = text,
                                                         .label = "Name",
                                                         .placeholder = "Name it",
                                                         .suggested = true,
                                                         .mark = "suggested",
                                                         .edit = "Edit",
                                                         .focused = focus})
                           .padding(16);
                     }),
                     {.title = "name", .size = {360, 200}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 80, at.y + 16 + 12 + 24 + 30});  // the box's text
  pumpUntil([&] { return focused; });
  ASSERT_TRUE(focused);
  windows_->runFor(0.3);  // the suggestion is selected about 60 ms after the entry
  person.key(XK_R);
  pumpUntil([&] { return name != "Evenings off"; });
  EXPECT_EQ(name, "r");
}

TEST_F(ChallengeCardsWindowTest, TheHiddenCodeFieldTakesTypedLettersAsTheCode) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  std::string code;
  std::vector<std::string> typed;
  const ui::Binding<std::string> bound([&] { return code; },
                                       [&](std::string c) { code = std::move(c); });
  const ui::WindowId id = windows_->open(
      ui::GeometryReader([&](const ui::GeometryProxy&) {
        return ui::View(
                   MVInviteCodeField{.code = bound,
                                     .label = "Invite code",
                                     .onType = [&](const std::string& c) { typed.push_back(c); }})
            .padding(16);
      }),
      {.title = "code", .size = {390, 120}});
  waitUntilShown();
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + 195, at.y + 16 + 29});
  windows_->runFor(0.2);
  for (const KeySym k : {XK_k, XK_7, XK_minus, XK_q}) {
    person.key(k);
    windows_->runFor(0.05);
  }
  pumpUntil([&] { return code.size() == 3; });
  EXPECT_EQ(code, "K7Q");
  EXPECT_EQ(typed.back(), "K7Q");
}

}  // namespace
}  // namespace MarvaneChallengeCards
