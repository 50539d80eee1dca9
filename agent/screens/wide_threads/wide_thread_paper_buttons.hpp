#pragma once

// The cancel and act pair of a desktop composer paper, placed straight into the caller's row
// (in a sheet foot they stand 10 apart at its trailing end). Escape cancels; Ctrl+Enter and a
// click act, and only while the action is `on`: `off` disables it (its hint tells why), and
// `busy` shows the spinner and takes neither clicks nor the keys, so a second press while the
// first runs cannot act twice.
//
//   MVWideThreadSheetFoot::withHint("Ctrl+Enter posts", ui::View(MVWideThreadPaperButtons{
//       .cancel = "Cancel", .action = "Post", .state = state, .hint = "Add a title first",
//       .onCancel = close, .onAction = post}))

#include <functional>
#include <optional>
#include <string>

#include "agent/screens/wide_threads/wide_thread_primary_face.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPaperButtons {
  std::string cancel;
  std::string action;
  MVWideThreadPrimaryFace::State state = MVWideThreadPrimaryFace::State::off;
  std::optional<std::string> hint{};  // read while the action is off
  std::function<void()> onCancel{};
  std::function<void()> onAction{};

  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
