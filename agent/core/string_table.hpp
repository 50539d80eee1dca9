#pragma once

// The localized texts of one language: a table from the English text (the
// key) to its translation, read from "<language>.lproj/<table>.json" in the
// program's resources, a JSON object of strings. Most texts sit in the
// default table "Localizable"; a part of the program may keep its own named
// table beside it. A missing or unreadable table is empty, so every lookup
// falls back to English.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MarvaneCore {

class StringTable {
 public:
  static constexpr std::string_view kDefaultTable = "Localizable";

  StringTable() = default;
  explicit StringTable(std::map<std::string, std::string, std::less<>> entries)
      : entries_(std::move(entries)) {}

  // The named table of a language folder ("<resources>/de.lproj"); members
  // that are not strings are left out; empty when the file is missing or
  // damaged, or the name is not a plain file name.
  static StringTable load(const std::filesystem::path& languageFolder,
                          std::string_view table = kDefaultTable);
  // The folder of a language in the resources, when it exists.
  static std::optional<std::filesystem::path> folder(const std::filesystem::path& resources,
                                                     std::string_view tag);

  std::optional<std::string> find(std::string_view key) const;
  bool empty() const { return entries_.empty(); }

 private:
  std::map<std::string, std::string, std::less<>> entries_;
};

// Puts arguments into a localized format: "%@" takes a text, "%lld" (and
// "%ld", "%d") a count already written as digits, "%1$@" and "%2$lld" name
// the argument by position, "%%" is a percent sign. A placeholder without an
// argument is left out.
std::string formatLocalized(std::string_view format, const std::vector<std::string>& arguments);

}  // namespace MarvaneCore
