#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "agent/kit/design/tokens/color_tokens.hpp"
#include "agent/screens/settings/said_strip.hpp"
#include "agent/screens/settings/typing_field.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneSettings {
namespace {

using MarvaneDesign::MVColor::leafInk;

constexpr const char* kLine = "I choose a clear head.";

// Each look a test checks: two widths, both appearances, the plain and a large text size.
void eachLook(const std::function<void(double width, ui::ColorScheme, double scale)>& check) {
  for (const double width : {320.0, 600.0}) {
    for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
      for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(std::to_string(width) +
                     (scheme == ui::ColorScheme::dark ? " dark " : " light ") +
                     std::to_string(scale));
        check(width, scheme, scale);
      }
    }
  }
}

// The strip takes the width it is given; its line starts after the disc and keeps 14 to the
// right edge, and it is one element that reads the line.
TEST(SaidStripTest, TheLineFollowsTheDiscAtEveryWidthAndReadsAsOne) {
  eachLook([](double width, ui::ColorScheme scheme, double scale) {
    ui::testkit::ViewFixture f;
    auto h = f.show(MVSaidStrip{.line = kLine},
                    {.size = {width, 300}, .appearance = scheme, .textScale = scale});
    const auto line = h.get(ui::Query::text(kLine));
    EXPECT_DOUBLE_EQ(line.frame().x, 14 + 28 + 12);
    EXPECT_LE(line.frame().maxX(), width - 14);
    EXPECT_DOUBLE_EQ(h.get(ui::Query::label(kLine)).frame().width, width) << "the whole width";
    EXPECT_EQ(line.textColor(), leafInk.resolve(scheme));
    // The strip is as tall as its taller part with 12 above and below.
    const double inner = std::max(28.0, line.frame().height);
    EXPECT_NEAR(line.frame().midY(), 12 + inner / 2, 0.5);
    EXPECT_EQ(h.count(ui::Query::label(kLine)), 1u);
  });
}

TEST(TypingFieldTest, TheFieldIsFullWidthAndShowsItsPlaceholderWhileEmpty) {
  eachLook([](double width, ui::ColorScheme scheme, double scale) {
    ui::testkit::ViewFixture f;
    std::string typed;
    auto h = f.show(MVTypingField{.text = ui::Binding<std::string>(
                                      [&] { return typed; }, [&](std::string v) { typed = v; }),
                                  .placeholder = "Type your line"},
                    {.size = {width, 300}, .appearance = scheme, .textScale = scale});
    const auto field = h.get(ui::Query::kind("textField"));
    EXPECT_DOUBLE_EQ(field.frame().width, width - 28) << "14 inside each edge";
    EXPECT_TRUE(h.find(ui::Query::text("Type your line"))) << "the placeholder while empty";
  });
}

}  // namespace
}  // namespace MarvaneSettings
