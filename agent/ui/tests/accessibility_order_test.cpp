// The reading order sort priorities give, adjustable actions, and the media-session trait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/ui/accessibility_adjusting.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

std::vector<std::string> labelsOf(const std::vector<AccessibilityElement>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(e.label);
  return out;
}

View labelled(const std::string& label, double priority) {
  return View(Color::rgb(1, 0, 0))
      .frame(10, 10)
      .accessibilityLabel(label)
      .modifier(accessibilitySortPriority(priority));
}

TEST(AccessibilityOrder, HigherPrioritiesAreReadFirstWithinTheirContainer) {
  testkit::ViewFixture f;
  Harness h = f.show(VStack({labelled("a", 0), labelled("b", 2), labelled("c", 0),
                             HStack({labelled("d", 0), labelled("e", 5)})
                                 .accessibilityElement(AccessibilityChildBehavior::contain)
                                 .accessibilityLabel("box")
                                 .modifier(accessibilitySortPriority(1)),
                             labelled("f", -1), labelled("g", 2)}));
  const auto& root = h.accessibilityTree().children;
  // Ties keep their order; a container sorts its own children and takes its place by its own.
  EXPECT_EQ(labelsOf(root), (std::vector<std::string>{"b", "g", "box", "a", "c", "f"}));
  EXPECT_EQ(labelsOf(root.at(2).children), (std::vector<std::string>{"e", "d"}));
}

TEST(AccessibilityOrder, AnAdjustableViewStepsBothWaysAndAMediaTraitIsKept) {
  testkit::ViewFixture f;
  std::vector<std::string> steps;
  Harness h =
      f.show(View(Color::rgb(1, 0, 0))
                 .frame(40, 10)
                 .accessibilityLabel("Volume")
                 .accessibilityAddTraits(AccessibilityTrait::startsMediaSession)
                 .modifier(accessibilityAdjustableAction([&steps](AccessibilityAdjustment a) {
                   steps.push_back(a == AccessibilityAdjustment::increment ? "+" : "-");
                 })));
  const AccessibilityElement& e = h.get(Query::label("Volume")).element();
  EXPECT_TRUE(e.hasTrait(AccessibilityTrait::adjustable));
  EXPECT_TRUE(e.hasTrait(AccessibilityTrait::startsMediaSession));
  h.activate(Query::label("Volume"), kIncrementAction);
  h.activate(Query::label("Volume"), kDecrementAction);
  h.activate(Query::label("Volume"), kIncrementAction);
  EXPECT_EQ(steps, (std::vector<std::string>{"+", "-", "+"}));
}

}  // namespace
