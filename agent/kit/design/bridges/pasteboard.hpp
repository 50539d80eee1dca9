#pragma once

// The kit's bridge to the desktop's pasteboard, plain text only, over the pasteboard the
// interface layer is given (the window host's, or an in-memory one in tests):
//
//   MVPasteboard::setString(board, "ABC123");        // the pasteboard holds "ABC123"
//   MVPasteboard::setString(board, std::nullopt);    // the pasteboard is empty
//   std::optional<std::string> text = MVPasteboard::string(board);
//
// Writing always clears first: writing the empty text leaves the empty text, writing
// none only clears. Call it on the interface thread.

#include <optional>
#include <string>

#include "agent/ui/pasteboard.hpp"

namespace MarvaneDesign::MVPasteboard {

// The plain text on the pasteboard, or none.
std::optional<std::string> string(ui::Pasteboard& board);
void setString(ui::Pasteboard& board, const std::optional<std::string>& text);

}  // namespace MarvaneDesign::MVPasteboard
