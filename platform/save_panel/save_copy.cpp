/*
 * Joins the panel's answer to the file copy: each answer ends in `done` being called with false,
 * the error or true.
 */
#include "platform/save_panel/save_copy.hpp"

#include <utility>

#include "platform/fs/file_copy.hpp"

namespace platform::save_panel {

void saveCopy(SavePanel& panel, const std::filesystem::path& source, const std::string& name,
              std::function<void(SaveCopyOutcome)> done) {
  // `source` and `done` are captured by value, since the panel may answer after this function has
  // returned.
  panel.choose({.suggestedName = suggestedFileName(name)},
               [source, done = std::move(done)](std::optional<std::filesystem::path> chosen) {
                 if (!chosen) {
                   done(false);
                   return;
                 }
                 try {
                   fs::copyFileReplacing(source, *chosen);
                 } catch (const fs::FsError& error) {
                   done(error);
                   return;
                 }
                 // Outside the try, so an FsError thrown by `done` itself does not call it again.
                 done(true);
               });
}

}  // namespace platform::save_panel
