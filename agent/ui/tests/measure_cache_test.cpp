// A view's measurements within one layout pass are kept: whatever order a layout asks its
// children in, each proposal must be answered as a child measured afresh would answer it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "agent/ui/layout.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/text_modifiers.hpp"

namespace {

using namespace ui;

// Asks its only child each proposal in turn and writes down the answers, then takes the
// size of the last one.
struct Asker final : Layout {
  std::vector<ProposedSize> proposals;
  std::shared_ptr<std::vector<Size>> answers = std::make_shared<std::vector<Size>>();

  Size sizeThatFits(ProposedSize, const LayoutSubviews& subs) const override {
    answers->clear();
    for (const auto& p : proposals) answers->push_back(subs.at(0).sizeThatFits(p));
    return answers->back();
  }
  void placeSubviews(Rect b, ProposedSize, const LayoutSubviews& subs) const override {
    subs.at(0).place(b.origin());
  }
};

// What `child` answers to each proposal, asked in that order in one pass.
std::vector<Size> askInTurn(const std::function<View()>& child, std::vector<ProposedSize> ps) {
  testkit::Fixture f;
  Asker asker;
  asker.proposals = std::move(ps);
  auto answers = asker.answers;
  Harness h(LayoutView(asker, {child()}), f.options({400, 400}));
  h.update();
  return *answers;
}

struct Case {
  const char* name;
  std::function<View()> child;
};

class MeasureCache : public ::testing::TestWithParam<Case> {};

TEST_P(MeasureCache, AnswersEachProposalAsAFreshChildWould) {
  const Case& c = GetParam();
  // Infinite and unspecified lengths, heights below and above a line, and widths that wrap,
  // asked more times than a view keeps answers for, with repeats between them.
  const std::optional<double> none;
  const std::vector<ProposedSize> ps = {
      {100.0, none}, {100.0, infinity}, {infinity, none},     {none, none},      {100.0, 10.0},
      {100.0, 0.0},  {0.0, none},       {infinity, infinity}, {100.0, infinity}, {40.0, 25.0},
      {40.0, none},  {40.0, infinity},  {100.0, 10.0},        {none, infinity},  {infinity, 10.0},
      {100.0, none}, {0.0, 0.0},        {40.0, 25.0},         {none, 10.0},      {40.0, infinity},
  };
  const std::vector<Size> together = askInTurn(c.child, ps);
  ASSERT_EQ(together.size(), ps.size());
  for (std::size_t i = 0; i < ps.size(); ++i)
    EXPECT_EQ(together[i], askInTurn(c.child, {ps[i]}).front())
        << c.name << ": proposal " << i << " after " << i << " others";
}

// Infinite lengths ask a text for what no length asks; a finite height below its lines
// still cuts them, however the proposals before it went.
TEST(MeasureCache, TextHeightsFollowTheHeightOffered) {
  const std::optional<double> none;
  const std::vector<ProposedSize> ps = {
      {40.0, none},     {40.0, infinity}, {40.0, 25.0}, {40.0, 0.0},  {40.0, infinity},
      {infinity, 25.0}, {none, none},     {40.0, 45.0}, {40.0, 25.0}, {infinity, none}};
  const std::vector<Size> got =
      askInTurn([] { return Text("aaaa bbbb").font(Font::system(16)); }, ps);
  // 8 points a character and 20 a line: two lines at 40 points wide, one cut line in 25
  // points.
  const std::vector<Size> want = {{32, 40}, {32, 40}, {40, 20}, {40, 20}, {32, 40},
                                  {72, 20}, {72, 20}, {32, 40}, {40, 20}, {72, 20}};
  EXPECT_EQ(got, want);
}

// A stack takes for an infinite length what it takes for none only where all its children
// do: a spacer along the way, even one stack down, takes the infinite length.
TEST(MeasureCache, StacksTellInfiniteFromUnspecifiedWhereAChildDoes) {
  const std::optional<double> none;
  const auto texts = [] {
    return VStack({.spacing = 0}, {Text("aaaa bbbb").font(Font::system(16)),
                                   HStack({.spacing = 0}, {Text("cc").font(Font::system(16))})});
  };
  EXPECT_EQ(askInTurn(texts, {{none, none}, {infinity, infinity}, {infinity, none}}),
            (std::vector<Size>{{72, 40}, {72, 40}, {72, 40}}));
  const auto spaced = [] {
    return VStack({.spacing = 0},
                  {Text("aaaa").font(Font::system(16)),
                   HStack({.spacing = 0}, {Text("cc").font(Font::system(16)), Spacer(12)})});
  };
  EXPECT_EQ(askInTurn(spaced, {{none, none}, {infinity, none}, {none, infinity}}),
            (std::vector<Size>{{32, 40}, {infinity, 40}, {32, 40}}));
  const auto column = [] {
    return VStack({.spacing = 0}, {Text("aaaa").font(Font::system(16)), Spacer(12)});
  };
  EXPECT_EQ(askInTurn(column, {{none, none}, {none, infinity}, {infinity, none}}),
            (std::vector<Size>{{32, 32}, {32, infinity}, {32, 32}}));
}

INSTANTIATE_TEST_SUITE_P(
    Views, MeasureCache,
    ::testing::Values(
        Case{"a wrapping text", [] { return Text("aaaa bbbb cccc dddd").font(Font::system(16)); }},
        Case{"a text limited to two lines",
             [] { return Text("aaaa bbbb cccc dddd eeee").font(Font::system(16)).lineLimit(2); }},
        Case{"a text that shrinks to fit",
             [] {
               return Text("aaaa bbbb cccc")
                   .font(Font::system(16))
                   .modifier(minimumScaleFactor(0.5));
             }},
        Case{"a symbol", [] { return Symbol("star.fill").font(Font::system(17)); }},
        Case{"a spacer in a row",
             [] {
               return HStack({.spacing = 0}, {Spacer(12), Text("a").font(Font::system(16))});
             }},
        Case{"a spacer in a column",
             [] {
               return VStack({.spacing = 0}, {Spacer(12), Text("a").font(Font::system(16))});
             }},
        Case{"a spacer alone", [] { return Spacer(12); }},
        Case{"a text in a frame of fixed width",
             [] { return Text("aaaa bbbb cccc").font(Font::system(16)).frame(40, std::nullopt); }},
        Case{"a text in a frame of fixed height",
             [] { return Text("aaaa bbbb cccc").font(Font::system(16)).frame(std::nullopt, 30); }},
        Case{"a frame of fixed size", [] { return Text("aaaa bbbb").frame(40, 30); }},
        Case{"a text at its ideal width",
             [] {
               return Text("aaaa bbbb cccc")
                   .font(Font::system(16))
                   .fixedSize({.horizontal = true, .vertical = false});
             }},
        Case{"a text at its ideal height",
             [] {
               return Text("aaaa bbbb cccc")
                   .font(Font::system(16))
                   .fixedSize({.horizontal = false, .vertical = true});
             }},
        Case{"a row of a symbol, texts and a spacer", [] {
               return HStack({.spacing = 4}, {Symbol("star.fill"),
                                              VStack({.alignment = HorizontalAlignment::leading()},
                                                     {Text("aaaa bbbb").font(Font::system(16)),
                                                      Text("cccc dddd eeee").lineLimit(2)}),
                                              Spacer(), Text("12")});
             }}));

}  // namespace
