// Each wrapper for older systems on both sides of version 26.0.0.

#include "agent/kit/design/bridges/older_systems.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

// The desktop's own version stands in for the older side, which holds only while desktop() stays
// below 26; the test below checks that it does.
const MVSystemVersion kOlder = MVSystemVersion::desktop();
const MVSystemVersion kNewer = MVSystemVersion::newerLooks();

// 25.9.9 and 26.0.0 lie on either side of the boundary, so a test that compared the minor or patch
// number before the major one would fail on the first line.
TEST(OlderSystems, TheVersionTestIsTwentySixOrLater) {
  EXPECT_FALSE((MVSystemVersion{25, 9, 9}).hasNewerLooks());
  EXPECT_FALSE(MVSystemVersion::desktop().hasNewerLooks());
  EXPECT_TRUE((MVSystemVersion{26, 0, 0}).hasNewerLooks());
  EXPECT_TRUE((MVSystemVersion{26, 0, 1}).hasNewerLooks());
  EXPECT_TRUE((MVSystemVersion{27, 0, 0}).hasNewerLooks());
}

TEST(OlderSystems, OpenInAppAsksForInAppPresentationOnNewerSystemsOnly) {
  // Each pair holds the address and the in-app preference it was opened with, in call order, so
  // one list shows both what was opened and how.
  std::vector<std::pair<std::string, bool>> opened;
  ui::OpenURLAction open{[&](const std::string& url, ui::OpenURLOptions o) {
    opened.emplace_back(url, o.prefersInApp);
    return true;
  }};
  mvOpenInApp(open, "https://a.example", kNewer);
  mvOpenInApp(open, "https://b.example", kOlder);
  // With no version given the wrapper must act as on the older side, so the third entry expects
  // false just as the second does.
  mvOpenInApp(open, "https://c.example");
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], (std::pair<std::string, bool>{"https://a.example", true}));
  EXPECT_EQ(opened[1], (std::pair<std::string, bool>{"https://b.example", false}));
  EXPECT_EQ(opened[2], (std::pair<std::string, bool>{"https://c.example", false}));
}

TEST(OlderSystems, ToolbarItemsOnBothSystems) {
  // A function rather than one shared list: each call below gets newly built items, so nothing a
  // wrapper sets on them can show up in a later case.
  const auto items = [] {
    return std::vector<ui::ToolbarItem>{
        {.placement = ui::ToolbarItemPlacement::primaryAction, .content = ui::Text("Add")},
        {.placement = ui::ToolbarItemPlacement::navigation, .content = ui::Text("Back")}};
  };
  // Older, flag cleared: exactly the caller's items.
  auto plain = mvToolbarItems(false, items(), kOlder);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_EQ(plain[0].placement, ui::ToolbarItemPlacement::primaryAction);
  EXPECT_FALSE(plain[0].sharedBackgroundHidden || plain[1].sharedBackgroundHidden);
  // Older, flag set: an ordinary automatic item holding a spacer comes first.
  auto older = mvToolbarItems(true, items(), kOlder);
  // Two items from the caller and one spacer make three. The caller's items therefore move to
  // indexes 1 and 2, and the size is asserted first because the lines after it index into the
  // list.
  ASSERT_EQ(older.size(), 3u);
  EXPECT_EQ(older[0].placement, ui::ToolbarItemPlacement::automatic);
  EXPECT_FALSE(older[0].isFlexibleSpacer);
  EXPECT_FALSE(older[1].sharedBackgroundHidden);
  // Newer, flag set: a flexible toolbar spacer, then the items without shared backgrounds.
  auto newer = mvToolbarItems(true, items(), kNewer);
  ASSERT_EQ(newer.size(), 3u);
  EXPECT_TRUE(newer[0].isFlexibleSpacer);
  EXPECT_EQ(newer[0].placement, ui::ToolbarItemPlacement::automatic);
  // Hiding the shared background follows the version and not the flag: it is set here with the
  // flag on and again below with the flag off, while the flag alone decides whether a spacer is
  // added.
  EXPECT_TRUE(newer[1].sharedBackgroundHidden && newer[2].sharedBackgroundHidden);
  EXPECT_EQ(newer[1].placement, ui::ToolbarItemPlacement::primaryAction);
  // Newer, flag cleared: the items alone, without shared backgrounds.
  auto newerPlain = mvToolbarItems(false, items(), kNewer);
  ASSERT_EQ(newerPlain.size(), 2u);
  EXPECT_TRUE(newerPlain[0].sharedBackgroundHidden);

  // The view's toolbar carries them.
  ui::testkit::Fixture f;
  // The same three items have to arrive at the window's host, with the spacer still first, which
  // shows that mvToolbar hands on what mvToolbarItems builds in the same order.
  ui::Harness h(mvToolbar(ui::Text("page"), true, items(), kNewer), f.options({400, 300}));
  const auto shown = h.host().toolbarItems();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_TRUE(shown[0].isFlexibleSpacer);
}

