// The language picker: which languages a query shows, the rows and their marks, what each
// press reports, and the words it looks up.

#include "agent/kit/inbox/language_picker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/kit/design/tokens/environment_values.hpp"
#include "agent/ui/testing/printers.hpp"
#include "agent/ui/testing/view_fixture.hpp"

namespace MarvaneDesign {
namespace {

using Language = MVLanguagePicker::Language;
using ui::Query;

// English has no second name, which covers the languages whose own name is already the English
// one. The order matters, because the query cases compare lists of tags in this order.
const std::vector<Language>& someLanguages() {
  static const std::vector<Language> languages{
      {"de", "Deutsch", "German"},
      {"pt-BR", "Portugu\u00eas (Brasil)", "Portuguese (Brazil)"},
      {"tr", "T\u00fcrk\u00e7e", "Turkish"},
      {"en", "English", std::nullopt},
  };
  return languages;
}

TEST(LanguagePickerTest, AQueryKeepsTheLanguagesWhoseNamesHoldIt) {
  struct Case {
    const char* query;
    std::vector<std::string_view> tags;
  };
  const Case cases[] = {
      {"", {"de", "pt-BR", "tr", "en"}},
      {" \t ", {"de", "pt-BR", "tr", "en"}},
      {"  deu\t", {"de"}},
      {"GERMAN", {"de"}},              // the English name, whatever the case
      {"bra", {"pt-BR"}},              // both names; the order is the given one
      {"pt-", {}},                     // tags are not searched
      {"turkce", {}},                  // diacritics count
      {"portugues", {"pt-BR"}},        // …so only the English name holds it
      {"portugue\u0302s", {"pt-BR"}},  // an accent typed as its own mark is the same letter
      {"T\u00dcRK", {"tr"}},           // accented capitals fold too
      {"deu\n", {}},                   // line breaks are not trimmed
      {"i", {"pt-BR", "tr", "en"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> tags;
    for (const Language& l : MVLanguagePicker::shown(someLanguages(), c.query, "en"))
      tags.push_back(l.tag);
    EXPECT_EQ(tags, c.tags) << c.query;
  }
}

// Records what the picker reports. The callbacks hold a pointer to this object, so it must stay in
// place and outlive the harness; the tests declare it first for that reason.
struct PickerRun {
  std::vector<std::optional<std::string>> picked;
  int closed = 0;
  MVLanguagePicker picker(std::optional<std::string> current) {
    return {.languages = someLanguages(),
            .phone = "Suomi",
            .current = std::move(current),
            .onPick = [this](std::optional<std::string> tag) { picked.push_back(std::move(tag)); },
            .onClose = [this] { ++closed; }};
  }
};

TEST(LanguagePickerTest, TheChoiceIsMarkedAndEveryPressIsReported) {
  // One round has a pinned language and one follows the phone, so the mark is seen both on a
  // language row and on the phone's row.
  for (const std::optional<std::string>& current :
       {std::optional<std::string>("de"), std::optional<std::string>()}) {
    PickerRun run;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(run.picker(current), {.size = {390, 900}});
    const auto marked = [&h](const char* name) {
      return h.get(Query::text(name)).element().hasTrait(ui::AccessibilityTrait::selected);
    };
    EXPECT_EQ(marked("Deutsch"), current.has_value());
    EXPECT_EQ(marked("Same as my phone"), !current.has_value());
    EXPECT_FALSE(marked("English"));
    EXPECT_TRUE(h.tap(Query::text("T\u00fcrk\u00e7e")));
    // Following the phone is reported as an entry without a tag, not as a missing report, so the
    // list ends up holding "tr" and then an empty value.
    EXPECT_TRUE(h.tap(Query::text("Same as my phone")));
    EXPECT_TRUE(h.tap(Query::label("Close")));
    EXPECT_EQ(run.picked, (std::vector<std::optional<std::string>>{"tr", std::nullopt}));
    EXPECT_EQ(run.closed, 1);
  }
}

TEST(LanguagePickerTest, ARowTicksWhenItBecomesTheChoiceOnly) {
  ui::testkit::ViewFixture f;
  // The row starts unselected, which plays nothing.
  ui::Harness h = f.show(MVLanguageRow{.name = "Deutsch"});
  for (const bool selected : {true, false, true}) {
    // The new root is the same row in the same place, so it counts as a change of that row. The
    // steps are off to on, on to off and off to on; only the two that switch the mark on play a
    // tick.
    h.host().setRoot(f.placed(MVLanguageRow{.name = "Deutsch", .selected = selected}));
    h.update();
  }
  EXPECT_EQ(f.haptics.played.size(), 2u);
}

TEST(LanguagePickerTest, RowsAreAtLeastFiftyEightHighAndReadAsOne) {
  PickerRun run;
  ui::testkit::ViewFixture f;
  ui::Harness h =
      f.show(ui::View(MVLanguageRow{.name = "Deutsch", .sub = "German", .selected = true})
                 .accessibilityIdentifier("row"),
             {.size = {390, 200}});
  EXPECT_GE(h.get(Query::testId("row")).frame().height, 58);
  // The name, the English name and the mark have to merge into one element, or a screen reader
  // would stop several times on a single row.
  ASSERT_EQ(h.accessibilityTree().children.size(), 1u);
  const auto& row = h.accessibilityTree().children[0];
  EXPECT_NE(row.label.find("Deutsch"), std::string::npos);
  EXPECT_NE(row.label.find("German"), std::string::npos);
  EXPECT_TRUE(row.hasTrait(ui::AccessibilityTrait::button));
  EXPECT_TRUE(row.hasTrait(ui::AccessibilityTrait::selected));
}

TEST(LanguagePickerTest, WordsAreLookedUpAndFilledIn) {
  ui::EnvironmentValues german;
  // Stands in for a translation table with two entries. A key it does not know comes back
  // unchanged, so the remaining words stay English.
  german.set<mvWords>([](std::string_view key) {
    if (key == MVLanguageWords::searchPrompt) return std::string("%lld Sprachen suchen");
    if (key == MVLanguageWords::title) return std::string("App-Sprache");
    return std::string(key);
  });
  PickerRun run;
  ui::testkit::ViewFixture f;
  ui::Harness h = f.show(run.picker(std::nullopt), {.size = {390, 900}, .environment = german});
  EXPECT_EQ(h.count(Query::text("App-Sprache")), 1u);
  // The count is filled in after the lookup, so the translation has to keep the placeholder; the 4
  // is the length of someLanguages. Either a label or a visible text will do.
  EXPECT_EQ(
      h.count(Query::label("4 Sprachen suchen")) + h.count(Query::text("4 Sprachen suchen")) > 0,
      true);
  // The sentence has no translation here, yet its placeholder still becomes the product name, so
  // filling in does not depend on finding a translation.
  EXPECT_EQ(
      h.count(Query::text(
          "Marvane speaks your phone\u2019s language. Pick another one only if you want to.")),
      1u);
}

// A settings page that keeps whether the sheet shows as its own state, as a caller does.
struct SheetOwner {
  std::function<void(std::optional<std::string>)> apply;
  // Written on every run of body, so the test sees a change of the state only after the page has
  // been built again.
  bool* shownOut;
  ui::View body(ui::Context& ctx) const {
    static constexpr ui::StateKey<bool> kShown{"shown"};
    // Starting at true puts the sheet up on the first build, without a press to open it.
    auto shown = ctx.state(kShown, true);
    *shownOut = shown.get();
    return mvLanguageSheet(
        ui::Text("Settings"),
        {.isPresented = shown.binding(), .languages = someLanguages(), .apply = apply});
  }
};

TEST(LanguageSheetTest, APickIsAppliedOnceTheSheetHasGoneAndAClosePicksNothing) {
  struct Case {
    Query press;
    std::vector<std::optional<std::string>> applied;
  };
  // Picking the phone's language expects one entry that holds no tag, while closing expects no
  // entry at all. The two must stay apart, or closing the sheet would reset the caller's choice.
  const Case cases[] = {{Query::text("Deutsch"), {"de"}},
                        {Query::text("Same as my phone"), {std::nullopt}},
                        {Query::label("Close"), {}}};
  for (const Case& c : cases) {
    bool shown = true;
    std::vector<std::optional<std::string>> applied;
    ui::testkit::ViewFixture f;
    ui::Harness h = f.show(SheetOwner{
        .apply = [&](std::optional<std::string> tag) { applied.push_back(std::move(tag)); },
        .shownOut = &shown});
    ASSERT_EQ(h.sheets().count(), 1u) << c.press.value;
    // The sheet has its own tree of views, so the press is looked up there and not in the settings
    // page beneath it.
    ASSERT_TRUE(h.sheets().at(0).views().tap(c.press)) << c.press.value;
    h.update();
    EXPECT_FALSE(shown) << c.press.value;
    EXPECT_EQ(h.sheets().count(), 0u) << c.press.value;
    EXPECT_EQ(applied, c.applied) << c.press.value;
  }
}

}  // namespace
}  // namespace MarvaneDesign
