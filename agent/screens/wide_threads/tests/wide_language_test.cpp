// The desktop language chip and sheet: the chip's face and click, what a pick asks of the app's
// language as a table, and that the app's language is written once and only after the sheet
// has gone.

#include <gtest/gtest.h>

#include "agent/screens/wide_threads/tests/wide_threads_test_support.hpp"
#include "agent/screens/wide_threads/wide_language_chip.hpp"
#include "agent/screens/wide_threads/wide_language_sheet.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneWideThreads {
namespace {

using ui::Query;
using Tag = std::optional<std::string>;

TEST(WideLanguageChip, IsAThirtyPointCapsuleThatRunsItsAction) {
  for (const auto scheme : {ui::ColorScheme::light, ui::ColorScheme::dark}) {
    ui::testkit::ViewFixture f;
    int opened = 0;
    ui::Harness h = f.show(
        MVWideLanguageChip{
            .language = "Deutsch", .spoken = "App language, Deutsch", .action = [&] { ++opened; }},
        {.size = {300, 100}, .appearance = scheme});
    const ui::Rect chip = h.get(Query::label("App language, Deutsch")).frame();
    EXPECT_EQ(chip.height, 30);
    const bool light = scheme == ui::ColorScheme::light;
    EXPECT_EQ(h.get(Query::text("Deutsch")).textColor()->hex(), light ? "#3E3B4A" : "#C0BDCB");
    EXPECT_EQ(h.get(Query::text("Deutsch")).font()->face, "Nunito-Black");
    EXPECT_EQ(testing::fillsOf(h.displayList(), light ? "#FCFCFE" : "#262529").size(), 1u);
    EXPECT_EQ(testing::edgeOf(h.get(Query::label("App language, Deutsch"))),
              light ? "#DBD8E6" : "#37363C");
    // Its whole capsule takes the click, past the words at its rounded ends.
    ui::InputRouter input(h.host());
    testing::clickAt(input, {chip.x + 6, chip.midY()});
    EXPECT_EQ(opened, 1);
  }
}

TEST(WideLanguageSheet, APickChangesTheAppsLanguageOnlyWhenItDiffersFromThePin) {
  struct Case {
    Tag pick, pinned;
    std::optional<Tag> asked;
  } cases[] = {
      {"de", std::nullopt, Tag("de")},
      {"de", "fr", Tag("de")},
      {"de", "de", std::nullopt},
      {std::nullopt, "de", Tag(std::nullopt)},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MVWideLanguageSheet::change(c.pick, c.pinned), c.asked)
        << c.pick.value_or("phone") << " over " << c.pinned.value_or("none");
}

// A screen with the chip and its sheet, open from the start; what the app's language was told
// and whether the sheet was still up when it was.
struct LanguageScreen {
  Tag pinned;
  std::shared_ptr<std::vector<Tag>> chosen;
  std::shared_ptr<std::vector<bool>> shownWhenChosen;

  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kLanguageOpen{"languageOpen"};
    auto open = ctx.state(kLanguageOpen, true);
    const ui::Binding<bool> shown = open.binding();
    return mvWideLanguageSheet(
        MVWideLanguageChip{
            .language = "English", .spoken = "Language", .action = [shown] { shown.set(true); }},
        {.isPresented = shown,
         .pinned = pinned,
         .system = "en",
         .choose = [chosen = chosen, seen = shownWhenChosen, shown](Tag tag) {
           chosen->push_back(std::move(tag));
           seen->push_back(shown.get());
         }});
  }
};

TEST(WideLanguageSheet, WritesTheLanguageOnceAndOnlyAfterTheSheetHasGone) {
  struct Case {
    Tag pinned;
    Query press;
    std::vector<Tag> chosen;
  };
  const Case cases[] = {{std::nullopt, Query::text("Deutsch"), {"de"}},
                        {"de", Query::text("Deutsch"), {}},
                        {"de", Query::text("Same as my phone"), {std::nullopt}},
                        {std::nullopt, Query::text("Same as my phone"), {}},
                        {"fr", Query::label("Close"), {}}};
  for (const Case& c : cases) {
    ui::testkit::ViewFixture f;
    auto chosen = std::make_shared<std::vector<Tag>>();
    auto seen = std::make_shared<std::vector<bool>>();
    ui::Harness h = f.show(LanguageScreen{c.pinned, chosen, seen}, {.size = {800, 700}});
    ASSERT_EQ(h.sheets().count(), 1u);
    EXPECT_EQ(h.sheets().at(0).size(), ui::Size(440, 600));
    ASSERT_TRUE(h.sheets().at(0).views().tap(c.press)) << c.press.value;
    EXPECT_TRUE(chosen->empty());  // nothing while the sheet is up
    h.update();
    h.update();
    EXPECT_EQ(h.sheets().count(), 0u);
    EXPECT_EQ(*chosen, c.chosen) << c.press.value;
    for (const bool wasShown : *seen) EXPECT_FALSE(wasShown);
    // Shown again, the sheet starts afresh: closing it now asks nothing more.
    h.tap(Query::label("Language"));
    h.update();
    ASSERT_EQ(h.sheets().count(), 1u);
    h.sheets().at(0).views().tap(Query::label("Close"));
    h.update();
    EXPECT_EQ(*chosen, c.chosen);
  }
}

// By the sheet's own input, as its window gives it: the phone's row and a row of the list
// inside its scroll view alike.
TEST(WideLanguageSheet, APointerClickOnARowPicksIt) {
  struct Case {
    std::string row;
    Tag told;
  };
  for (const Case& c : {Case{"Same as my phone", std::nullopt}, Case{"Hindi", "hi"}}) {
    ui::testkit::ViewFixture f;
    auto chosen = std::make_shared<std::vector<Tag>>();
    auto seen = std::make_shared<std::vector<bool>>();
    ui::Harness h = f.show(LanguageScreen{"de", chosen, seen}, {.size = {800, 700}});
    ASSERT_EQ(h.sheets().count(), 1u);
    ui::Harness& sheet = h.sheets().at(0).views();
    const ui::Point at = testing::centre(sheet.get(Query::text(c.row)).frame());
    ui::InputRouter& input = h.sheets().at(0).sheet().input();
    input.pointerMove(at, 0);
    h.update();
    input.pointerDown(at, 0.1);
    h.update();
    input.pointerUp(at, 0.15);
    h.update();
    h.update();
    EXPECT_EQ(h.sheets().count(), 0u) << c.row;
    EXPECT_EQ(*chosen, std::vector<Tag>{c.told}) << c.row;
    EXPECT_EQ(*seen, std::vector<bool>{false}) << c.row;
  }
}

}  // namespace
}  // namespace MarvaneWideThreads
