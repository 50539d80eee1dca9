#pragma once

// Saving a copy of one of the caller's files where the user chooses, through the desktop's
// save panel (the caller hands in its panel: GtkSavePanel over the key window on the desktop,
// a scripted one in tests):
//
//   MVWideSave::save(panel, fieldPicture, "Everyone's garden.png", [](auto outcome) {
//     if (!outcome) showError(outcome.error());  // nothing at the chosen place was lost
//     else if (*outcome) MVWideScreen::announce(targets, savedWord);
//   });
//
// The copy replaces a file at the chosen place only once it is whole (never deleting first),
// and a choice of the caller's own file is already saved: that file is left untouched.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/save_panel/save_copy.hpp"
#include "platform/save_panel/save_panel.hpp"

namespace MarvaneWideGarden::MVWideSave {

// True: copied to the chosen place (or the place is the file itself); false: the user
// cancelled or the panel gave no place; the file layer's error when the copy failed. `done`
// runs once, on the interface thread.
using Outcome = platform::save_panel::SaveCopyOutcome;

void save(platform::save_panel::SavePanel& panel, const std::filesystem::path& file,
          const std::string& name, std::function<void(Outcome)> done);

}  // namespace MarvaneWideGarden::MVWideSave
