#pragma once

// The face of the desktop forum's primary buttons: a brand capsule with a lip under it and the
// title (and a glyph) in the ink on brand; muted without a lip while the action cannot run
// (`off`); a spinner in place of the words while it runs (`busy`), read as "Loading". Only a
// face: the caller wraps it in a button with MVIconButtonStyle.
//
//   ui::Button(MVWideThreadPrimaryFace{.title = "Reply", .glyph = MVThreadIcon::send,
//                                      .state = MVWideThreadPrimaryFace::State::on},
//              send).buttonStyle(MVIconButtonStyle{})

#include <optional>
#include <string>

#include "agent/kit/threads/thread_icon.hpp"
#include "agent/ui/view.hpp"

namespace MarvaneWideThreads {

struct MVWideThreadPrimaryFace {
  enum class State { off, on, busy };

  std::string title;
  std::optional<MarvaneDesign::MVThreadIcon> glyph{};
  State state = State::on;

  // What a button of this face is read as besides its name: "Loading" (in the interface
  // language) while busy, else nothing.
  static std::string spokenValue(State state, const ui::EnvironmentValues& env);
  ui::View body(ui::Context& ctx) const;
};

}  // namespace MarvaneWideThreads
