#pragma once

// The desktop's input method between a window's keys and its views: accents typed with
// dead keys, characters by their code (Ctrl+Shift+U), and the composing windows of
// Chinese, Japanese or Korean input. While a focused view shows composed text (a text
// editor does), each key goes to the input method first; what it composes is shown in
// the view as marked text, what it commits reaches the view as typed text, and a
// composition it cancels (Escape) leaves nothing behind and sends nothing on. A key the
// input method passes through as its own character reaches the views as the key itself,
// so space and Return keep pressing controls and shortcuts keep their keys.
//
//   GtkInputMethod im(window, {.type = [&](const KeyPress& p) { return content.key(p); },
//                              .mark = [&](const MarkedText& m) { return input.mark(m); }});
//   im.placeCaret(input.caretRect());  // after each frame: the candidates follow the caret

#include <functional>
#include <optional>

#include "agent/ui/geometry.hpp"
#include "agent/ui/keyboard.hpp"
#include "agent/ui/marked_text.hpp"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkIMContext GtkIMContext;
typedef struct _GdkEventKey GdkEventKey;

namespace ui::backends {

class GtkInputMethod {
 public:
  struct Sink {
    // Typed text, or a key: returns whether a view took it.
    std::function<bool(const KeyPress&)> type;
    // Composed text for the focused view (empty: none); returns whether a view shows it.
    std::function<bool(const MarkedText&)> mark;
  };
  // Listens to `window`'s keys ahead of the handlers connected after it, and to its focus.
  GtkInputMethod(GtkWidget* window, Sink sink);
  ~GtkInputMethod();
  GtkInputMethod(const GtkInputMethod&) = delete;
  GtkInputMethod& operator=(const GtkInputMethod&) = delete;

  // Where the focused view shows its caret, in the window's points: the input method's
  // window of candidates stands by it. None leaves the last place told.
  void placeCaret(std::optional<Rect> caret);
  // The caret's place last told to the input method, in whole pixels.
  std::optional<Rect> caretTold() const { return caretTold_; }

 private:
  struct Events;
  friend struct Events;
  // Whether the input method may have the key: it is composing, or a view would show it.
  bool wanted();

  GtkWidget* window_;
  GtkIMContext* context_;
  Sink sink_;
  GdkEventKey* filtering_ = nullptr;  // the key press the input method is reading
  bool composing_ = false;
  std::optional<Rect> caretTold_{};
};

}  // namespace ui::backends
