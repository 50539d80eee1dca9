// Stacks, spacers and priorities, against the framework's documented sharing of space.

#include <gtest/gtest.h>

#include "agent/ui/layout.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace {

using namespace ui;

// 16-point text: 8 points a character, 20 points a line.
View stackText(std::string s) { return Text(std::move(s)).font(Font::system(16)); }
// A bare colour has no size of its own and fills whatever it is offered, so an unframed box acts
// as the flexible child in these cases, and a framed one as the rigid child.
View Box(std::string id) { return View(Color::black()).accessibilityIdentifier(std::move(id)); }

struct Row {
  const char* name;
  // A function rather than a view, so that the tree is built inside the running test and not while
  // the table is being registered.
  std::function<View()> make;
  Size size;  // of the host; the view is placed at the top left by a frame
  std::vector<std::pair<std::string, Rect>> frames;  // test id or text → frame
};

class StackTable : public ::testing::TestWithParam<Row> {};

// Each row is laid out once, and its listed frames are compared exactly, in the host's
// coordinates. Children that a row leaves out of its list are not checked.
TEST_P(StackTable, FramesMatch) {
  const Row& row = GetParam();
  testkit::ViewFixture f;
  Harness h = f.show(row.make(), {.size = row.size});
  for (const auto& [key, expected] : row.frames) {
    // Boxes are found by their test id and texts by their string, so one key column serves both.
    // The id is tried first, so a box must not share its id with a text of the same row.
    auto found = h.find(Query::testId(key));
    if (!found) found = h.find(Query::text(key));
    // Stops the row here, because the next line dereferences the result. A wrong frame, in
    // contrast, lets the remaining keys be compared.
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(found->frame(), expected) << row.name << ": " << key;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stacks, StackTable,
    ::testing::Values(
        Row{"flexible children share what a rigid one leaves",
            [] {
              // The rigid 50 comes off first, and the rest is halved: (300 - 50) / 2 = 125. The
              // 10-point box is centred across the row at (100 - 10) / 2 = 45.
              return HStack({.spacing = 0}, {Box("a"), Box("fixed").frame(50, 10), Box("b")});
            },
            {300, 100},
            {{"a", {0, 0, 125, 100}}, {"fixed", {125, 45, 50, 10}}, {"b", {175, 0, 125, 100}}}},
        Row{"the less flexible text is offered its share first and wraps in it",
            [] {
              // The text is offered half of 100. Its 9 characters need 72, so it wraps to two
              // lines of 4 characters, 32 by 40, and the box gets the 68 that are left rather than
              // its even half of 50.
              return HStack({.spacing = 0}, {stackText("aaaa bbbb"), Box("fill")});
            },
            {100, 100},
            {{"aaaa bbbb", {0, 30, 32, 40}}, {"fill", {32, 0, 68, 100}}}},
        Row{"a text beside a spacer takes its ideal width when it fits",
            [] {
              // After the fixed 10 and the spacer's minimum of 12, 78 remain, enough for the
              // text's 72. The spacer ends up with 18, which puts the fixed box at 90.
              return HStack({.spacing = 0}, {stackText("aaaa bbbb"), Spacer(12), Box("fixed").frame(10, 10)});
            },
            {100, 40},
            {{"aaaa bbbb", {0, 0, 72, 20}}, {"fixed", {90, 5, 10, 10}}}},
        Row{"a text beside a spacer wraps only when the spacer is at its minimum",
            [] {
              // Here only 80 - 10 - 12 = 58 remain, less than 72, so the text wraps to 32. The
              // spacer then grows to 38 and the fixed box starts at 70.
              return HStack({.spacing = 0}, {stackText("aaaa bbbb"), Spacer(12), Box("fixed").frame(10, 10)});
            },
            {80, 40},
            {{"aaaa bbbb", {0, 0, 32, 40}}, {"fixed", {70, 15, 10, 10}}}},
        Row{"a leading stack keeps its padding inside a leading frame",
            [] {
              // The second line starts at 16 + 20 + 8 = 44, the 8 being the default spacing. The
              // padding is applied before the frame, so it travels with the stack to the leading
              // edge; centred in 200, the texts would start further right.
              return VStack({.alignment = HorizontalAlignment::leading()}, {stackText("ab"), stackText("abcd")})
                  .padding(16)
                  .frame({.maxWidth = infinity, .alignment = Alignment::leading()});
            },
            {200, 80},
            {{"ab", {16, 16, 16, 20}}, {"abcd", {16, 44, 32, 20}}}},
        Row{"a higher priority takes all but the others' minimum",
            [] {
              // The same two children wrap the text when their priorities are equal. With priority
              // 1 the text is offered all 100, as the box can shrink to nothing, so it keeps its
              // 72 on one line and leaves 28.
              return HStack({.spacing = 0}, {stackText("aaaa bbbb").layoutPriority(1), Box("fill")});
            },
            {100, 100},
            {{"aaaa bbbb", {0, 40, 72, 20}}, {"fill", {72, 0, 28, 100}}}},
        Row{"explicit spacing between children",
            [] {
              return HStack({.spacing = 10}, {Box("a").frame(20, 20), Box("b").frame(20, 20)});
            },
            {200, 100},
            {{"a", {0, 0, 20, 20}}, {"b", {30, 0, 20, 20}}}},
        Row{"default spacing is 8, and none beside a spacer",
            [] {
              return HStack({stackText("ab"), stackText("cd"), Spacer(), stackText("ef")});
            },
            {200, 20},
            {{"ab", {0, 0, 16, 20}}, {"cd", {24, 0, 16, 20}}, {"ef", {184, 0, 16, 20}}}},
        Row{"a spacer keeps its minimum length; the overflowing root is centred",
            [] {
              // The content needs 64 + 30 + 16 = 110, with no room for default gaps beside the
              // spacer. In a host of 100 it starts at (100 - 110) / 2 = -5, and the second text at
              // -5 + 64 + 30 = 89. The fixed sizes keep the texts from giving way instead of
              // overflowing.
              return HStack({stackText("abcdefgh").fixedSize(), Spacer(30), stackText("xy").fixedSize()});
            },
            {100, 20},
            {{"abcdefgh", {-5, 0, 64, 20}}, {"xy", {89, 0, 16, 20}}}},
        Row{"vertical stack aligns its children on the leading guide",
            [] {
              return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 4},
                            {stackText("abc"), stackText("a")});
            },
            {100, 100},
            {{"abc", {0, 0, 24, 20}}, {"a", {0, 24, 8, 20}}}},
        Row{"trailing alignment",
            [] {
              return VStack({.alignment = HorizontalAlignment::trailing(), .spacing = 0},
                            {stackText("abc"), stackText("a")});
            },
            {100, 100},
            {{"abc", {0, 0, 24, 20}}, {"a", {16, 20, 8, 20}}}},
        Row{"an alignment guide moves one child against the others",
            [] {
              return VStack(
                  {.alignment = HorizontalAlignment::leading(), .spacing = 0},
                  {stackText("a"), stackText("b").alignmentGuide(HorizontalAlignment::leading(),
                                                 [](const ViewDimensions&) { return 10.0; })});
            },
            {100, 100},
            // The stack's own leading guide is the moved line, and the frame aligns on it.
            {{"a", {0, 0, 8, 20}}, {"b", {-10, 20, 8, 20}}}},
        Row{"first text baselines line up across fonts",
            [] {
              // The larger letter's baseline lies 16 points further below its top than the smaller
              // one's, so the smaller text moves down by 16.
              return HStack({.alignment = VerticalAlignment::firstTextBaseline(), .spacing = 0},
                            {stackText("a"), Text("B").font(Font::system(32))});
            },
            {100, 100},
            {{"a", {0, 16, 8, 20}}, {"B", {8, 0, 16, 40}}}},
        Row{"a nested stack's baseline is its first text's",
            [] {
              // The baseline has to pass through both the padding and the inner stack. The top
              // line lands at 16, as in the plain case, which means the padded stack itself starts
              // at 11. Its x of 12 comes from centring 24 points in the 48 of the line below.
              return HStack(
                  {.alignment = VerticalAlignment::firstTextBaseline(), .spacing = 0},
                  {VStack({.spacing = 0}, {stackText("top"), stackText("bottom")}).padding(EdgeInsets{.top = 5}),
                   Text("B").font(Font::system(32))});
            },
            {200, 100},
            {{"top", {12, 16, 24, 20}}, {"B", {48, 0, 16, 40}}}},
        Row{"spacers share the free length, each kept at its minimum",
            [] {
              // The box and two minimums use up 100 + 16 + 16 = 132, the whole height, so the
              // capped spacer gets nothing and the box starts at 16.
              return VStack({.spacing = 0}, {Spacer(16), Box("box").frame(10, 100), Spacer(16),
                                             Spacer(0).frame({.maxHeight = 68})})
                  .frame(std::nullopt, 132);
            },
            {100, 200},
            {{"box", {0, 16, 10, 100}}}},
        Row{"spacers under their caps share equally",
            [] {
              // The free 150 is split three ways into 50 each, above the minimum of 16 and below
              // the cap of 68, so neither limit changes the split.
              return VStack({.spacing = 0}, {Spacer(16), Box("box").frame(10, 100), Spacer(16),
                                             Spacer(0).frame({.maxHeight = 68})})
                  .frame(std::nullopt, 250);
            },
            {100, 300},
            {{"box", {0, 50, 10, 100}}}},
        Row{"a fixed-size stack stretches its widening rows to the widest child",
            [] {
              // Without a width from outside, the row cannot grow to infinity. It takes the 32 of
              // the text, the widest child, and not the host's 200.
              return VStack({.alignment = HorizontalAlignment::leading(), .spacing = 0},
                            {stackText("abcd"), Box("row").frame({.maxWidth = infinity,
                                                          .minHeight = 10,
                                                          .maxHeight = 10})})
                  .fixedSize();
            },
            {200, 40},
            {{"abcd", {0, 0, 32, 20}}, {"row", {0, 20, 32, 10}}}},
        Row{"a stack offered back its own ideal width gives each child its ideal width",
            [] {
              View fill = Box("fill").frame(
                  {.idealWidth = 20, .maxWidth = infinity, .minHeight = 20, .maxHeight = 20});
              // The inner row's ideal width is 72 + 20 = 92, which also sets the width of the box
              // below. When 92 is offered back, an even split would give the text 46 and wrap it,
              // so this case holds the row to the ideal widths.
              return VStack({.spacing = 0},
                            {HStack({.spacing = 0}, {stackText("aaaa bbbb"), fill}),
                             Box("wide").frame({.maxWidth = infinity, .minHeight = 10,
                                                .maxHeight = 10})})
                  .fixedSize();
            },
            {200, 40},
            {{"aaaa bbbb", {0, 0, 72, 20}}, {"fill", {72, 0, 20, 20}}, {"wide", {0, 20, 92, 10}}}},
        Row{"z-stack aligns children on a shared corner",
            [] {
              return ZStack(Alignment::bottomTrailing(),
                            {Box("big").frame(40, 40), Box("small").frame(10, 10)});
            },
            {100, 100},
            {{"big", {0, 0, 40, 40}}, {"small", {30, 30, 10, 10}}}},
        Row{"a row of many children shares out its width as a row of few does",
            [] {
              // Boxes 0, 4 and 8 are rigid and take 30, leaving 180 for the other nine, 20 each.
              // Box 4 therefore starts at 10 + 3 * 20 = 70, and the last one ends exactly at 210.
              std::vector<View> boxes;
              for (int i = 0; i < 12; ++i) {
                View b = Box("b" + std::to_string(i));
                boxes.push_back(i % 4 == 0 ? b.frame(10, 10) : b);
              }
              return HStack({.spacing = 0}, std::move(boxes));
            },
            {210, 20},
            {{"b0", {0, 5, 10, 10}},
             {"b1", {10, 0, 20, 20}},
             {"b4", {70, 5, 10, 10}},
             {"b11", {190, 0, 20, 20}}}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the rest is replaced. Row
      // names must still differ after that, since duplicate test names are rejected.
      std::string n;
      for (char c : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

// Leading is the right side here. The padding takes 90 to 100, the first text 74 to 90, and the
// second 50 to 74, so the order of the children is mirrored too.
TEST(StackLayout, RightToLeftMirrorsPlacementsAndPadding) {
  testkit::ViewFixture f;
  View v = HStack({.spacing = 0}, {stackText("ab"), stackText("cde")})
               .padding(EdgeInsets{.leading = 10});
  Harness h = f.show(v, {.size = {100, 40}, .direction = LayoutDirection::rightToLeft});
  EXPECT_EQ(h.get(Query::text("ab")).frame(), Rect(74, 0, 16, 20));
  EXPECT_EQ(h.get(Query::text("cde")).frame(), Rect(50, 0, 24, 20));
}

// The harness is built directly, without the fixture's top-left frame, so the host's own placement
// shows: (100 - 32) / 2 = 34 and (100 - 20) / 2 = 40.
TEST(StackLayout, RootIsCentredInTheHost) {
  testkit::Fixture f;
  Harness h(stackText("abcd"), f.options({100, 100}));
  EXPECT_EQ(h.get(Query::text("abcd")).frame(), Rect(34, 40, 32, 20));
}

}  // namespace
