#pragma once

// The in-app language: which of the 32 supported languages the interface
// shows, whether the user pinned one in the app or follows the system, the
// string table and locale that go with it, and whether it is written right
// to left.
//
//   AppLanguage language({.resources = bundle / "Resources", .preferredLocalizations = {"de"},
//                         .groupDefaults = AppGroup::defaults(paths), ...});
//   language.localized("Glow");   // from de.lproj, else English
//   language.pin("uk");           // pins Ukrainian and announces the change
//
// One AppLanguage is made by the program's entry and shared by everything
// that shows text; any thread may call it. Its state sits behind one mutex,
// held only for field copies and the first load of a table; defaults are
// written before the lock is taken and the change is announced after it is
// released, through the announcer the entry passes (which posts it on the
// main queue).

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "agent/core/string_table.hpp"
#include "platform/defaults/defaults.hpp"

namespace MarvaneCore {

class AppLanguage {
 public:
  struct Language {
    std::string_view tag;
    std::string_view native;
    std::optional<std::string_view> english;
    bool operator==(const Language&) const = default;
  };

  static const std::array<Language, 32> all;
  // The entry whose tag is exactly the text (letter case counts).
  static std::optional<Language> language(std::string_view tag);
  // The name of the in-process notification of a change.
  static constexpr std::string_view changed = "in.corvella.marvane.language.changed";
  static constexpr std::string_view kPinKey = "language.pin";
  static constexpr std::string_view kAppleLanguagesKey = "AppleLanguages";

  struct Environment {
    // The folder holding "<tag>.lproj" language folders.
    std::filesystem::path resources = {};
    // The program's preferred localizations, best first; the first decides
    // the launch language.
    std::vector<std::string> preferredLocalizations = {};
    // The app group's suite ("language.pin") and the program's own suite
    // ("AppleLanguages").
    std::optional<platform::Defaults> groupDefaults = std::nullopt;
    std::optional<platform::Defaults> ownDefaults = std::nullopt;
    // Whether this kind of program keeps a pin (the application and its
    // extensions); other programs never write it and read it as absent.
    bool keepsPin = true;
    // The user's preferred languages, best first, as the system has them.
    std::function<std::vector<std::string>()> systemLanguages = {};
    // The user's current locale ("en-US").
    std::string userLocale = {};
    // Posts AppLanguage::changed on the main queue; may be empty.
    std::function<void()> announceChange = {};
  };

  explicit AppLanguage(Environment environment);
  AppLanguage(const AppLanguage&) = delete;
  AppLanguage& operator=(const AppLanguage&) = delete;

  // The best supported language for a list of preferred ones; nothing for
  // an empty list or when none is close enough.
  static std::optional<std::string> bestMatch(const std::vector<std::string>& preferred);
  // The tag itself when supported, else its best match, else "en".
  static std::string supportedTag(const std::optional<std::string>& tag);

  std::string current() const;
  std::optional<std::string> pinned() const;
  std::string launch() const;
  // The language the app would follow without a pin.
  std::optional<std::string> phone() const;
  bool isRightToLeft() const;

  // The string table of the language shown now (the launch language's when
  // that is shown, or when the language has no folder), by its name.
  std::shared_ptr<const StringTable> bundle(
      std::string_view table = StringTable::kDefaultTable) const;
  // The locale for the language shown now with the user's region; the
  // user's own locale when its language is the one shown.
  std::string locale() const;
  // A localized text from the named table: the language shown's, else
  // English, else the key itself.
  std::string localized(std::string_view key,
                        std::string_view table = StringTable::kDefaultTable) const;

  // Pins a supported tag, or follows the system for none or any other tag.
  void pin(const std::optional<std::string>& tag);
  // Takes the language found in the program's own "AppleLanguages" as the
  // pin and shows the launch language; announces nothing.
  void reconcile();

 private:
  std::shared_ptr<const StringTable> tableLocked(const std::string& tag,
                                                 std::string_view table) const;
  std::shared_ptr<const StringTable> shownLocked(std::string_view table) const;
  std::shared_ptr<const StringTable> englishLocked(std::string_view table) const;
  std::vector<std::string> systemLanguages() const;
  void storePin(const std::optional<std::string>& tag);

  Environment environment_;
  mutable std::mutex lock_;
  std::string launch_;
  std::optional<std::string> pinned_;
  std::string current_;
  // By language tag and table name; a language without a folder has none.
  mutable std::map<std::pair<std::string, std::string>, std::shared_ptr<const StringTable>,
                   std::less<>>
      bundles_;
  mutable std::optional<std::string> locale_;
};

}  // namespace MarvaneCore
