// The shims that leave a view as it is, the spoken page change and the fade the older
// form of the draw-on transition gives.

#include "agent/kit/design/bridges/platform_shims.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>

#include "agent/ui/display_list.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The padding gives the text an offset that a changed layout would disturb, and the label gives
// the test an element whose actions it can read.
ui::View field() { return ui::Text("name@example.com").padding(8).accessibilityLabel("Email"); }

TEST(PlatformShims, RequestsThisDesktopCannotHonourLeaveTheViewAsItIs) {
  ui::testkit::Fixture f;
  bool tapped = false;
  // Each entry wraps a view with one shim, so a single loop can hold all of them to the same
  // checks. The order matters: the last one adds a scroll view and is compared with a different
  // baseline.
  const std::function<ui::View(ui::View)> shims[] = {
      [](ui::View v) { return mvKeyboard(v, MVKeyboard::email); },
      [](ui::View v) { return mvCapitalization(v, MVCapitalization::characters); },
      [](ui::View v) { return mvNavigationBarScheme(v, ui::ColorScheme::dark); },
      [](ui::View v) { return mvNavigationBarBackground(v, MVVisibility::hidden); },
      [&tapped](ui::View v) { return mvMagicTap(v, [&tapped] { tapped = true; }); },
      [](ui::View v) { return mvHidesTabBar(v); },
      [](ui::View v) { return mvSoftTopEdge(ui::ScrollView(v)); },
  };
  ui::Harness plain(field(), f.options({200, 100}));
  ui::Harness scrolled(ui::ScrollView(field()), f.options({200, 100}));
  int i = 0;
  for (const auto& shim : shims) {
    // The trace prints the index counted from 0, but i has already moved on when it is read below.
    // There it counts from 1, so 7 means the seventh and last shim; a shim added before it shifts
    // that number.
    SCOPED_TRACE(i++);
    ui::Harness h(shim(field()), f.options({200, 100}));
    ui::Harness& same = i == 7 ? scrolled : plain;
    h.update();
    same.update();
    // Equal node counts show that the shim added no wrapper, and equal frames that it moved
    // nothing.
    EXPECT_EQ(h.host().nodeCount(), same.host().nodeCount());
    EXPECT_EQ(h.get(Query::text("name@example.com")).frame(),
              same.get(Query::text("name@example.com")).frame());
    // The magic tap shim must not leave an accessibility action behind either, so its closure has
    // no way to be reached from this element.
    EXPECT_EQ(h.get(Query::label("Email")).element().actions.size(), 0u);
  }
  EXPECT_FALSE(tapped);
}

TEST(PlatformShims, APageChangeIsSpokenAtHighPriority) {
  ui::testkit::RecordingAnnouncer announcer;
  MVAnnounce::pageChanged(announcer, "Step 2 of 4");
  MVAnnounce::pageChanged(announcer, "");
  // The empty message is passed on like any other, which is why two announcements are expected.
  ASSERT_EQ(announcer.announced.size(), 2u);
  EXPECT_EQ(announcer.announced[0].first, "Step 2 of 4");
  EXPECT_EQ(announcer.announced[0].second, ui::AnnouncementPriority::high);
  EXPECT_EQ(MVTimeChange::notification, "NSCalendarDayChangedNotification");
}

// The alpha of the first fill shown.
std::optional<double> shownAlpha(const ui::DisplayList& list) {
  // Drawing order decides which fill counts as first. An empty result means that nothing filled
  // was drawn, as when the square is gone.
  for (const auto& item : list)
    if (auto* fill = std::get_if<ui::FillItem>(&item.content))
      return ui::solidColor(fill->paint)->alpha;
  return std::nullopt;
}

// Shows or removes a black square by its state, and hands that state out through `out` so that a
// test can switch it.
struct ShimReveal {
  std::shared_ptr<ui::State<bool>> out;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *out = shown;
    return ui::ZStack({shown.get() ? mvDrawOnTransition(ui::View(ui::Color::black()).frame(20, 20))
                                   : ui::EmptyView()})
        .frame(100, 100);
  }
};

TEST(PlatformShims, TheDrawOnTransitionFadesInAndOut) {
  // The same fade is expected with reduced motion on and off.
  for (bool reduceMotion : {false, true}) {
    ui::testkit::Fixture f;
    ui::EnvironmentValues env;
    env.reduceMotion = reduceMotion;
    // A state needs a box to exist, so this one only gives body something to assign over. The
    // handle is of use once the harness has run body and replaced it.
    auto shown = std::make_shared<ui::State<bool>>(std::make_shared<ui::detail::StateBox<bool>>());
    ui::Harness h(ShimReveal{shown}, f.options({100, 100}, env));
    h.update();
    h.host().withAnimation(ui::Animation::linear(1), [&] { shown->set(true); });
    h.update();
    f.clock.advance(0.5);
    EXPECT_NEAR(*shownAlpha(h.host().presentedList(f.clock.now())), 0.5, 1e-9);
    // The removal starts at 0.5 s, while the square is still half faded in.
    h.host().withAnimation(ui::Animation::linear(1), [&] { shown->set(false); });
    h.update();
    f.clock.advance(0.75);
    auto leaving = shownAlpha(h.host().presentedList(f.clock.now()));
    // At 0.75 s into a one-second removal the square must still be drawn, so a missing fill means
    // it was dropped without fading.
    ASSERT_TRUE(leaving);
    EXPECT_LT(*leaving, 1);
  }
}

}  // namespace
}  // namespace MarvaneDesign
