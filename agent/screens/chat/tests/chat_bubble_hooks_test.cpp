// The bubble's hooks: nothing without the chat's actions; with them the frame reported (or the
// size, for a chat that places its bubbles), the wash on the target bubble alone, and a click or
// a 0.4-second press that opens the card only when there is something to open.

#include "agent/screens/chat/chat_bubble_hooks.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "agent/kit/chat/chat_colors.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVChatBubbleActions;
using MarvaneDesign::MVChatBubbleFrames;
using ui::Query;

// Shows one 120 by 40 bubble with its hooks and lets tests press it, move the wash and read the
// frame store. The store is shared between this struct and the actions put in the environment, so
// a test can change it from outside and see the effect after the harness updates. The open
// callback counts into this struct through a captured pointer, so the struct must stay in place
// for as long as the harness may call it.
struct HooksShown {
  ui::testkit::ViewFixture f;
  std::shared_ptr<MVChatBubbleFrames> frames = std::make_shared<MVChatBubbleFrames>();
  int opened = 0;

  ui::Harness show(std::optional<MVChatBubbleActions> actions) {
    ui::testkit::ShowOptions shown{.size = {300, 200}};
    shown.environment.set<MarvaneDesign::mvChatBubbleActions>(std::move(actions));
    const ui::View bubble = ui::fill(ui::Rectangle(), ui::Color::white()).frame(120, 40);
    return f.show(ui::View(MVChatBubbleHooks{.content = bubble, .shape = ui::RoundedRectangle(18)})
                      .padding(ui::EdgeInsets{30, 20, 0, 0})
                      .accessibilityIdentifier("hooked"),
                  std::move(shown));
  }
  // With opens false the callback stays unset, which is how a bubble with nothing to open is
  // described.
  MVChatBubbleActions actions(bool opens) {
    MVChatBubbleActions a{.id = "m1", .frames = frames};
    if (opens) a.onOpen = [this] { ++opened; };
    return a;
  }
  // The padding puts the bubble at x 20 to 140 and y 30 to 70, so (80, 50) is its centre. The tick
  // at the full hold time lets a long press fire while the pointer is still down; the release
  // follows 0.05 seconds later.
  void press(ui::Harness& h, double seconds) {
    h.input().pointerDown({80, 50}, 10);
    h.input().tick(10 + seconds);
    h.input().pointerUp({80, 50}, 10 + seconds + 0.05);
    h.update();
  }
  std::size_t washes(ui::Harness& h) {
    std::size_t n = 0;
    const auto wash = MarvaneDesign::MVChatColor::wash.resolve(ui::ColorScheme::light);
    for (const auto& item : h.displayList())
      if (const auto* fill = std::get_if<ui::FillItem>(&item.content))
        if (const auto* c = std::get_if<ui::RGBA>(&fill->paint))
          n += c->red == wash.red && c->alpha > 0 && c->alpha <= wash.alpha ? 1 : 0;
    return n;
  }
};

TEST(ChatBubbleHooksTest, WithoutTheChatsActionsTheBubbleIsLeftAlone) {
  HooksShown s;
  ui::Harness h = s.show(std::nullopt);
  s.press(h, 0.05);
  s.press(h, 0.5);
  EXPECT_EQ(s.frames->count(), 0u);
  EXPECT_EQ(s.opened, 0);
}

TEST(ChatBubbleHooksTest, TheFrameIsReportedAndForgottenAndTheWashFollowsTheStore) {
  HooksShown s;
  {
    ui::Harness h = s.show(s.actions(false));
    h.update();
    EXPECT_EQ(s.frames->frame("m1"), ui::Rect(20, 30, 120, 40));
    EXPECT_EQ(s.washes(h), 0u);
    // The wash is chosen by message id in the store, so naming another id takes it off this bubble
    // without new actions.
    s.frames->setWash("m1");
    h.update();
    EXPECT_EQ(s.washes(h), 1u);
    s.frames->setWash("other");
    h.update();
    EXPECT_EQ(s.washes(h), 0u);
    s.press(h, 0.05);
    EXPECT_EQ(s.opened, 0);
    // The bubble leaves the screen: its frame goes.
    h.host().setRoot(s.f.placed(ui::EmptyView()));
    h.update();
    EXPECT_EQ(s.frames->frame("m1"), std::nullopt);
  }
}

TEST(ChatBubbleHooksTest, AChatThatPlacesItsBubblesGetsTheirSizes) {
  HooksShown s;
  std::optional<ui::Size> seen;
  // The callback returns a rectangle at the origin while the bubble is drawn at (20, 30), so the
  // frame read below shows that the callback's answer was stored and not the place on screen.
  s.frames->setLocate([&](const std::string&, ui::Size size, bool) -> std::optional<ui::Rect> {
    seen = size;
    return ui::Rect{0, 0, size.width, size.height};
  });
  ui::Harness h = s.show(s.actions(false));
  h.update();
  EXPECT_EQ(s.frames->frame("m1"), ui::Rect(0, 0, 120, 40));
  EXPECT_EQ(seen, (ui::Size{120, 40}));
  // Gone from the screen, its size stays.
  h.host().setRoot(s.f.placed(ui::EmptyView()));
  h.update();
  EXPECT_TRUE(s.frames->frame("m1").has_value());
}

TEST(ChatBubbleHooksTest, AClickOrAHoldOpensTheCardOnce) {
  struct Case {
    const char* name;
    double seconds;
  };
  for (const auto& c : {Case{"click", 0.05}, Case{"hold", 0.5}}) {
    SCOPED_TRACE(c.name);
    HooksShown s;
    ui::Harness h = s.show(s.actions(true));
    s.press(h, c.seconds);
    // Exactly one opening matters most for the hold: the press fires at 0.5 seconds, and the
    // release at 0.55 must not count as a click on top of it.
    EXPECT_EQ(s.opened, 1);
  }
}

}  // namespace
}  // namespace MarvaneChat
