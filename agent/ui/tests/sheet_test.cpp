// Sheets: presented by a flag or an item, closed by the flag, the exit command or the
// host, each way ending with one onDismiss; the hints a sheet's content gives; keys of a
// window with a sheet going to the sheet.

#include "agent/ui/sheet.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "agent/ui/keyboard.hpp"
#include "agent/ui/lifecycle.hpp"
#include "agent/ui/presentation.hpp"
#include "agent/ui/testing/fake_window_host.hpp"
#include "agent/ui/testing/harness.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/recorders.hpp"

namespace {

using namespace ui;

const KeyPress kEscape{.key = "Escape"};

// A screen with a button that presents a sheet; the sheet closes on the exit command
// when `closesOnEscape`.
struct Presenter {
  // body puts its State here, so a test can read and set the presenter's flag from outside. It is
  // empty until the first build.
  std::shared_ptr<std::optional<State<bool>>> flag;
  std::shared_ptr<int> dismissed;
  bool closesOnEscape = true;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    auto shown = ctx.state(kShown, false);
    *flag = shown;
    View content =
        VStack({Text("Sort by"), Button("Newest", [] {})}).font(Font::system(16)).padding(10);
    if (closesOnEscape) content = content.modifier(onExitCommand([shown] { shown.set(false); }));
    return Button("Sort", [shown] { shown.set(true); })
        .modifier(sheet(
            shown.binding(), [d = dismissed] { ++*d; }, content));
  }
};

// gtest makes a new one for each test, so the count starts at 0. The flag and the count are shared
// pointers because the presenter is handed to the harness and the tests still read them.
struct SheetTest : ::testing::Test {
  testkit::Fixture f;
  std::shared_ptr<std::optional<State<bool>>> flag = std::make_shared<std::optional<State<bool>>>();
  std::shared_ptr<int> dismissed = std::make_shared<int>(0);
  Presenter presenter(bool closesOnEscape = true) { return {flag, dismissed, closesOnEscape}; }
};

TEST_F(SheetTest, APresentedSheetShowsItsContentAtItsIdealSize) {
  Harness h(presenter(), f.options({800, 600}));
  EXPECT_EQ(h.sheets().count(), 0u);
  h.tap(Query::label("Sort"));
  ASSERT_EQ(h.sheets().count(), 1u);
  // The 8 in the height is the stack's own spacing, as the VStack is given none; the wider line, 7
  // × 8 = 56, and 10 on either side make the width 76.
  HarnessSheet& sheet = h.sheets().at(0);
  // "Sort by" is 7 characters at 8 points, "Newest" 6; a line is 20 points; padding 10.
  EXPECT_EQ(sheet.size(), (Size{76, 20 + 8 + 20 + 20}));
  EXPECT_EQ(sheet.views().get(Query::text("Sort by")).frame(), (Rect{10, 10, 56, 20}));
  EXPECT_EQ(h.count(Query::text("Sort by")), 0u);  // not in the presenter's window
  EXPECT_EQ(sheet.sizing(), PresentationSizing::automatic);
  EXPECT_EQ(sheet.background(), std::nullopt);
}

