// The tree assistive technologies read, for a composed view.

#include <gtest/gtest.h>

#include <tuple>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

// Builds one settings screen whose rows use different accessibility modifiers, checks the tree
// read from it, and then works the screen through that tree. The screen's state lives in the
// context under two keys, so activating an element writes a binding or a setter and the next read
// shows the new value or text. The remaining tests ask which view a tap or a point finds, given
// drawing order, offsets and views that refuse hits. Each test makes its fixture before the
// harness, which takes its options from it.
struct Settings {
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kAlerts{"alerts"};
    auto alerts = ctx.state(kAlerts, true);
    static constexpr ui::StateKey<int> kSaved{"saved"};
    auto saved = ctx.state(kSaved, 0);
    // Nine children give seven elements: the bare symbol and the hidden text are left out of the
    // tree.
    return VStack({
        Text("Settings").accessibilityAddTraits(AccessibilityTrait::header),
        Symbol("gearshape"),
        HStack({Text("Alerts"), Spacer(), fill(Capsule(), Color::black()).frame(52, 32)})
            .accessibilityRepresentation(Toggle("Alerts", alerts.binding())),
        VStack({Text("Plan"), Text("Family")})
            .accessibilityElement(AccessibilityChildBehavior::combine),
        Text("internal").accessibilityHidden(),
        Button(HStack({Symbol("checkmark"), Text("Save")}), [saved] { saved.set(saved.get() + 1); })
            .accessibilityHint("Stores your changes")
            .accessibilityAction("Undo", [saved] { saved.set(0); }),
        Button("Delete", [] {}).disabled(),
        Text("saved " + std::to_string(saved.get())),
        VStack({Text("one"), Text("two")})
            .accessibilityElement(AccessibilityChildBehavior::contain)
            .accessibilityLabel("List"),
    });
  }
};

TEST(Accessibility, TreeOfAComposedView) {
  testkit::Fixture f;
  Harness h(Settings{}, f.options({300, 500}));
  const auto& root = h.accessibilityTree();
  std::vector<std::string> labels;
  for (const auto& e : root.children) labels.push_back(e.label);
  // The order matters, as the checks below pick elements by index. The combined stack joins its
  // texts with a comma, and the Save button is named by its text alone, without its symbol.
  EXPECT_EQ(labels, (std::vector<std::string>{"Settings", "Alerts", "Plan, Family", "Save",
                                              "Delete", "saved 0", "List"}));

  EXPECT_TRUE(root.children[0].hasTrait(AccessibilityTrait::header));
  const auto& toggle = root.children[1];
  EXPECT_TRUE(toggle.hasTrait(AccessibilityTrait::toggle));
  // The binding starts at true, which a toggle reads out as "1"; activating it in the next test
  // turns this into "0".
  EXPECT_EQ(toggle.value, "1");
  EXPECT_EQ(toggle.frame, h.get(Query::kind("accessibilityRepresentation")).frame());
  const auto& save = root.children[3];
  EXPECT_TRUE(save.hasTrait(AccessibilityTrait::button));
  EXPECT_EQ(save.hint, "Stores your changes");
  EXPECT_TRUE(root.children[4].hasTrait(AccessibilityTrait::notEnabled));
  // A disabled button stays in the tree with its trait but carries no action to run.
  EXPECT_FALSE(root.children[4].activate);
  // Containing keeps both texts as children below the labelled element, where combining made one
  // element of them.
  ASSERT_EQ(root.children[6].children.size(), 2u);
  EXPECT_TRUE(root.children[6].isContainer);
}

TEST(Accessibility, ActionsReachTheViews) {
  testkit::Fixture f;
  Harness h(Settings{}, f.options({300, 500}));
  h.activate(Query::label("Alerts"));
  EXPECT_EQ(h.get(Query::label("Alerts")).element().value, "0");
  h.activate(Query::label("Save"));
  h.activate(Query::label("Save"));
  // The action reads the state when it runs, so two activations go 0, 1, 2 and do not both store
  // 1.
  EXPECT_TRUE(h.find(Query::text("saved 2")));
  h.activate(Query::label("Save"), "Undo");
  EXPECT_TRUE(h.find(Query::text("saved 0")));
  // The same disabled button fails in two ways: activating it by its element throws, while a tap
  // only reports false.
  EXPECT_THROW(h.activate(Query::label("Delete")), std::runtime_error);
  EXPECT_FALSE(h.tap(Query::label("Delete")));
}

TEST(Accessibility, HitTestingOffStopsTaps) {
  testkit::Fixture f;
  int taps = 0;
  Harness h(Button("Go", [&] { ++taps; }).allowsHitTesting(false), f.options({100, 100}));
  EXPECT_FALSE(h.tap(Query::text("Go")));
  EXPECT_EQ(taps, 0);
}

}  // namespace

namespace {

using namespace ui;

TEST(HitTesting, FrontmostViewUnderAPointAnswers) {
  testkit::Fixture f;
  int front = 0, back = 0;
  // Listed back to front and centred: the small button covers 30 to 70 on both axes, and the clear
  // view over 40 to 60 lets hits through to it.
  View v = ZStack({Button(View(Color::black()).frame(100, 100), [&] { ++back; }),
                   Button(View(Color::white()).frame(40, 40), [&] { ++front; }),
                   View(Color::clear()).frame(20, 20).allowsHitTesting(false)});
  Harness h(v, f.options({100, 100}));
  const Node* centre = h.host().hitTest({50, 50});
  ASSERT_TRUE(centre);
  h.host().tap(*centre);
  // At (5, 5) only the large button is left, since the small one starts at 30.
  const Node* corner = h.host().hitTest({5, 5});
  ASSERT_TRUE(corner);
  h.host().tap(*corner);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
  // The window is 100 points wide, so x = 150 meets no view and the result is null.
  EXPECT_EQ(h.host().hitTest({150, 5}), nullptr);
}

// A view moved by an offset is pressed and read where it is drawn, not where layout put it:
// a button drawn 60 points right of its place is found there, and its old place shows what is
// under it.
TEST(HitTesting, AnOffsetViewIsFoundWhereItIsDrawn) {
  testkit::Fixture f;
  int moved = 0, under = 0;
  View v = ZStack(Alignment::topLeading(),
                  {Button(View(Color::black()).frame(100, 40), [&] { ++under; }),
                   Button(Text("Moved").frame(30, 30), [&] { ++moved; }).offset(60, 0)});
  Harness h(v, f.options({100, 40}));
  // The counts are running totals over both points: x = 75 lies in the drawn span of 60 to 90, and
  // x = 15 in the span of 0 to 30 that layout gave the button.
  for (const auto& [at, movedTaps, underTaps] :
       {std::tuple{Point{75, 15}, 1, 0}, std::tuple{Point{15, 15}, 1, 1}}) {
    const Node* hit = h.host().hitTest(at);
    ASSERT_TRUE(hit) << at.x;
    h.host().tap(*hit);
    EXPECT_EQ(moved, movedTaps) << at.x;
    EXPECT_EQ(under, underTaps) << at.x;
  }
  const AccessibilityElement* read = h.host().accessibilityElementAt({75, 15});
  ASSERT_TRUE(read);
  EXPECT_EQ(read->label, "Moved");
  EXPECT_EQ(read->frame.x, 60);
}

}  // namespace
