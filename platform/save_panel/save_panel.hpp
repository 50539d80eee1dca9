#pragma once

// The desktop's own save panel behind one seam: the user picks where a file goes.
//
//   panel.choose({.suggestedName = "field.png"}, [](std::optional<std::filesystem::path> to) {
//     if (!to) return;   // cancelled, or no place given
//     ...
//   });
//
// The GTK implementation (GtkFileChooserNative) sits with the other GTK code of the agent;
// tests script the answers with ScriptedSavePanel.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::save_panel {

struct SaveRequest {
  // The name the panel starts with; reduced to one path component before it is shown.
  std::string suggestedName;
  std::string title = "Save";
  // The panel offers a button that makes a new folder.
  bool createsFolders = true;
};

class SavePanel {
 public:
  using Chosen = std::function<void(std::optional<std::filesystem::path>)>;

  virtual ~SavePanel() = default;

  // Shows the panel and returns; `done` runs once on the interface thread with the chosen
  // path, or nothing when the user cancelled or the panel gave no place. The desktop's panel
  // may ask before it names a file that exists; the caller's copy then replaces it whole.
  virtual void choose(const SaveRequest& request, Chosen done) = 0;
};

// A name the panel may start with: its last path component, without control characters; a
// name left empty, "." or ".." becomes `fallback`.
std::string suggestedFileName(std::string_view name, std::string_view fallback = "Untitled");

}  // namespace platform::save_panel
