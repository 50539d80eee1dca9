/*
 * Makes a triangle shape whose corners are computed from the rectangle at drawing time, with a
 * separate shape name for each apex.
 */
#include "agent/screens/chat/chat_caret.hpp"

namespace MarvaneChat {

ui::Shape chatCaret(MVChatCaretApex apex) {
  return ui::PathShape(
      apex == MVChatCaretApex::up ? "caret.up" : "caret.down", [apex](const ui::Rect& r) {
        ui::Path p;
        if (apex == MVChatCaretApex::up) {
          p.addLines({{r.midX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}});
        } else {
          p.addLines({{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.midX(), r.maxY()}});
        }
        p.close();
        return p;
      });
}

}  // namespace MarvaneChat
