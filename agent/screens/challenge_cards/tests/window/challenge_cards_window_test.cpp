// The create flow's keys in a real window on a private X server, worked by a person through the
// server's test extension: a held step key repeats until it is let go, entering the name field
// while it holds a suggestion selects it, so typing replaces it, and the invite code's hidden
// field takes typed letters as the code, and pastes from another program's clipboard: a short
// one as the code, counted in user-perceived characters, a long one handed over whole but
// bounded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/screens/challenge_cards/create_name_field.hpp"
#include "agent/screens/challenge_cards/invite_code_field.hpp"
#include "agent/screens/challenge_cards/invite_code_rules.hpp"
#include "agent/screens/challenge_cards/round_step_key.hpp"
#include "agent/screens/challenge_cards/tests/window/clipboard_owner.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneChallengeCards {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;

class ChallengeCardsWindowTest : public GtkHostTest {
 protected:
  // The invite code's field in a window of its own, entered by a click: what it reports is
  // kept here.
  std::string code;
  std::vector<std::string> typed, pasted;
  void enterCodeField(Person& person) {
    const ui::Binding<std::string> bound([this] { return code; },
                                         [this](std::string c) { code = std::move(c); });
    const ui::WindowId id = windows_->open(
        ui::GeometryReader([this, bound](const ui::GeometryProxy&) {
          return ui::View(MVInviteCodeField{
                              .code = bound,
                              .label = "Invite code",
                              .onPaste = [this](const std::string& p) { pasted.push_back(p); },
                              .onType = [this](const std::string& c) { typed.push_back(c); }})
              .padding(16);
        }),
        {.title = "code", .size = {390, 120}});
    waitUntilShown();
    const ui::Rect at = windows_->frame(id);
    person.click({at.x + 195, at.y + 16 + 29});
    windows_->runFor(0.2);
  }
};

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
  enterCodeField(person);
  for (const KeySym k : {XK_k, XK_7, XK_minus, XK_q}) {
    person.key(k);
    windows_->runFor(0.05);
  }
  pumpUntil([&] { return code.size() == 3; });
  EXPECT_EQ(code, "K7Q");
  EXPECT_EQ(typed.back(), "K7Q");
}

TEST_F(ChallengeCardsWindowTest, TheHiddenCodeFieldTakesPastesFromAnotherProgram) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  enterCodeField(person);

  testing::ClipboardOwner owner(server_->display());
  ASSERT_TRUE(owner.ready());
  // Eight characters in ten code points and thirteen bytes (two accents made of two code
  // points each): typed, not a message; the boxes take its code letters.
  owner.offer("k7 \u00e9e\u0301e\u0301q2");
  ASSERT_TRUE(owner.owns());
  person.chord(XK_Control_L, XK_v);
  pumpUntil([&] { return code == "K7Q2"; });
  EXPECT_EQ(code, "K7Q2");
  EXPECT_TRUE(pasted.empty());

  // A whole message is handed over as it is, and the field keeps its code.
  owner.offer(" Join my challenge! The code is AB12CD");
  person.chord(XK_Control_L, XK_v);
  pumpUntil([&] { return !pasted.empty(); });
  ASSERT_EQ(pasted.size(), 1u);
  EXPECT_EQ(pasted[0], "K7Q2 Join my challenge! The code is AB12CD");
  EXPECT_EQ(code, "K7Q2");

  // One far longer than any message is cut to the bound, at a character's edge.
  const std::string flood(InviteCodeRules::pasteBytes + 5000, 'x');
  owner.offer(flood);
  person.chord(XK_Control_L, XK_v);
  pumpUntil([&] { return pasted.size() == 2; }, 10);
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_LE(pasted[1].size(), InviteCodeRules::pasteBytes);
  EXPECT_EQ(pasted[1].substr(0, 5), "K7Q2x");
  EXPECT_EQ(code, "K7Q2");
  EXPECT_GE(owner.served(), 3);
}

}  // namespace
}  // namespace MarvaneChallengeCards
