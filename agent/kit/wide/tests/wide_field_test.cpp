// The search field: its accessory, Escape, the clear button, focus on request and the
// chrome's border; typed into through the harness's keys.

#include "agent/kit/wide/wide_field.hpp"

#include <gtest/gtest.h>

#include "agent/kit/wide/tests/wide_probe.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace MarvaneDesign {
namespace {

using ui::Query;

// The text and the counters are shared pointers, so copies of a page and the closures inside its
// view all read and write the same values. The focus request is a plain number that each copy
// carries for itself.
struct Page {
  std::shared_ptr<std::string> text = std::make_shared<std::string>();
  std::shared_ptr<int> submits = std::make_shared<int>(0);
  std::shared_ptr<int> outer = std::make_shared<int>(0);  // Escape that travelled on
  int focusRequest = 0;

  ui::View view() const {
    // The closures take copies of the pointers rather than this, so the view stays usable after
    // the Page it came from is gone.
    auto t = text;
    auto s = submits;
    auto o = outer;
    return ui::View(MVWideSearchField{
                        .placeholder = "Search rules",
                        .label = "Search",
                        .clearLabel = "Clear search",
                        .height = 44,
                        .keys = {{"\u2318", "f"}},
                        .focusRequest = focusRequest,
                        .onSubmit = [s] { ++*s; },
                        .text = {[t] { return *t; }, [t](std::string v) { *t = std::move(v); }}})
        .modifier(ui::onKeyPress([o](const ui::KeyPress& k) {
          // Stands outside the field and sees just the keys the field did not take. It counts
          // Escape and claims it, and lets other keys pass.
          if (k.key == "Escape") ++*o;
          return k.key == "Escape";
        }));
  }
};

// The field's chrome is recognised by its 2-point line, and the first such stroke decides. The
// tests tell focus by the colour: #DBD8E6 at rest, #A08CF3 when focused. With no such stroke the
// result is empty and matches neither.
std::optional<std::string> border(ui::Harness& h) {
  for (const auto& item : h.displayList())
    if (const auto* s = std::get_if<ui::StrokeItem>(&item.content))
      if (s->style.lineWidth == 2) return ui::solidColor(s->paint)->hex();
  return std::nullopt;
}

TEST(WideSearchField, TypingSwapsTheHintForTheClearButtonAndEscapeClearsFirst) {
  ui::testkit::Fixture f;
  Page page;
  ui::Harness h(page.view(), f.options({360, 60}));
  h.update();
  // The shortcut hint may be drawn with a symbol for the command key or show its letter as text;
  // either one counts.
  EXPECT_TRUE(probe::symbolShown(h, "command") || h.count(Query::text("F")) == 1u);
  EXPECT_EQ(h.count(Query::label("Clear search")), 0u);
  EXPECT_EQ(border(h), "#DBD8E6");

  h.click(Query::kind("textField"));
  h.update();
  EXPECT_EQ(border(h), "#A08CF3");
  h.type("a");
  EXPECT_EQ(*page.text, "a");
  EXPECT_EQ(h.count(Query::label("Clear search")), 1u);
  // The hint and the clear button share one place, so the letter must go as soon as there is text.
  EXPECT_EQ(h.count(Query::text("F")), 0u);
  h.key({.key = "Backspace"});
  EXPECT_EQ(*page.text, "");
  h.update();
  EXPECT_EQ(h.count(Query::label("Clear search")), 0u);

  h.type("50% off");
  EXPECT_TRUE(h.key({.key = "Return"}));
  EXPECT_EQ(*page.submits, 1);
  // The field uses the first Escape itself to empty the text, so the outer count stays at 0. A
  // page that closes on Escape would otherwise close while a search was still typed in.
  EXPECT_TRUE(h.key({.key = "Escape"}));
  EXPECT_EQ(*page.text, "");
  EXPECT_EQ(*page.outer, 0);
  h.key({.key = "Escape"});
  EXPECT_EQ(*page.outer, 1);  // an empty field lets Escape travel on
}

TEST(WideSearchField, TheClearButtonEmptiesWithoutSubmitting) {
  ui::testkit::Fixture f;
  Page page;
  *page.text = "steam";
  ui::Harness h(page.view(), f.options({360, 60}));
  h.update();
  // The clear button is pressed without clicking into the field first, so the field is expected to
  // stay unfocused as well as empty.
  h.tap(Query::label("Clear search"));
  EXPECT_EQ(*page.text, "");
  EXPECT_EQ(*page.submits, 0);
  EXPECT_EQ(border(h), "#DBD8E6");
}

// A page that bumps the field's focus request with a button, or rebuilds it with the same.
struct Bumping {
  Page page;
  // Holds two separate counters in view state: one is passed to the field as its focus request,
  // the other just forces a rebuild.
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<int> kRequest{"request"};
    auto request = ctx.state(kRequest, 0);
    static constexpr ui::StateKey<int> kRebuilds{"rebuilds"};
    auto rebuilds = ctx.state(kRebuilds, 0);
    // body is const, so the request is set on a copy; the copy still shares the text and counters
    // with the original.
    Page p = page;
    p.focusRequest = request.get();
    return ui::VStack({p.view(), ui::Button("Bump", [request] { request.set(request.get() + 1); }),
                       ui::Button("Same", [rebuilds] { rebuilds.set(rebuilds.get() + 1); }),
                       ui::Text(std::to_string(rebuilds.get()))});
  }
};

TEST(WideSearchField, OnlyANewFocusRequestFocusesTheField) {
  ui::testkit::Fixture f;
  ui::Harness h(ui::View(Bumping{}), f.options({360, 200}));
  h.update();
  EXPECT_EQ(border(h), "#DBD8E6");
  // A rebuild with the same request must not take focus, or every redraw of a page would pull the
  // keyboard into the search field.
  h.tap(Query::text("Same"));
  h.update();
  EXPECT_EQ(border(h), "#DBD8E6");
  h.tap(Query::text("Bump"));
  h.input().sync();
  h.update();
  EXPECT_EQ(border(h), "#A08CF3");
  // Typed without clicking the field: the clear button can appear only if the request moved the
  // keyboard focus and not just the border colour.
  h.type("x");
  h.update();
  EXPECT_EQ(h.count(Query::label("Clear search")), 1u);
}

}  // namespace
}  // namespace MarvaneDesign
