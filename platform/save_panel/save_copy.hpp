#pragma once

// Saving a copy of an existing file where the user chooses:
//
//   saveCopy(panel, cacheFile, "field.png", [](SaveCopyOutcome outcome) {
//     if (!outcome) report(outcome.error());   // the file layer's error; the old file is whole
//     else if (*outcome) announce("Saved");   // false: the user cancelled
//   });
//
// The copy never deletes first (platform/fs/file_copy.hpp): a failed copy leaves the file the
// user chose to replace as it was, and choosing the source itself is already saved.

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/outcome.hpp"
#include "platform/fs/fs_error.hpp"
#include "platform/save_panel/save_panel.hpp"

namespace platform::save_panel {

// True when the file was copied to the chosen place (or the place is the source itself),
// false when the user cancelled; the file layer's error when the copy failed.
using SaveCopyOutcome = Outcome<bool, fs::FsError>;

void saveCopy(SavePanel& panel, const std::filesystem::path& source, const std::string& name,
              std::function<void(SaveCopyOutcome)> done);

}  // namespace platform::save_panel
