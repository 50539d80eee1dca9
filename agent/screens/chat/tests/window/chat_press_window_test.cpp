// Presses on the chat in a real window on a private X server, made by a person through the
// server's test extension: a 0.4-second hold on a reaction chip and on a sender's face, and the
// action overlay closed by a click in its hole over the bubble.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agent/kit/chat/chat_reactions.hpp"
#include "agent/screens/chat/chat_action_overlay.hpp"
#include "agent/screens/chat/chat_row.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace MarvaneChat {
namespace {

using ui::backends::xtest::GtkHostTest;
using ui::backends::xtest::Person;

// The element read with `label`, found in the window's accessibility tree.
const ui::AccessibilityElement* pressLabelled(const ui::AccessibilityElement& e,
                                              const std::string& label) {
  if (e.label == label) return &e;
  for (const auto& child : e.children)
    if (const auto* found = pressLabelled(child, label)) return found;
  return nullptr;
}

class ChatPressWindowTest : public GtkHostTest {
 protected:
  // The middle of the element read with `label`, on the screen.
  ui::Point middle(ui::WindowId id, const std::string& label) {
    const auto* e = pressLabelled(windows_->views(id)->accessibilityTree(), label);
    const ui::Rect at = windows_->frame(id);
    if (!e) return {at.x, at.y};
    return {at.x + e->frame.midX(), at.y + e->frame.midY()};
  }
  // Holds the pointer down at `at` for `seconds`, the window running meanwhile.
  void hold(Person& person, ui::Point at, double seconds) {
    person.moveTo(at);
    windows_->runFor(0.05);
    person.press(1);
    windows_->runFor(seconds);
    person.release(1);
    windows_->runFor(0.1);
  }

  int taps_ = 0;
  int holds_ = 0;
};

TEST_F(ChatPressWindowTest, AHoldOnAChipOrAFaceRunsTheHoldAndNoTap) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  const ui::View chips(MarvaneDesign::MVChatChips{.reactions = {{"👍", 3, false}},
                                                  .onTap = [this](std::string) { ++taps_; },
                                                  .onHold = [this] { ++holds_; }});
  const ui::WindowId id = windows_->open(
      ui::VStack({.spacing = 40},
                 {chips.frame(200, 40),
                  ui::View(MVChatRow{.bubble = {.content = MVChatBubble::Text{"hi"}, .wash = 0},
                                     .onAvatar = [this] { ++taps_; },
                                     .onAvatarHold = [this] { ++holds_; },
                                     .avatar = ui::View(ui::Color::hex(0x5957BC)),
                                     .openProfileLabel = "Open profile"})
                      .frame(300, 60)}),
      {.title = "presses", .size = {320, 240}});
  waitUntilShown();
  ASSERT_NE(pressLabelled(windows_->views(id)->accessibilityTree(), "👍 3"), nullptr);
  ASSERT_NE(pressLabelled(windows_->views(id)->accessibilityTree(), "Open profile"), nullptr);
  const ui::Point chip = middle(id, "👍 3");
  const ui::Point face = middle(id, "Open profile");
  hold(person, chip, 0.6);
  pumpUntil([&] { return holds_ == 1; });
  EXPECT_EQ(holds_, 1);
  hold(person, face, 0.6);
  pumpUntil([&] { return holds_ == 2; });
  EXPECT_EQ(holds_, 2);
  EXPECT_EQ(taps_, 0);
  // A quick click afterwards is a tap again: no hold is left standing.
  person.click(chip);
  pumpUntil([&] { return taps_ == 1; });
  EXPECT_EQ(taps_, 1);
  windows_->close(id);
  windows_->runFor(0.1);
}

TEST_F(ChatPressWindowTest, AClickInTheHoleClosesTheOverlay) {
  Person person(server_->display());
  ASSERT_TRUE(person.ready());
  int dismissed = 0;
  int bubble = 0;
  const ui::Rect hole{20, 40, 200, 60};
  const ui::WindowId id = windows_->open(
      ui::ZStack(
          ui::Alignment::topLeading(),
          {ui::Button(ui::fill(ui::Rectangle(), ui::Color::white()).frame(hole.width, hole.height),
                      [&] { ++bubble; })
               .padding(ui::EdgeInsets{hole.y, hole.x, 0, 0}),
           ui::View(MVChatActionOverlay{.bubble = hole,
                                        .card = MVChatActionCard{.quick = {"👍"}},
                                        .closeLabel = "Close message actions",
                                        .onDismiss = [&] { ++dismissed; }})}),
      {.title = "overlay", .size = {360, 500}});
  waitUntilShown();
  windows_->runFor(0.5);
  const ui::Rect at = windows_->frame(id);
  person.click({at.x + hole.midX(), at.y + hole.midY()});
  pumpUntil([&] { return dismissed == 1; });
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(bubble, 0);
  windows_->close(id);
  windows_->runFor(0.1);
}

}  // namespace
}  // namespace MarvaneChat
