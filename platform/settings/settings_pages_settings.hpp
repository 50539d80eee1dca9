#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::settings {

// The panels of the desktop's settings program that could switch protection off, which the
// settings guard covers while the Uninstall lock holds: the network panel (connections, DNS and
// the proxy), date and time (the clock that locks are judged by) and the users panel
// (administrators). A panel is recognised by the sidebar row selected in the program's window:
// the row's accessible identifier, or its label where the program gives rows no identifier.
struct SettingsPagesSettings {
  struct GuardedPanel {
    // The guard's word for the page ("network", "date_time", "users_and_groups").
    std::string page;
    // Sidebar identifiers or labels that select the panel; the first names it in reports.
    std::vector<std::string> rows;
    // A static text the page must show to be guarded; none guards the panel as it is.
    std::optional<std::string> needsText = std::nullopt;
  };

  // The settings program's application identifier (its desktop entry's id less ".desktop").
  std::string program = "org.gnome.Settings";
  std::vector<GuardedPanel> panels = {
      {"network", {"network", "wifi", "Network", "Wi-Fi"}},
      {"date_time", {"datetime", "Date & Time"}},
      {"users_and_groups", {"user-accounts", "users", "Users"}},
  };
};

}  // namespace platform::settings
