/*
 * Matches a process's clues against a list of desktop entries and translates between entry ids and
 * application identifiers. chooseEntry weighs the application unit, the window class and the
 * executable, using the lookup functions above it, and says which clue decided. The entry pointers
 * returned point into the caller's list, so they are good only while that list lives unchanged.
 * Nothing here reads files or keeps state.
 */
#include "platform/desktop/app_identity_entries.hpp"

#include <algorithm>
#include <cctype>

namespace platform::desktop {
namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";

std::string lowered(std::string_view text) {
  std::string out(text);
  // Taken as unsigned char because std::tolower is undefined for negative values, which a plain
  // char may hold for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

const DesktopEntry* firstWhere(const DesktopEntryList& entries,
                               const std::function<bool(const DesktopEntry&)>& fits) {
  const auto found = std::find_if(entries.begin(), entries.end(), fits);
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const DesktopEntry* entryWithId(const DesktopEntryList& entries, std::string_view id) {
  return firstWhere(entries, [&](const DesktopEntry& entry) { return entry.id == id; });
}

const DesktopEntry* entryForWindowClass(const DesktopEntryList& entries,
                                        const WindowClass& window) {
  for (const auto& name : {window.name, window.instance}) {
    // An empty name would otherwise match an entry whose StartupWMClass is present but empty.
    if (name.empty()) continue;
    if (const auto* entry =
            firstWhere(entries, [&](const DesktopEntry& e) { return e.startupWMClass == name; })) {
      return entry;
    }
  }
  // Ids are tried only after both names have failed against every StartupWMClass, so a declared
  // class beats a file that merely has the right name.
  for (const auto& name : {window.name, window.instance}) {
    if (name.empty()) continue;
    // For "Firefox-esr" this tries "Firefox-esr.desktop", then "firefox-esr.desktop".
    for (const auto& id :
         {name + std::string(kDesktopSuffix), lowered(name) + std::string(kDesktopSuffix)}) {
      if (const auto* entry = entryWithId(entries, id)) return entry;
    }
  }
  return nullptr;
}

const DesktopEntry* entryForProgram(const DesktopEntryList& entries,
                                    const std::filesystem::path& executable) {
  // An entry whose program could not be resolved has an empty path too, and would match an unknown
  // executable.
  if (executable.empty()) return nullptr;
  const DesktopEntry* withWords = nullptr;
  for (const auto& entry : entries) {
    if (entry.program != executable) continue;
    if (entry.arguments.empty()) return &entry;
    // Remembered but not returned yet: with "app --settings" listed before plain "app", the plain
    // entry must still win.
    if (!withWords) withWords = &entry;
  }
  return withWords;
}

std::optional<EntryChoice> chooseEntry(const DesktopEntryList& entries,
                                       const IdentityClues& clues) {
  using Established = AppIdentity::Established;
  const DesktopEntry* byProgram = entryForProgram(entries, clues.executable);
  for (const auto& id : clues.unitIds) {
    const auto* byUnit = entryWithId(entries, id);
    if (!byUnit) continue;
    // Comparing addresses is enough, as both point into the same list. For an editor started in a
    // terminal, the unit names the terminal's entry and the program the editor's, so the editor's
    // is chosen.
    if (byProgram && byProgram != byUnit) return EntryChoice{byProgram, Established::executable};
    return EntryChoice{byUnit, Established::appScope};
  }
  // The function may be unset, and calling an empty std::function throws.
  if (clues.windowClass) {
    if (const auto window = clues.windowClass()) {
      if (const auto* entry = entryForWindowClass(entries, *window)) {
        return EntryChoice{entry, Established::windowClass};
      }
    }
  }
  if (byProgram) return EntryChoice{byProgram, Established::executable};
  return std::nullopt;
}

std::string identifierOf(const DesktopEntry& entry, const settings::AppIdSettings& settings) {
  for (const auto& alias : settings.aliases) {
    // The first alias that lists the id wins, so the order of the settings matters.
    if (std::find(alias.desktopIds.begin(), alias.desktopIds.end(), entry.id) !=
        alias.desktopIds.end()) {
      return alias.identifier;
    }
  }
  std::string_view id = entry.id;
  if (id.ends_with(kDesktopSuffix)) id.remove_suffix(kDesktopSuffix.size());
  return std::string(id);
}

std::vector<std::string> desktopIdsFor(std::string_view identifier,
                                       const settings::AppIdSettings& settings) {
  for (const auto& alias : settings.aliases) {
    // An alias replaces the default: the identifier followed by ".desktop" is then not tried
    // unless the alias lists it.
    if (alias.identifier == identifier) return alias.desktopIds;
  }
  return {std::string(identifier) + std::string(kDesktopSuffix)};
}

}  // namespace platform::desktop
