// Frames, fixed size, padding, overlays, offsets and the containers with layouts of
// their own, against the framework's documented behaviour.

#include <gtest/gtest.h>

#include "agent/ui/internal/node.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

View T(std::string s) { return Text(std::move(s)).font(Font::system(16)); }

// The size a view takes for a proposal, read straight from the built tree.
Size sizeFor(View v, ProposedSize p) {
  testkit::Fixture f;
  ViewHost host(std::move(v), f.options({500, 500}));
  // The tree has to be built before its root can be measured. The host's 500 x 500 does not decide
  // the result, since the proposal is passed in directly.
  host.update();
  return const_cast<Node&>(host.root()).measure(p);
}

struct FrameRow {
  // Printed when a row fails, as the generated test names carry just an index.
  const char* name;
  FlexFrame frame;
  bool flexibleChild;  // a colour (takes anything) or a 32 x 20 text
  ProposedSize proposal;
  Size expected;
};

class FlexFrameTable : public ::testing::TestWithParam<FrameRow> {};

TEST_P(FlexFrameTable, Sizes) {
  const FrameRow& r = GetParam();
  // The colour shows what the frame does with a child that fills its offer, the text what it does
  // with one that keeps its own size.
  View child = r.flexibleChild ? View(Color::black()) : T("abcd");
  EXPECT_EQ(sizeFor(child.frame(r.frame), r.proposal), r.expected) << r.name;
}

// Marks a dimension for which nothing is offered.
const std::optional<double> none;

// With limits of 10 to 100 and 60 offered, the frame takes 60 although its text needs 32. With a
// minimum of 50 above a maximum of 20, the minimum wins even over an offer of 10. Test names may
// not contain spaces, so rows are named by index.
INSTANTIATE_TEST_SUITE_P(
    Frames, FlexFrameTable,
    ::testing::Values(
        FrameRow{"max infinity takes the width offered",
                 {.maxWidth = infinity},
                 false,
                 {300.0, 100.0},
                 {300, 20}},
        FrameRow{
            "min height lifts a short child", {.minHeight = 54}, false, {300.0, 100.0}, {32, 54}},
        FrameRow{
            "min height with no height offered", {.minHeight = 54}, false, {300.0, none}, {32, 54}},
        FrameRow{"min above the offer wins", {.minWidth = 80}, true, {50.0, 50.0}, {80, 50}},
        FrameRow{"max below the offer wins", {.maxWidth = 40}, true, {300.0, 50.0}, {40, 50}},
        FrameRow{"ideal stands in for a missing offer",
                 {.idealWidth = 70},
                 true,
                 {none, 30.0},
                 {70, 30}},
        FrameRow{"a hugging child inside min and max takes the offer up to max",
                 {.minWidth = 10, .maxWidth = 100},
                 false,
                 {60.0, 20.0},
                 {60, 20}},
        FrameRow{"contradictory limits keep the minimum",
                 {.minWidth = 50, .maxWidth = 20},
                 true,
                 {10.0, 10.0},
                 {50, 10}}),
    [](const auto& info) { return "row" + std::to_string(info.index); });

TEST(FrameLayout, FixedFrameAlignsItsChild) {
  testkit::Fixture f;
  Harness h(T("ab").frame(100, 50, Alignment::bottomTrailing()), f.options({100, 50}));
  // Bottom trailing puts the 16 x 20 text at 100 - 16 = 84 and 50 - 20 = 30.
  EXPECT_EQ(h.get(Query::text("ab")).frame(), Rect(84, 30, 16, 20));
}

TEST(FrameLayout, TextWrapsToItsFrameAndFixedSizeRestoresItsIdealWidth) {
  testkit::Fixture f;
  Harness wrapped(T("aaaa bbbb").frame(40, std::nullopt), f.options({40, 100}));
  EXPECT_EQ(wrapped.get(Query::text("aaaa bbbb")).linesShown(),
            (std::vector<std::string>{"aaaa", "bbbb"}));
  Harness fixed(T("aaaa bbbb").fixedSize({.vertical = false}).frame(40, std::nullopt),
                f.options({40, 100}));
  // Nine characters need 72, which overflows the 40-wide frame evenly: (40 - 72) / 2 = -16. The
  // single line is centred vertically at (100 - 20) / 2 = 40.
  EXPECT_EQ(fixed.get(Query::text("aaaa bbbb")).frame(), Rect(-16, 40, 72, 20));
}

TEST(FrameLayout, LineLimitTruncatesTheLastLine) {
  testkit::Fixture f;
  // A width of 56 holds seven characters: "one two" fits exactly, and "three four" has to be cut,
  // with the ellipsis taking one character.
  Harness h(T("one two three four").lineLimit(2).frame(56, std::nullopt), f.options({56, 100}));
  EXPECT_EQ(h.get(Query::text("one two three four")).linesShown(),
            (std::vector<std::string>{"one two", "three\u2026"}));
}

TEST(FrameLayout, PaddingOverlayAndOffset) {
  testkit::Fixture f;
  View v = View(Color::black())
               .frame(100, 50)
               .overlay(T("x").accessibilityIdentifier("badge"), Alignment::topTrailing())
               .padding(EdgeInsets{.top = 10, .leading = 20})
               .offset(5, 7)
               .accessibilityIdentifier("card");
  Harness h(v, f.options({120, 60}));
  // Insets left out are zero, so the card measures 100 + 20 by 50 + 10.
  EXPECT_EQ(h.get(Query::testId("card")).frame(), Rect(0, 0, 120, 60));
  // The overlay aligns to the 100 x 50 content inside the padding: x is 20 + 100 - 8 = 112 and y
  // is 10.
  EXPECT_EQ(h.get(Query::testId("badge")).frame(), Rect(112, 10, 8, 20));
  // The offset moves the drawing, not the layout.
  EXPECT_EQ(h.get(Query::testId("badge")).drawTransform(), Transform::translation(5, 7));
}