TEST_F(SheetTest, EveryWayOfClosingGoesThroughTheFlagAndEndsWithOneDismissal) {
  // The key reaches the content's exit handler, the second way sets the state directly, and the
  // third closes from the host's side, where the flag has to be brought into line afterwards.
  const struct {
    const char* name;
    std::function<void(Harness&)> close;
  } ways[] = {
      {"the exit command", [](Harness& h) { EXPECT_TRUE(h.sheets().at(0).key(kEscape)); }},
      {"the caller's flag", [this](Harness&) { (*flag)->set(false); }},
      {"the host", [](Harness& h) { h.sheets().at(0).dismiss(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    *dismissed = 0;
    // A new harness starts with a flag of its own, which its first build puts in place of the last
    // round's; the count is shared by the rounds, hence the reset above.
    Harness h(presenter(), f.options({800, 600}));
    h.tap(Query::label("Sort"));
    ASSERT_EQ(h.sheets().count(), 1u);
    EXPECT_EQ(*dismissed, 0);
    way.close(h);
    h.update();
    EXPECT_EQ(h.sheets().count(), 0u);
    // Were it still true after the host closed the sheet, the presenter would go on asking for
    // one.
    EXPECT_FALSE((*flag)->get());
    EXPECT_EQ(*dismissed, 1);
    // Another update with nothing changed catches an onDismiss that runs again on a later pass.
    h.update();
    EXPECT_EQ(*dismissed, 1);
  }
}

TEST_F(SheetTest, EscapeWithoutAnExitCommandHandlerLeavesTheSheet) {
  Harness h(presenter(false), f.options({800, 600}));
  h.tap(Query::label("Sort"));
  EXPECT_FALSE(h.sheets().at(0).key(kEscape));
  EXPECT_EQ(h.sheets().count(), 1u);
  EXPECT_EQ(*dismissed, 0);
}

TEST_F(SheetTest, ASheetWhosePresenterGoesIsDismissedOnce) {
  struct Outer {
    Presenter inner;
    std::shared_ptr<std::optional<State<bool>>> there;
    View body(Context& ctx) const {
      static constexpr ui::StateKey<bool> kThere{"there"};
      auto on = ctx.state(kThere, true);
      *there = on;
      // Dropping the presenter takes its sheet away while the presenter's own flag is still true,
      // so closing cannot depend on that flag turning false. View(inner) lets both branches have
      // one type.
      return on.get() ? View(inner) : Text("gone");
    }
  };
  auto there = std::make_shared<std::optional<State<bool>>>();
  Harness h(Outer{presenter(), there}, f.options({800, 600}));
  h.tap(Query::label("Sort"));
  ASSERT_EQ(h.sheets().count(), 1u);
  (*there)->set(false);
  h.update();
  EXPECT_EQ(h.sheets().count(), 0u);
  EXPECT_EQ(*dismissed, 1);
}

struct Rule {
  std::string id{};
  std::string name{};
  friend bool operator==(const Rule&, const Rule&) = default;
};

TEST_F(SheetTest, AnItemSheetIsMadeFromItsItemAndAnotherIdIsAnotherSheet) {
  struct Editor {
    std::shared_ptr<std::optional<State<std::optional<Rule>>>> out;
    std::shared_ptr<int> dismissed;
    View body(Context& ctx) const {
      static constexpr ui::StateKey<std::optional<Rule>> kEditing{"editing"};
      auto editing = ctx.state(kEditing, std::nullopt);
      *out = editing;
      // A sheet is up while the item has a value, and its content is built from that value; the
      // item starts empty, so none is shown at first.
      return Text("rules").modifier(sheet<Rule>(
          editing.binding(), [d = dismissed] { ++*d; },
          [](const Rule& r) { return Text("Editing " + r.name).modifier(onExitCommand([] {})); }));
    }
  };
  auto editing = std::make_shared<std::optional<State<std::optional<Rule>>>>();
  Harness h(Editor{editing, dismissed}, f.options({800, 600}));
  (*editing)->set(Rule{"1", "news"});
  ASSERT_EQ(h.sheets().count(), 1u);
  // Kept to tell a new sheet from the old one with new content.
  const std::uint64_t first = h.sheets().at(0).id();
  EXPECT_EQ(h.sheets().at(0).views().count(Query::text("Editing news")), 1u);

  (*editing)->set(Rule{"2", "games"});
  ASSERT_EQ(h.sheets().count(), 1u);
  EXPECT_NE(h.sheets().at(0).id(), first);
  EXPECT_EQ(h.sheets().at(0).views().count(Query::text("Editing games")), 1u);
  // Going from one item to the other ends the first sheet, and that counts as a dismissal though a
  // sheet is still up.
  EXPECT_EQ(*dismissed, 1);

  h.sheets().at(0).dismiss();
  h.update();
  EXPECT_EQ(h.sheets().count(), 0u);
  EXPECT_FALSE((*editing)->get().has_value());
  EXPECT_EQ(*dismissed, 2);
}

TEST_F(SheetTest, TheContentsHintsReachTheSheet) {
  View content = Text("hi")
                     .modifier(presentationSizing(PresentationSizing::fitted))
                     .modifier(presentationBackground(Color::hex(0x112233)));
  // A constant binding keeps the sheet up from the first build, with no state or tap needed.
  Harness h(Text("x").modifier(sheet(Binding<bool>::constant(true), {}, content)),
            f.options({300, 300}));
  ASSERT_EQ(h.sheets().count(), 1u);
  EXPECT_EQ(h.sheets().at(0).sizing(), PresentationSizing::fitted);
  EXPECT_EQ(h.sheets().at(0).background()->resolve(ColorScheme::light).hex(), "#112233");
}

// Content that sizes its own window through the environment's sheet window.
TEST_F(SheetTest, ContentThatSizesItsWindowKeepsTheSizeItSet) {
  struct Sizer {
    View body(Context& ctx) const {
      // The window is taken from the environment while body runs and kept for onAppear, which runs
      // later. A failed ASSERT in that lambda returns from the lambda alone.
      auto window = ctx.environment().get<SheetWindowKey>();
      return Text("sized").modifier(onAppear([window] {
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->parent());
        EXPECT_EQ(window->parent()->contentLayoutRect, (Rect{0, 0, 640, 480}));
        // Unlike the text's ideal size, 5 × 8 = 40 by 20, so the checks below fail if the ideal
        // size overrides it.
        window->setContentSize({400, 222});
      }));
    }
  };
  Harness h(Text("x").modifier(sheet(Binding<bool>::constant(true), {}, Sizer{})),
            f.options({640, 480}));
  ASSERT_EQ(h.sheets().count(), 1u);
  EXPECT_EQ(h.sheets().at(0).size(), (Size{400, 222}));
  EXPECT_EQ(h.sheets().at(0).views().host().size(), (Size{400, 222}));
}

TEST_F(SheetTest, ASheetFollowsItsContentsIdealSize) {
  struct Growing {
    std::shared_ptr<std::optional<State<double>>> out;
    View body(Context& ctx) const {
      static constexpr ui::StateKey<double> kHeight{"height"};
      auto height = ctx.state(kHeight, 40);
      *out = height;
      return View(Color::black()).frame(120, height.get());
    }
  };
  auto height = std::make_shared<std::optional<State<double>>>();
  Harness h(Text("x").modifier(sheet(Binding<bool>::constant(true), {}, Growing{height})),
            f.options({640, 480}));
  EXPECT_EQ(h.sheets().at(0).size(), (Size{120, 40}));
  (*height)->set(90.4);
  // 90.4 is rounded up: at 90 the last part of the content would not fit.
  EXPECT_EQ(h.sheets().at(0).size(), (Size{120, 91}));
}

// A picture of the window with its sheet: the window, a dimming, then the sheet's own
// drawing moved to its place across the window's top.
TEST_F(SheetTest, ComposedPicturesDimTheWindowUnderItsSheet) {
  View content = View(Color::hex(0x00FF00)).frame(100, 50);
  Harness h(View(Color::hex(0xFF0000)).modifier(sheet(Binding<bool>::constant(true), {}, content)),
            f.options({300, 200}));
  const DisplayList window = h.displayList();
  const DisplayList composed =
      composeSheets(window, {300, 200}, h.scene().sheets(), ColorScheme::light, 0);
  // The composed list is the window's items, then the dimming at index window.size(), then at
  // least one item of the sheet.
  ASSERT_GT(composed.size(), window.size() + 1);
  const auto* dim = std::get_if<FillItem>(&composed[window.size()].content);
  ASSERT_TRUE(dim);
  EXPECT_NEAR(solidColor(dim->paint)->alpha, 0.25, 1e-9);
  bool sheetDrawn = false;
  for (std::size_t i = window.size() + 1; i < composed.size(); ++i)
    if (auto* fill = std::get_if<FillItem>(&composed[i].content);
        fill && solidColor(fill->paint)->hex() == "#00FF00") {
      // Without this the loop would pass when it finds no green fill at all. The move is (300 -
      // 100) / 2 = 100 across and none down: centred and against the top.
      sheetDrawn = true;
      EXPECT_EQ(composed[i].transform, Transform::translation(100, 0));
    }
  EXPECT_TRUE(sheetDrawn);
}

TEST_F(SheetTest, AWindowsKeysGoToItsSheet) {
  testkit::FakeWindowHost windows(f.options({0, 0}), {{0, {0, 0, 1440, 900}, {0, 0, 1440, 900}}});
  const WindowId id = windows.open(presenter(), {.size = {400, 300}});
  // Frames are run by hand here: one lays the button out before the click, one lets the sheet
  // appear, and one follows the key that closes it.
  windows.frameOf(id, 0);
  windows.click(id, {200, 150}, 0);
  windows.frameOf(id, 0);
  ASSERT_TRUE((*flag)->get());
  // The key is given to the window host, not to the sheet. Only the sheet's content has an exit
  // handler, so being handled shows where the key went.
  EXPECT_TRUE(windows.key(kEscape));
  windows.frameOf(id, 0);
  EXPECT_FALSE((*flag)->get());
  EXPECT_EQ(*dismissed, 1);
}

}  // namespace
