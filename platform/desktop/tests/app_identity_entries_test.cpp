/*
 * Checks the rules that match clues about a process to a desktop entry, and that translate between
 * desktop ids and application identifiers. Tables of cases run against one made-up catalogue, so
 * no files or processes are needed. The order of the catalogue matters, because several rules take
 * the first entry that fits. The lookups return pointers into the catalogue, which each test keeps
 * alive while it reads them.
 */
#include "platform/desktop/app_identity_entries.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::desktop {
namespace {

using Established = AppIdentity::Established;

DesktopEntry entryOf(const std::string& id, const std::filesystem::path& program,
                     std::optional<std::string> wmClass = std::nullopt,
                     std::vector<std::string> arguments = {}) {
  // The file path is made up from the id; nothing is read from it.
  return DesktopEntry{.id = id,
                      .file = "/usr/share/applications/" + id,
                      .program = program,
                      .arguments = std::move(arguments),
                      .startupWMClass = std::move(wmClass)};
}

// A desktop as Debian installs it, in id order as catalogues keep it.
DesktopEntryList debianDesktop() {
  // Two entries run gnome-control-center, and the panel, which passes the word "network", sorts
  // before the settings. A lookup that took the first match by program alone would pick the wrong
  // one.
  return {
      entryOf("chromium.desktop", "/usr/bin/chromium", "chromium"),
      entryOf("debian-xterm.desktop", "/usr/bin/xterm", "XTerm"),
      entryOf("firefox-esr.desktop", "/usr/lib/firefox-esr/firefox-esr", "Firefox-esr"),
      entryOf("gnome-network-panel.desktop", "/usr/bin/gnome-control-center", std::nullopt,
              {"network"}),
      entryOf("org.gnome.Calculator.desktop", "/usr/bin/gnome-calculator"),
      entryOf("org.gnome.Settings.desktop", "/usr/bin/gnome-control-center"),
      entryOf("org.gnome.Terminal.desktop", "/usr/libexec/gnome-terminal-server"),
      entryOf("vim.desktop", "/usr/bin/vim.basic"),
  };
}

// A null entry becomes "-", so a table can expect "no entry" as plain text.
std::string idOf(const DesktopEntry* entry) { return entry ? entry->id : "-"; }

TEST(DesktopEntryRules, AWindowClassFindsItsEntry) {
  const auto entries = debianDesktop();
  struct Case {
    WindowClass window;
    const char* id;
  };
  // Either half of the class may match: in the first case "Navigator" fits nothing, but
  // "Firefox-esr" equals an entry's StartupWMClass. Without such a key the entry's id is compared.
  // The empty class must find nothing, although several entries have no StartupWMClass.
  const Case cases[] = {
      {{"Navigator", "Firefox-esr"}, "firefox-esr.desktop"},  // StartupWMClass, class name
      {{"chromium", "Chromium"}, "chromium.desktop"},         // StartupWMClass, instance
      {{"xterm", "XTerm"}, "debian-xterm.desktop"},
      {{"gnome-calculator", "org.gnome.Calculator"}, "org.gnome.Calculator.desktop"},  // the id
      {{"vim", "Vim"}, "vim.desktop"},  // the id in lower case
      {{"", "org.gnome.Settings"}, "org.gnome.Settings.desktop"},
      {{"unknown", "Unknown"}, "-"},
      {{"", ""}, "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(idOf(entryForWindowClass(entries, c.window)), c.id)
        << c.window.instance << " " << c.window.name;
  }
}

TEST(DesktopEntryRules, AProgramFindsTheEntryThatAddsNoWordsFirst) {
  const auto entries = debianDesktop();
  // The settings entry wins over the panel that precedes it, because it starts the program without
  // arguments.
  EXPECT_EQ(idOf(entryForProgram(entries, "/usr/bin/gnome-control-center")),
            "org.gnome.Settings.desktop");
  EXPECT_EQ(idOf(entryForProgram(entries, "/usr/lib/firefox-esr/firefox-esr")),
            "firefox-esr.desktop");
  EXPECT_EQ(idOf(entryForProgram(entries, "/usr/bin/bash")), "-");
  EXPECT_EQ(idOf(entryForProgram(entries, "")), "-");
  // When each entry for the program adds words, the first in list order is taken.
  const DesktopEntryList onlyPanels{entryOf("a-panel.desktop", "/usr/bin/gcc-x", {}, {"a"}),
                                    entryOf("b-panel.desktop", "/usr/bin/gcc-x", {}, {"b"})};
  EXPECT_EQ(idOf(entryForProgram(onlyPanels, "/usr/bin/gcc-x")), "a-panel.desktop");
}

TEST(DesktopEntryRules, TheUnitThenTheWindowClassThenTheProgramChooseTheEntry) {
  const auto entries = debianDesktop();
  struct Case {
    const char* why;
    std::vector<std::string> unitIds;
    std::filesystem::path executable;
    std::optional<WindowClass> window;
    const char* id;
    std::optional<Established> established;
  };
  // The unit is the first clue, with one exception: if the executable belongs to another entry,
  // that entry wins. So bash in the terminal's unit counts as the terminal, as no entry runs bash,
  // while the calculator started there is itself. After the unit comes the window class, then the
  // program.
  const Case cases[] = {
      {"the unit names an entry",
       {"org.gnome.Terminal.desktop"},
       "/usr/libexec/gnome-terminal-server",
       WindowClass{"x", "y"},
       "org.gnome.Terminal.desktop",
       Established::appScope},
      {"the unit's first id that is installed",
       {"esr.desktop", "firefox-esr.desktop"},
       "/usr/lib/firefox-esr/firefox-esr",
       std::nullopt,
       "firefox-esr.desktop",
       Established::appScope},
      {"a shell in the terminal's unit is the terminal's",
       {"org.gnome.Terminal.desktop"},
       "/usr/bin/bash",
       std::nullopt,
       "org.gnome.Terminal.desktop",
       Established::appScope},
      {"a program started from the terminal is itself",
       {"org.gnome.Terminal.desktop"},
       "/usr/bin/gnome-calculator",
       std::nullopt,
       "org.gnome.Calculator.desktop",
       Established::executable},
      {"no unit: the window class",
       {},
       "/usr/lib/chromium/chromium",
       WindowClass{"chromium", "Chromium"},
       "chromium.desktop",
       Established::windowClass},
      {"a unit of no installed entry: the window class",
       {"gone.desktop"},
       "/opt/x",
       WindowClass{"vim", "Vim"},
       "vim.desktop",
       Established::windowClass},
      {"no unit, no class: the program",
       {},
       "/usr/bin/gnome-control-center",
       std::nullopt,
       "org.gnome.Settings.desktop",
       Established::executable},
      {"a class of no entry: the program",
       {},
       "/usr/bin/xterm",
       WindowClass{"a", "B"},
       "debian-xterm.desktop",
       Established::executable},
      {"nothing fits", {"gone.desktop"}, "/usr/bin/bash", WindowClass{"a", "B"}, "-", std::nullopt},
  };
  for (const auto& c : cases) {
    int classQuestions = 0;
    // The class is passed as a function, so the test can count how often it is asked for.
    const IdentityClues clues{c.unitIds, c.executable, [&] {
                                ++classQuestions;
                                return c.window;
                              }};
    const auto choice = chooseEntry(entries, clues);
    // With no choice, both the entry and the way it was established must be absent.
    EXPECT_EQ(idOf(choice ? choice->entry : nullptr), c.id) << c.why;
    EXPECT_EQ(choice ? std::optional(choice->established) : std::nullopt, c.established) << c.why;
    // The window system is asked only when no unit names an installed entry.
    const bool unitFound = !c.unitIds.empty() && c.unitIds.back() != "gone.desktop";
    // The condition above reads just the last unit id and knows "gone.desktop" as the one not
    // installed. A new case ending in another uninstalled id would need it extended.
    EXPECT_EQ(classQuestions, unitFound ? 0 : 1) << c.why;
  }
}

TEST(DesktopEntryRules, TheSettingsNameTheBrowsersAndTheIdNamesTheRest) {
  const settings::AppIdSettings settings;
  struct Case {
    const char* id;
    const char* identifier;
  };
  // Several desktop ids can share one identifier. An id that the settings do not list loses its
  // ".desktop" suffix, and "odd", which has none, stays as it is.
  const Case cases[] = {
      {"chromium.desktop", "com.google.Chrome"},
      {"google-chrome.desktop", "com.google.Chrome"},
      {"microsoft-edge.desktop", "com.microsoft.edgemac"},
      {"brave-browser.desktop", "com.brave.Browser"},
      {"firefox-esr.desktop", "org.mozilla.firefox"},
      {"firefox.desktop", "org.mozilla.firefox"},
      {"org.gnome.Settings.desktop", "org.gnome.Settings"},
      {"in.corvella.marvane.mac.desktop", "in.corvella.marvane.mac"},
      {"odd", "odd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(identifierOf(entryOf(c.id, "/x"), settings), c.identifier) << c.id;
  }
  // The reverse lookup gives each id for the identifier, and their order is part of the result.
  EXPECT_EQ(desktopIdsFor("com.google.Chrome", settings),
            (std::vector<std::string>{"google-chrome.desktop", "chromium.desktop"}));
  // An identifier without an alias gets the suffix back, giving a single id.
  EXPECT_EQ(desktopIdsFor("org.gnome.Settings", settings),
            std::vector<std::string>{"org.gnome.Settings.desktop"});
  // Every id the settings name maps back to the identifier it was found for.
  for (const auto& alias : settings.aliases) {
    for (const auto& id : desktopIdsFor(alias.identifier, settings)) {
      // The program path plays no part in the identifier, so a placeholder is enough.
      EXPECT_EQ(identifierOf(entryOf(id, "/x"), settings), alias.identifier) << id;
    }
  }
}

}  // namespace
}  // namespace platform::desktop
