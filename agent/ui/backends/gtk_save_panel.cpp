/*
 * Runs GTK's native save dialogs and gives each caller one answer. choose() records a Shown and
 * shows its dialog; the response handler reads the path, calls finish() to destroy the dialog and
 * its record, and then calls back. Cancelling gives no path, and so does destroying the panel.
 */
#include "agent/ui/backends/gtk_save_panel.hpp"

#include <gtk/gtk.h>

#include <optional>
#include <string>
#include <utility>

namespace ui::backends {

struct GtkSavePanel::Shown {
  GtkSavePanel* panel = nullptr;
  GtkFileChooserNative* native = nullptr;
  Chosen done;
};

namespace {

void onSavePanelResponse(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* shown = static_cast<GtkSavePanel::Shown*>(data);
  std::optional<std::filesystem::path> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = std::filesystem::path(name);
      g_free(name);
    }
  }
  // The panel is let go before the caller hears, which may show another.
  GtkSavePanel::Chosen done = std::move(shown->done);
  // finish() frees `shown`, so `done` was moved out of it first and `shown` must not be used
  // below.
  shown->panel->finish(shown);
  done(std::move(chosen));
}

}  // namespace

GtkSavePanel::GtkSavePanel(KeyWindow keyWindow) : keyWindow_(std::move(keyWindow)) {}

GtkSavePanel::~GtkSavePanel() {
  // Takes the front entry each time instead of iterating, since finish() removes it from the list.
  while (!shown_.empty()) {
    Chosen done = std::move(shown_.front()->done);
    finish(shown_.front().get());
    if (done) {
      done(std::nullopt);
    }
  }
}

void GtkSavePanel::finish(Shown* shown) {
  // Disconnected first so that closing the dialog cannot bring in another response.
  g_signal_handlers_disconnect_by_data(shown->native, shown);
  gtk_native_dialog_hide(GTK_NATIVE_DIALOG(shown->native));
  gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(shown->native));
  g_object_unref(shown->native);
  // Frees `shown`, hence last.
  shown_.remove_if([shown](const std::unique_ptr<Shown>& s) { return s.get() == shown; });
}

void GtkSavePanel::choose(const platform::save_panel::SaveRequest& request, Chosen done) {
  GtkWindow* parent = keyWindow_ ? keyWindow_() : nullptr;
  GtkFileChooserNative* native = gtk_file_chooser_native_new(
      request.title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  auto* chooser = GTK_FILE_CHOOSER(native);
  const std::string name = platform::save_panel::suggestedFileName(request.suggestedName);
  gtk_file_chooser_set_current_name(chooser, name.c_str());
  gtk_file_chooser_set_create_folders(chooser, request.createsFolders ? TRUE : FALSE);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);

  // The entry exists before the signal is connected, because the handler's data points to it.
  shown_.push_back(std::make_unique<Shown>(Shown{this, native, std::move(done)}));
  g_signal_connect(native, "response", G_CALLBACK(onSavePanelResponse), shown_.back().get());
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

}  // namespace ui::backends
