/*
 * Reads and writes plain text on the board the caller passes, keeping no state of its own.
 */
#include "agent/kit/design/bridges/pasteboard.hpp"

namespace MarvaneDesign::MVPasteboard {

std::optional<std::string> string(ui::Pasteboard& board) { return board.readString(); }

void setString(ui::Pasteboard& board, const std::optional<std::string>& text) {
  board.clear();
  if (text) board.writeString(*text);
}

}  // namespace MarvaneDesign::MVPasteboard
