#pragma once

#include <string>
#include <vector>

namespace platform::settings {

// The screen-watching protection's configuration: where its models may come from and the front
// applications it leaves alone. The identifiers are the ones the desktop layer gives an
// application (a desktop entry's id less ".desktop"); they are honoured only for an identity
// that only root can have given the process (AppIdentity::verified()).
struct ShieldSettings {
  // Model files are fetched only from hosts under this domain (the host itself or one ending
  // with "." and it), compared in lower case.
  std::string storeHost = "models.marvane.corvella.in";

  // A further key that may sign model manifests, as standard Base64 of its 32 raw bytes, for
  // the program that fetches models; the agent trusts only the pinned server keys. Empty: none.
  std::string modelKey = "";

  // While one of these is in front no new cover goes up: the session's own locking, password
  // and settings surfaces.
  std::vector<std::string> exemptFronts = {
      // Screen lockers.
      "xscreensaver",
      "light-locker",
      "xfce4-screensaver",
      "mate-screensaver",
      "cinnamon-screensaver",
      "gnome-screensaver",
      "xsecurelock",
      "i3lock",
      // The polkit password dialogs.
      "polkit-gnome-authentication-agent-1",
      "polkit-mate-authentication-agent-1",
      "org.kde.polkit-kde-authentication-agent-1",
      "lxpolkit",
      "xfce-polkit",
      // The session's own dialogs: keyring prompts, log-out and settings.
      "gcr-prompter",
      "org.gnome.Settings",
      "gnome-control-center",
      "xfce4-session-logout",
      "xfce-settings-manager",
      "lxqt-leave",
      "mate-session-properties",
  };

  // While one of these is in front the shield takes no look at all: the login greeter and the
  // screen savers.
  std::vector<std::string> skipFronts = {
      "lightdm-gtk-greeter", "gdm-greeter",      "xscreensaver",         "light-locker",
      "xfce4-screensaver",   "mate-screensaver", "cinnamon-screensaver", "gnome-screensaver",
  };
};

}  // namespace platform::settings