TEST(FrameLayout, BackgroundIsOfferedTheContentSize) {
  testkit::Fixture f;
  View v =
      T("abc").padding(4).background(fill(Capsule(), Color::white()).accessibilityIdentifier("bg"));
  Harness h(v, f.options({100, 100}));
  // The padded text is 24 + 8 by 20 + 8, and the capsule takes that size rather than the window's
  // 100 x 100.
  EXPECT_EQ(h.get(Query::testId("bg")).frame(), Rect(34, 36, 32, 28));
}

TEST(FrameLayout, ZIndexChangesPaintingOrderOnly) {
  testkit::Fixture f;
  View v = ZStack({fill(Rectangle(), Color::black()).zIndex(1).accessibilityIdentifier("front"),
                   fill(Rectangle(), Color::white()).accessibilityIdentifier("back")});
  Harness h(v, f.options({10, 10}));
  const auto& list = h.displayList();
  ASSERT_EQ(list.size(), 2u);
  // Items are listed in painting order, so the white view comes first although it was declared
  // second.
  EXPECT_EQ(solidColor(std::get<FillItem>(list[0].content).paint),
            Color::white().resolve(ColorScheme::light));
}

TEST(Containers, ViewThatFitsPicksTheFirstChildThatFits) {
  testkit::Fixture f;
  View v = ViewThatFits({T("a long label"), T("short"), T("s")});
  Harness wide(v, f.options({200, 50}));
  EXPECT_TRUE(wide.find(Query::text("a long label")));
  Harness narrow(v.frame(60, 20), f.options({60, 20}));
  ASSERT_EQ(narrow.count(Query::kind("text")), 3u);  // all are built
  // The long label needs 96 and does not fit in 60. "short" needs 40 and is taken before "s",
  // which would fit too.
  EXPECT_EQ(narrow.get(Query::text("short")).frame().width, 40);
  std::vector<std::string> shown;
  // Since unchosen children stay in the tree, the display list is what tells which one is drawn.
  for (const auto& item : narrow.displayList())
    if (auto* t = std::get_if<TextItem>(&item.content)) shown.push_back(t->lines.at(0).text);
  EXPECT_EQ(shown, std::vector<std::string>{"short"});
}

TEST(Containers, GeometryReaderSeesItsSize) {
  testkit::Fixture f;
  View v = GeometryReader([](const GeometryProxy& g) {
    return T(std::to_string(static_cast<int>(g.size.width)) + "x" +
             std::to_string(static_cast<int>(g.size.height)));
  });
  Harness h(v.padding(10), f.options({120, 80}));
  // The reader gets 120 - 20 by 80 - 20, and its content sits at the top left corner instead of
  // being centred.
  EXPECT_EQ(h.get(Query::text("100x60")).frame(), Rect(10, 10, 48, 20));
}

TEST(Containers, ScrollViewOffersUnlimitedHeightAndClips) {
  testkit::Fixture f;
  std::vector<View> rows;
  for (int i = 0; i < 10; ++i) rows.push_back(T("row" + std::to_string(i)).frame(100, 30));
  Harness h(ScrollView(VStack({.spacing = 0}, rows)).accessibilityIdentifier("scroller"),
            f.options({100, 100}));
  EXPECT_EQ(h.get(Query::testId("scroller")).frame(), Rect(0, 0, 100, 100));
  // Five rows of 30 lie above, and a 20-high text is centred in its row, hence the extra 5.
  EXPECT_EQ(h.get(Query::text("row5")).frame().y, 150 + 5);
  h.scroll(Query::text("row5"), 120);
  EXPECT_EQ(h.get(Query::text("row5")).frame().y, 30 + 5);
  h.scroll(Query::text("row5"), 10000);  // clamped to the content's end
  // Content of 300 in a window of 100 scrolls by at most 200, so the last row, at 270, ends up at
  // 70.
  EXPECT_EQ(h.get(Query::text("row9")).frame().y, 70 + 5);
  ASSERT_TRUE(std::holds_alternative<BeginGroup>(h.displayList().front().content));
  EXPECT_TRUE(std::get<BeginGroup>(h.displayList().front().content).clip.has_value());
}

TEST(Containers, GridColumnsTakeTheirWidestCell) {
  testkit::Fixture f;
  View v = Grid({.alignment = Alignment::leading(), .horizontalSpacing = 4, .verticalSpacing = 2},
                {{T("a"), T("bbb")}, {T("cccc"), T("d")}});
  Harness h(v, f.options({200, 200}));
  Rect a = h.get(Query::text("a")).frame();
  // The first column is as wide as "cccc", 32, plus 4 of spacing. Measuring from "a" leaves the
  // grid's own position out of it.
  EXPECT_EQ(h.get(Query::text("bbb")).frame().x - a.x, 36);
  EXPECT_EQ(h.get(Query::text("d")).frame().x - a.x, 36);
  EXPECT_EQ(h.get(Query::text("cccc")).frame().y - a.y, 22);
}

}  // namespace