TEST(OlderSystems, TheSoftTopEdgeIsOnlyOnNewerSystems) {
  ui::testkit::Fixture f;
  // The content is 900 points high in a window of 400, so there is something to scroll under the
  // edge. The same view is wrapped twice and also shown bare as the measure for both.
  ui::View list = ui::ScrollView(ui::Text("rows").frame(std::nullopt, 900));
  ui::Harness plain(list, f.options({300, 400}));
  ui::Harness older(mvSoftTopEdge(list, kOlder), f.options({300, 400}));
  ui::Harness newer(mvSoftTopEdge(list, kNewer), f.options({300, 400}));
  // An equal node count shows that the older form adds nothing at all to the tree, not even an
  // empty wrapper, which the missing test id alone would not prove.
  EXPECT_EQ(older.host().nodeCount(), plain.host().nodeCount());
  EXPECT_EQ(older.count(ui::Query::testId("softTopEdge")), 0u);
  ASSERT_EQ(newer.count(ui::Query::testId("softTopEdge")), 1u);
  // The edge spans the full 300 points of the window's width and is 16 points high, starting at
  // the very top.
  EXPECT_EQ(newer.get(ui::Query::testId("softTopEdge")).frame(), (ui::Rect{0, 0, 300, 16}));
  // The edge is decoration: the accessibility tree must keep as many top-level children as the
  // bare list has.
  EXPECT_EQ(newer.accessibilityTree().children.size(), plain.accessibilityTree().children.size());
}

TEST(OlderSystems, ProminentButtonsAreBorderedOrGlass) {
  ui::testkit::Fixture f;
  const auto faceOf = [&](MVSystemVersion v) {
    ui::Harness h(
        mvProminentButtonStyle(ui::Button("Save", [] {}), v).tint(ui::Color::hex(0x336699)),
        f.options({300, 200}));
    return h.get(ui::Query::label("Save")).fill();
  };
  const auto older = faceOf(kOlder);
  const auto newer = faceOf(kNewer);
  // Both fills are dereferenced below, so a button drawn without one has to stop the test here.
  ASSERT_TRUE(older && newer);
  EXPECT_EQ(ui::solidColor(*older)->hex(), "#336699");
  EXPECT_EQ(ui::solidColor(*newer)->hex(), "#336699");
  // No tint is set on this pair, because only the number of drawn parts is compared: one more for
  // glass than for bordered.
  ui::Harness glass(mvProminentButtonStyle(ui::Button("Save", [] {}), kNewer),
                    f.options({300, 200}));
  ui::Harness bordered(mvProminentButtonStyle(ui::Button("Save", [] {}), kOlder),
                       f.options({300, 200}));
  // The glass capsule carries a light over its face; the bordered face does not.
  EXPECT_EQ(glass.get(ui::Query::label("Save")).drawn().size(),
            bordered.get(ui::Query::label("Save")).drawn().size() + 1);
}

// A view that inserts a black square when its state turns true, so that the transition under test
// runs. The state is made inside body, so body copies its handle to `out`, which is empty until
// body has run once.
struct VersionedReveal {
  std::shared_ptr<std::optional<ui::State<bool>>> out;
  MVSystemVersion version;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *out = shown;
    // The square has to be absent at first and then inserted, since a transition plays on
    // insertion and not on a view that was there from the start.
    return ui::ZStack({shown.get()
                           ? mvDrawOnTransition(ui::View(ui::Color::black()).frame(20, 20), version)
                           : ui::EmptyView()})
        .frame(100, 100);
  }
};

TEST(OlderSystems, DrawOnFadesOnOlderSystemsAndGrowsFromItsLeadingEdgeOnNewer) {
  for (const MVSystemVersion v : {kOlder, kNewer}) {
    SCOPED_TRACE(v.major);
    ui::testkit::Fixture f;
    auto shown = std::make_shared<std::optional<ui::State<bool>>>();
    ui::Harness h(VersionedReveal{shown, v}, f.options({100, 100}));
    // Linear over one second makes progress equal to elapsed time, so 0.5 s on the clock is
    // exactly half the transition.
    h.host().withAnimation(ui::Animation::linear(1), [&] { (*shown)->set(true); });
    h.update();
    f.clock.advance(0.5);
    const ui::DisplayList halfway = h.host().presentedList(f.clock.now());
    // These starting values make a missing square fail on both sides: alpha 1 is not near 0.5, and
    // an untouched transform equals the default one.
    double alpha = 1;
    ui::Transform transform;
    for (const auto& item : halfway)
      if (auto* fill = std::get_if<ui::FillItem>(&item.content)) {
        alpha = ui::solidColor(fill->paint)->alpha;
        transform = item.transform;
      }
    if (v.hasNewerLooks()) {
      // The newer form stays opaque and is seen only by its transform, while the older one is seen
      // only by its alpha, so each branch checks the property that changes there.
      EXPECT_DOUBLE_EQ(alpha, 1);
      EXPECT_NE(transform, ui::Transform{});
    } else {
      EXPECT_NEAR(alpha, 0.5, 1e-9);
    }
  }
}

}  // namespace
}  // namespace MarvaneDesign
