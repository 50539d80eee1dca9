#include "platform/desktop/app_identity_unit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::desktop {
namespace {

using Ids = std::vector<std::string>;

TEST(ApplicationUnit, NamesTheEntryAfterItsLauncherThenTheWholeName) {
  struct Case {
    const char* unit;
    Ids ids;
  };
  const Case cases[] = {
      // A launcher, and the id's own "-" escaped, as the unit naming rules ask.
      {"app-gnome-org.gnome.Terminal-4711.scope",
       {"org.gnome.Terminal.desktop", "gnome-org.gnome.Terminal.desktop"}},
      {R"(app-gnome-firefox\x2desr-12345.scope)",
       {"firefox-esr.desktop", "gnome-firefox-esr.desktop"}},
      {R"(app-flatpak-org.mozilla.firefox-2468.scope)",
       {"org.mozilla.firefox.desktop", "flatpak-org.mozilla.firefox.desktop"}},
      // No launcher: a service, with or without an instance.
      {R"(app-firefox\x2desr@2b3f9c.service)", {"firefox-esr.desktop"}},
      {"app-org.gnome.Nautilus.service", {"org.gnome.Nautilus.desktop"}},
      {"app-chromium@autostart.service", {"chromium.desktop"}},
      // A launcher that did not escape the id's "-": the whole name is tried as well.
      {"app-firefox-esr@1.service", {"esr.desktop", "firefox-esr.desktop"}},
      {"app-glib-google\\x2dchrome-99.scope",
       {"google-chrome.desktop", "glib-google-chrome.desktop"}},
  };
  for (const auto& c : cases) EXPECT_EQ(entryIdsOfUnit(c.unit), c.ids) << c.unit;
}

TEST(ApplicationUnit, OtherUnitsNameNoEntry) {
  for (const char* unit : {
           "session-2.scope",                                       // a login session
           "user@1000.service",                                     // the user's manager
           "app.slice",                                             // the slice of all apps
           R"(app-dbus\x2d:1.2\x2dorg.a11y.atspi.Registry.slice)",  // a slice of an app's
           "dbus-:1.2-org.freedesktop.portal.IBus@0.service",       // a bus-activated service
           "app-4711.scope",                                        // no id before the random part
           "app-.scope",
           "app-gnome-x-.scope",  // an empty random part
           "app-@1.service",
           R"(app-bad\x2.service)",  // a broken escape
           R"(app-bad\xzz.service)",
           R"(app-up\x2f..\x2fetc.service)",  // "/" in an id
           "app-gnome-org.gnome.Terminal-4711.scope.d",
           "",
       }) {
    EXPECT_EQ(entryIdsOfUnit(unit), Ids{}) << unit;
  }
}

TEST(ApplicationUnit, IsTheDeepestAppUnitOfTheProcessCgroup) {
  struct Case {
    const char* cgroup;
    Ids ids;
  };
  const Case cases[] = {
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
       "app-gnome-org.gnome.Calculator-3141.scope\n",
       {"org.gnome.Calculator.desktop", "gnome-org.gnome.Calculator.desktop"}},
      // A group inside the unit, as a browser makes for its own processes.
      {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/"
       "app-gnome-chromium-777.scope/renderers\n",
       {"chromium.desktop", "gnome-chromium.desktop"}},
      // A machine with the older hierarchies: systemd's own names the unit.
      {"12:pids:/user.slice/user-1000.slice\n"
       "1:name=systemd:/user.slice/user-1000.slice/user@1000.service/app.slice/"
       "app-org.gnome.Nautilus.service\n0::/\n",
       {"org.gnome.Nautilus.desktop"}},
      // A process of the login session itself, or in a container.
      {"0::/user.slice/user-1000.slice/session-2.scope\n", {}},
      {"9:name=systemd:/\n4:memory:/process_api/f0a2\n0::/\n", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(entryIdsOfCgroup(c.cgroup), c.ids) << c.cgroup;
}

}  // namespace
}  // namespace platform::desktop
