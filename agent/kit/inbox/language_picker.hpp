#pragma once

// The in-app language picker: a title and close key, one sentence, "Same as my phone", a
// search field and a card of the languages, each in its own name and in English, with a mark
// on the current choice. It only reports: a pick (a tag, or none for following the phone) and
// a close; pinning the language and hiding the page are the caller's.
//
//   MVLanguagePicker{.languages = AppLanguage::supported(), .phone = "Deutsch",
//                    .current = pinned, .onPick = [&](auto tag) { pick(tag); },
//                    .onClose = [&] { close(); }}
//
// Its words are looked up in the interface language (mvWords) by their English text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "agent/core/app_language.hpp"
#include "agent/ui/state.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneDesign {

namespace MVLanguageWords {
inline constexpr std::string_view title = "App language";
inline constexpr std::string_view lead =
    "%@ speaks your phone\u2019s language. Pick another one only if you want to.";
inline constexpr std::string_view product = "Marvane";
inline constexpr std::string_view close = "Close";
inline constexpr std::string_view sameAsPhone = "Same as my phone";
inline constexpr std::string_view searchLabel = "Search languages";
inline constexpr std::string_view searchPrompt = "Search %lld languages";
inline constexpr std::string_view orPickOne = "Or pick one";
}  // namespace MVLanguageWords

struct MVLanguageRow {
  std::string name;
  std::optional<std::string> sub{};
  bool selected = false;
  bool last = false;  // no divider below
  std::function<void()> action{};

  ui::View body(ui::Context& ctx) const;
};

struct MVSearchField {
  std::string placeholder;
  ui::Binding<std::string> text;
  std::string label;  // what assistive technologies call it

  ui::View body(ui::Context& ctx) const;
};

struct MVLanguagePicker {
  using Language = MarvaneCore::AppLanguage::Language;

  std::vector<Language> languages;       // in the order shown
  std::optional<std::string> phone{};    // the phone's language in its own name
  std::optional<std::string> current{};  // the chosen tag; none: the phone's
  std::function<void(std::optional<std::string>)> onPick{};
  std::function<void()> onClose{};

  // The languages whose own or English name holds the query (trimmed of spaces and tabs),
  // ignoring letter case by the rules of `locale`; all of them for an empty query.
  static std::vector<Language> shown(const std::vector<Language>& languages, std::string_view query,
                                     std::string_view locale);

  ui::View body(ui::Context& ctx) const;
};

// Presents the picker as a sheet over `presenter` while `isPresented` holds. A pick closes the
// sheet; once it has gone, `apply` is told the pick (a tag, or none for the phone's), and not
// told at all when the sheet closed without one.
//
//   mvLanguageSheet(settingsPage, {.isPresented = shown.binding(), .languages = all,
//                                  .apply = [&](auto tag) { language.choose(tag); }})
struct MVLanguageSheet {
  ui::Binding<bool> isPresented;
  std::vector<MVLanguagePicker::Language> languages{};
  std::optional<std::string> phone{};
  std::optional<std::string> current{};
  std::function<void(std::optional<std::string>)> apply{};
  // How the sheet frames the picker (a wide sheet's size, say); none: as it is.
  std::function<ui::View(ui::View)> framed{};
};
ui::View mvLanguageSheet(ui::View presenter, MVLanguageSheet sheet);

}  // namespace MarvaneDesign
