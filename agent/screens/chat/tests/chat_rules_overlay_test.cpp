// The community rules overlay: nothing while hidden, springing in when shown, every way of
// asking to close (only the button felt), shown again within its fade-out, and the slash.

#include "agent/screens/chat/chat_rules_overlay.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/kit/chat/chat_haptics.hpp"
#include "agent/screens/chat/chat_rule_glyph.hpp"
#include "agent/ui/default_actions.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneChat {
namespace {

using MarvaneDesign::MVHaptic;
using ui::Query;

// The overlay's caller, whose `visible` the test sets through the binding it hands out.
struct RulesHost {
  // Points at the optional in RulesShownHost, which is filled when the body is built. It is empty
  // until the view has been shown, and its owner must outlive the harness.
  std::optional<ui::Binding<bool>>* visible;
  bool first;
  std::function<void()> dismiss;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kRulesHostVisible{"visible"};
    // `first` is just the starting value of the state. Later changes come through the binding, so
    // the overlay sees them the way a real caller would make them.
    const auto v = ctx.state(kRulesHostVisible, first);
    *visible = v.binding();
    return ui::View(MVChatRulesOverlay{
        .visible = v.get(),
        .title = "Community rules",
        .line = "Three things keep this room safe.",
        .rules = {{"heart", false, "Be kind", "Everyone here is working on something."},
                  {"link", true, "No links", "Nothing that pulls anyone back."}},
        .consequence = "Breaking them can end your access.",
        .button = "GOT IT",
        .closeLabel = "Close community rules",
        .onDismiss = dismiss});
  }
};

// Haptics and dismissals go into one list, so a test can check their order as well as their
// number.
struct RulesShownHost {
  ui::testkit::ViewFixture f;
  std::optional<ui::Binding<bool>> visible;
  std::vector<std::string> events;

  ui::Harness show(bool first) {
    auto haptics = std::make_shared<MarvaneDesign::MVChatHaptics>();
    haptics->recorder = [this](MVHaptic k) {
      events.push_back(k == MVHaptic::controlTap ? "tap" : "other");
    };
    ui::testkit::ShowOptions shown{.size = {390, 844}};
    shown.environment.set<MarvaneDesign::mvChatHaptics>(haptics);
    return f.show(ui::View(RulesHost{&visible, first, [this] { events.push_back("dismiss"); }}),
                  std::move(shown));
  }
  // The first update lets a change take effect and start its animation at the present time. The
  // clock then moves and the second update draws the result; without the first, the time would
  // pass before the animation began.
  void settle(ui::Harness& h, double seconds = 1) {
    h.update();
    f.clock.advance(seconds);
    h.update();
  }
};

TEST(ChatRulesOverlayTest, HiddenItDrawsNothingAndShownItSpringsIn) {
  RulesShownHost s;
  ui::Harness h = s.show(false);
  s.settle(h);
  EXPECT_FALSE(h.find(Query::text("Community rules")).has_value());
  // An empty display list is stricter than missing text: not even a transparent backdrop may be
  // drawn while hidden.
  EXPECT_TRUE(h.displayList().empty());
  s.visible->set(true);
  s.settle(h);
  EXPECT_NEAR(h.get(Query::text("Community rules")).opacity(), 1, 1e-6);
  EXPECT_TRUE(h.find(Query::label("Be kind, Everyone here is working on something.")).has_value());
}

TEST(ChatRulesOverlayTest, EveryWayToCloseAsksAndOnlyTheButtonIsFelt) {
  RulesShownHost s;
  ui::Harness h = s.show(true);
  s.settle(h);
  // A press near the top edge, outside the card, asks to close without a haptic.
  h.input().pointerDown({195, 20}, 10);
  h.input().tick(10.05);
  h.input().pointerUp({195, 20}, 10.1);
  h.update();
  h.activate(Query::label("Close community rules"));
  h.tap(Query::label("GOT IT"));
  // The backdrop and the close element give one "dismiss" each; the button gives "tap" first and
  // then its "dismiss".
  EXPECT_EQ(s.events, (std::vector<std::string>{"dismiss", "dismiss", "tap", "dismiss"}));
  // The overlay stays until its caller hides it.
  EXPECT_TRUE(h.find(Query::text("Community rules")).has_value());
}

TEST(ChatRulesOverlayTest, ShownAgainWithinItsFadeItStays) {
  RulesShownHost s;
  ui::Harness h = s.show(true);
  s.settle(h);
  s.visible->set(false);
  s.settle(h, 0.1);
  // Shown again 0.1 s into the fade. The second that follows outlasts that fade, so a removal left
  // over from the first hiding would show up here as missing text.
  s.visible->set(true);
  s.settle(h, 1);
  EXPECT_NEAR(h.get(Query::text("Community rules")).opacity(), 1, 1e-6);
  s.visible->set(false);
  s.settle(h, 1);
  s.settle(h, 0.1);
  EXPECT_FALSE(h.find(Query::text("Community rules")).has_value());
}

TEST(ChatRuleGlyphTest, TheSlashRunsCornerToCornerWithinItsMargins) {
  const ui::Path slash = chatSlash().path({0, 0, 100, 50});
  ASSERT_EQ(slash.elements().size(), 2u);
  // In a 100 by 50 box the margins are 12 at the sides and 4 above and below, so the line spans 76
  // by 42.
  EXPECT_EQ(slash.bounds(), ui::Rect(12, 4, 76, 42));
}

}  // namespace
}  // namespace MarvaneChat
