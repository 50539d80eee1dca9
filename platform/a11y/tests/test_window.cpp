// A small settings-like window for the accessibility tests: a split view with a sidebar of panes
// (the second selected) and a page of named controls. Its accessible tree is what the tests read
// back through the accessibility bus. Ends on SIGTERM.

#include <gtk/gtk.h>

#include <initializer_list>

namespace {

void name(GtkWidget* widget, const char* identifier) {
  atk_object_set_accessible_id(gtk_widget_get_accessible(widget), identifier);
}

GtkWidget* sidebar() {
  GtkWidget* list = gtk_list_box_new();
  GtkWidget* general = gtk_label_new("General");
  GtkWidget* network = gtk_label_new("Network");
  name(general, "pane.general");
  name(network, "pane.network");
  gtk_list_box_insert(GTK_LIST_BOX(list), general, -1);
  gtk_list_box_insert(GTK_LIST_BOX(list), network, -1);
  gtk_list_box_select_row(GTK_LIST_BOX(list), gtk_list_box_get_row_at_index(GTK_LIST_BOX(list), 1));
  gtk_widget_set_size_request(list, 120, -1);
  return list;
}

GtkWidget* page() {
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 4);
  GtkWidget* off = gtk_switch_new();
  gtk_switch_set_active(GTK_SWITCH(off), FALSE);
  name(off, "background-switch-Marvane");
  GtkWidget* on = gtk_check_button_new_with_label("Filter");
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(on), TRUE);
  name(on, "filter-check");
  GtkWidget* filter = gtk_label_new("Marvane");
  GtkWidget* search = gtk_search_entry_new();
  gtk_entry_set_text(GTK_ENTRY(search), "vpn");
  name(search, "search");
  for (GtkWidget* child : {off, on, filter, search}) {
    gtk_box_pack_start(GTK_BOX(box), child, FALSE, FALSE, 0);
  }
  return box;
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), argc > 1 ? argv[1] : "Settings");
  gtk_window_move(GTK_WINDOW(window), 40, 30);
  gtk_window_set_default_size(GTK_WINDOW(window), 480, 320);
  GtkWidget* split = gtk_paned_new(GTK_ORIENTATION_HORIZONTAL);
  gtk_paned_pack1(GTK_PANED(split), sidebar(), FALSE, FALSE);
  gtk_paned_pack2(GTK_PANED(split), page(), TRUE, FALSE);
  gtk_container_add(GTK_CONTAINER(window), split);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  return 0;
}
