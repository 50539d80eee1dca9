// Values views publish up the tree: merges in tree order, replacement by an outer
// publisher, anchors resolved in a reader's own space, and change reports.

#include "agent/ui/preferences.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// Publishes lists of names and rectangle anchors from small views and reads them back through an
// overlay, a background and a change callback. Each key gives a starting value and a way to fold
// in the next one: this one appends, so its result shows the order of the merge, while the other
// keeps the first anchor it meets. The readers turn the merged value into something a test can
// see, such as a line of text, a badge's position or an entry in a shared list.
struct NamesKey {
  using Value = std::vector<std::string>;
  static Value defaultValue() { return {}; }
  static void reduce(Value& value, Value next) {
    value.insert(value.end(), next.begin(), next.end());
  }
};

struct FirstSpotKey {
  using Value = std::optional<RectAnchor>;
  static Value defaultValue() { return std::nullopt; }
  // Once an anchor is held, later ones are dropped; an empty next value leaves the place open for
  // a later anchor.
  static void reduce(Value& value, Value next) {
    if (!value) value = next;
  }
};

View named(const std::string& n) {
  return View(Color::rgb(1, 0, 0)).frame(10, 10).modifier(preference<NamesKey>({n}));
}

// Puts a plus before each name but the first, so {"a", "b"} gives "a+b". An empty list reads
// "none", which gives the overlay visible text even when nothing was published.
std::string joinedNames(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : "+") + n;
  return out.empty() ? "none" : out;
}

// Shows the gathered names in an overlay built from them.
View showingNames(View content) {
  return content.modifier(overlayPreferenceValue<NamesKey>([](const NamesKey::Value& v) {
    // The test reads only the first line shown, so the text keeps its own size instead of wrapping
    // to the narrow content under it.
    return Text(joinedNames(v)).fixedSize().accessibilityIdentifier("names");
  }));
}

// In the last case "d" takes the place of "b" and "c", which lie inside its publisher, while "a"
// is a sibling outside it and stays.
TEST(Preferences, ValuesMergeInTreeOrderAndAnOuterPublisherStandsForItsContent) {
  struct Case {
    const char* what;
    View content;
    std::string expected;
  } cases[] = {
      {"nothing published", VStack({View(Color::rgb(1, 0, 0)).frame(10, 10)}), "none"},
      {"siblings in order", VStack({named("a"), HStack({named("b"), named("c")})}), "a+b+c"},
      {"an outer value replaces the inner ones",
       VStack({named("a"), HStack({named("b"), named("c")}).modifier(preference<NamesKey>({"d"}))}),
       "a+d"},
  };
  for (auto& c : cases) {
    testkit::ViewFixture f;
    Harness h = f.show(showingNames(c.content), {.size = {200, 200}});
    EXPECT_EQ(h.get(Query::testId("names")).linesShown().at(0), c.expected) << c.what;
  }
}

TEST(Preferences, AnAnchorResolvesInTheReadersSpaceAndTheFirstWins) {
  // Two rows publish their marks; a layer over the rows places a badge on the first mark.
  auto row = [](double width) {
    // The second view is 30 wide and has no height; centred in the 20-high row, its top lies at y
    // 10.
    return HStack({.spacing = 0}, {View(Color::rgb(1, 0, 0)).frame(width, 20),
                                   View(Color::clear())
                                       .frame(30, 0)
                                       .modifier(anchorPreference<FirstSpotKey>(
                                           [](RectAnchor a) { return FirstSpotKey::Value(a); }))});
  };
  View rows =
      VStack({.alignment = HorizontalAlignment::leading(), .spacing = 0}, {row(50), row(80)})
          .padding(12)
          .modifier(backgroundPreferenceValue<FirstSpotKey>([](const FirstSpotKey::Value& spot) {
            return GeometryReader([spot](const GeometryProxy& g) {
              // The value is empty when no row publishes a mark, so this test must come before the
              // anchor is resolved.
              if (!spot) return EmptyView();
              const Rect r = g[*spot];
              return View(Color::rgb(0, 0, 1))
                  .frame(4, 4)
                  .accessibilityIdentifier("badge")
                  .offset(r.midX() - 2, r.minY() - 4)
                  .frame({.maxWidth = infinity,
                          .maxHeight = infinity,
                          .alignment = Alignment::topLeading()});
            });
          }))
          .padding(20);
  testkit::ViewFixture f;
  Harness h = f.show(rows, {.size = {300, 300}});
  // The first mark's box: x 50 + padding 12, y 10 (the middle of a 20-high row) + padding
  // 12, in the reader's space, whose corner is at (20, 20) in the window.
  const Rect badge = h.get(Query::testId("badge")).frame();
  const Transform t = h.get(Query::testId("badge")).drawTransform();
  // The offset moves the drawing and not the layout, so the frame stays at the reader's corner and
  // the position is read from the transform.
  EXPECT_EQ(badge.origin(), (Point{20, 20}));
  // Half the mark's width is 15 and half the badge's is 2, which gives 75. The second row's mark
  // would give 105, so this also proves which one won.
  EXPECT_DOUBLE_EQ(t.tx, 12 + 50 + 15 - 2);
  EXPECT_DOUBLE_EQ(t.ty, 12 + 10 - 4);
}

TEST(Preferences, AChangeReportRunsFirstAndAgainOnlyWhenTheValueChanges) {
  struct Counting {
    std::shared_ptr<std::vector<std::string>> seen;
    View body(Context& ctx) const {
      static constexpr StateKey<int> kCount{"count"};
      auto count = ctx.state(kCount, 1);
      std::vector<View> items;
      for (int i = 0; i < count.get(); ++i) items.push_back(named(std::to_string(i)));
      items.push_back(Button("more", [count] { count.set(count.get() + 1); }));
      items.push_back(Button("same", [count] { count.set(count.get()); }));
      // The callback holds its own share of the list, so it does not depend on this view value
      // staying alive.
      auto out = seen;
      return VStack(items).modifier(onPreferenceChange<NamesKey>(
          [out](const NamesKey::Value& v) { out->push_back(joinedNames(v)); }));
    }
  };
  auto seen = std::make_shared<std::vector<std::string>>();
  testkit::ViewFixture f;
  Harness h = f.show(Counting{seen}, {.size = {200, 300}});
  h.update();
  // Sets the count to the 1 it already holds: the names stay "0" and nothing may be added to the
  // list.
  h.tap(Query::label("same"));
  h.update();
  h.tap(Query::label("more"));
  h.update();
  // One entry from the first showing and one from the tap on "more"; a report on each update would
  // make the list longer.
  EXPECT_EQ(*seen, (std::vector<std::string>{"0", "0+1"}));
}

}  // namespace
