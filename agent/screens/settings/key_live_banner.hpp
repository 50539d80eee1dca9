#pragma once

// The compact live banner of a new passcode: it says to type the code twice and shows it,
// and once sealed says that Duvaz is keeping it, holding none of the code.
//
//   MVKeyLiveBanner(liveState, sealed, {.title = SettingsWords::newPasscode(table),
//                                      .typeItTwice = SettingsWords::typeItTwice(table),
//                                      .sealedNow = SettingsWords::sealedNow(table)})

#include <string>

#include "agent/core/live_surfaces.hpp"
#include "agent/screens/settings/key_code.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneSettings {

class MVKeyLiveBanner {
 public:
  struct Words {
    std::string title;
    std::string typeItTwice;  // the line while the code shows
    std::string sealedNow;    // the line once it is sealed
  };

  // Only the state's code is used; it is copied into self-wiping memory, and not at all
  // when the banner is made sealed.
  MVKeyLiveBanner(const MarvaneCore::KeyLiveState& state, bool hidden, Words words);

  ui::View body(ui::Context& ctx) const;

 private:
  MVKeyCode code_;  // none once hidden
  bool hidden_;
  Words words_;
};

}  // namespace MarvaneSettings
