#pragma once

// The desktop's pasteboard through GTK: the X display's CLIPBOARD selection, as plain
// UTF-8 text. Made on the interface thread after GTK is set up (the window host makes
// one for its display); reading waits for the selection's owner, running GTK's loop
// meanwhile.
//
//   ui::backends::GtkPasteboard board(display);
//   board.writeString("123456");
//   auto text = board.readString();  // "123456"

#include "agent/ui/pasteboard.hpp"

typedef struct _GdkDisplay GdkDisplay;
typedef struct _GtkClipboard GtkClipboard;

namespace ui::backends {

class GtkPasteboard final : public Pasteboard {
 public:
  explicit GtkPasteboard(GdkDisplay* display);

  std::optional<std::string> readString() override;
  void clear() override;
  void writeString(const std::string& text) override;

 private:
  GtkClipboard* clipboard_;  // owned by GTK for the display's life
};

}  // namespace ui::backends
