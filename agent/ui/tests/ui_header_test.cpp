// The kit's one header of the interface layer is enough to write and host a component:
// the example at its top, built and used.

#include <gtest/gtest.h>

#include <string>

#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/recorders.hpp"
#include "agent/ui/ui.hpp"

namespace {

struct Greeting {
  std::string name;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kWaved{"waved"};
    auto waved = ctx.state(kWaved, false);
    return ui::VStack({.spacing = 8},
                      {
                          ui::Text("Hello, " + name).font(ui::Font::style(ui::TextStyle::headline)),
                          ui::Button(waved.get() ? "Waved" : "Wave", [waved] { waved.set(true); }),
                      })
        .padding(16);
  }
};

TEST(UiHeader, TheExampleComponentBuildsAndTakesInput) {
  ui::testkit::Fixture f;
  ui::Harness h(Greeting{"Sam"}, f.options({320, 200}));
  EXPECT_EQ(h.count(ui::Query::text("Hello, Sam")), 1u);
  EXPECT_TRUE(h.tap(ui::Query::label("Wave")));
  EXPECT_EQ(h.count(ui::Query::label("Waved")), 1u);
}

}  // namespace
