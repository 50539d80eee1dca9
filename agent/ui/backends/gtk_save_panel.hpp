#pragma once

// The save panel on GTK: a GtkFileChooserNative (the desktop's own panel through its portal,
// GTK's file chooser elsewhere), over the key window when there is one, else modal to the
// application.
//
//   ui::backends::GtkSavePanel panel([&] { return host.keyWindow(); });
//   platform::save_panel::saveCopy(panel, file, "field.png", [](auto outcome) { ... });

#include <functional>
#include <list>
#include <memory>

#include "platform/save_panel/save_panel.hpp"

typedef struct _GtkWindow GtkWindow;

namespace ui::backends {

class GtkSavePanel final : public platform::save_panel::SavePanel {
 public:
  // The window the panel stands over; null (or no function): none.
  using KeyWindow = std::function<GtkWindow*()>;

  explicit GtkSavePanel(KeyWindow keyWindow = {});
  // A panel still open closes, and its caller hears nothing was chosen.
  ~GtkSavePanel() override;
  GtkSavePanel(const GtkSavePanel&) = delete;
  GtkSavePanel& operator=(const GtkSavePanel&) = delete;

  void choose(const platform::save_panel::SaveRequest& request, Chosen done) override;

  struct Shown;
  // Closes a panel and lets it go; from its answer or from the destructor.
  void finish(Shown* shown);

 private:
  KeyWindow keyWindow_;
  std::list<std::unique_ptr<Shown>> shown_;
};

}  // namespace ui::backends
