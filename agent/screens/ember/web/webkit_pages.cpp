/*
 * Shows a local page in a WebKitGTK view and carries messages between its script and the player.
 * The factory opens pages and makes hosts, which are boxes in a window's GtkEmbedding layer;
 * showIn moves a page's one web view into a host's box. What the page posts comes back as parsed
 * JSON through the message event, load errors and a dead web process come back through the failed
 * event, and evaluate sends script the other way. The page owns the web view and a host owns just
 * its box, so a view outlives the window it was shown in.
 */
#include "agent/screens/ember/web/webkit_pages.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "agent/kit/design/tokens/art_palette.hpp"
#include "agent/ui/backends/gtk_embedding.hpp"
#include "platform/json/json.hpp"

namespace MarvaneEmber {
namespace {

using ui::backends::GtkEmbedding;

// Resolved for the light scheme whatever the window uses, so the box and the web view's own
// background have the same opaque colour.
GdkRGBA backgroundColour() {
  const ui::RGBA c = MarvaneDesign::MVArtPalette::celebrationNight.resolve(ui::ColorScheme::light);
  return {c.red, c.green, c.blue, 1};
}

// A box over its window's views that holds the web view, filling it, on the page's background.
class WebKitHost final : public CelebrationHost {
 public:
  explicit WebKitHost(GtkEmbedding* layer)
      : layer_(layer), box_(gtk_box_new(GTK_ORIENTATION_VERTICAL, 0)) {
    // A new widget has a floating reference. Sinking it makes the host an owner, so the box stays
    // alive until the destructor's unref, whether or not a layer holds it.
    g_object_ref_sink(box_);
    gtk_widget_set_app_paintable(box_, TRUE);
    // The handler uses nothing of the host, so it needs no disconnecting when the host goes.
    g_signal_connect(box_, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
                       const GdkRGBA c = backgroundColour();
                       gdk_cairo_set_source_rgba(cr, &c);
                       cairo_paint(cr);
                       return FALSE;  // then the web view over it
                     }),
                     nullptr);
  }
  ~WebKitHost() override {
    // The web view is the page's: it leaves the box rather than going with it.
    GList* children = gtk_container_get_children(GTK_CONTAINER(box_));
    // The list is a copy, so removing children does not disturb the walk, and g_list_free releases
    // just its links. A removed web view lives on by the reference its page holds.
    for (GList* c = children; c != nullptr; c = c->next)
      gtk_container_remove(GTK_CONTAINER(box_), static_cast<GtkWidget*>(c->data));
    g_list_free(children);
    // The box leaves the layer while the host's reference still keeps it valid.
    if (layer_ != nullptr) layer_->remove(box_);
    g_object_unref(box_);
  }
  WebKitHost(const WebKitHost&) = delete;
  WebKitHost& operator=(const WebKitHost&) = delete;

  // An empty frame, such as 0 by 440, unmaps the box without moving it; the next frame with an
  // area places it and maps it again.
  void setFrame(ui::Rect frame) override {
    if (layer_ == nullptr) return;
    if (frame.width > 0 && frame.height > 0) {
      layer_->place(box_, frame, GtkEmbedding::Clicks::passThrough);
      gtk_widget_set_child_visible(box_, TRUE);
    } else {
      gtk_widget_set_child_visible(box_, FALSE);
    }
  }
  // The view must have no parent here, since GTK allows a widget one at a time; showIn sees to
  // that.
  void hold(GtkWidget* view) {
    gtk_box_pack_start(GTK_BOX(box_), view, TRUE, TRUE, 0);
    gtk_widget_show(view);
    gtk_widget_queue_resize(box_);
  }

 private:
  // Not owned. The destructor still calls it, so the layer has to outlive the host.
  GtkEmbedding* layer_;
  GtkWidget* box_;
};

// Holds its own references to the web view and the content manager from construction until
// close(). A null view_ marks a closed page, on which evaluate, showIn and a second close do
// nothing.
class WebKitPage final : public CelebrationPage {
 public:
  WebKitPage(const WebKitPagesOptions& options, const std::filesystem::path& page,
             const std::string& fontScript, CelebrationPageEvents events)
      : events_(std::move(events)) {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    webkit_web_context_set_sandbox_enabled(context, options.sandboxed ? TRUE : FALSE);
    content_ = webkit_user_content_manager_new();
    // Connected before the handler is registered and before the load starts, so an early message
    // from the page is not missed. The part after the colons has to match the registered name.
    g_signal_connect(content_, "script-message-received::ember", G_CALLBACK(received), this);
    webkit_user_content_manager_register_script_message_handler(content_, "ember");
    WebKitUserScript* fonts =
        webkit_user_script_new(fontScript.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_, fonts);
    // The content manager keeps its own reference to the script.
    webkit_user_script_unref(fonts);
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_media_playback_requires_user_gesture(settings, TRUE);

    // The context and the content manager can be given only at construction, hence g_object_new
    // with properties. The view holds its own references to them and to the settings.
    view_ =
        GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                "user-content-manager", content_, "settings", settings, nullptr));
    g_object_ref_sink(view_);
    g_object_unref(settings);
    g_object_unref(context);
    const GdkRGBA background = backgroundColour();
    webkit_web_view_set_background_color(WEBKIT_WEB_VIEW(view_), &background);
    // Nothing of the page is for assistive technologies: the screen says what it shows.
    atk_object_set_role(gtk_widget_get_accessible(view_), ATK_ROLE_REDUNDANT_OBJECT);
    g_signal_connect(view_, "load-failed", G_CALLBACK(loadFailed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(processEnded), this);

    // g_filename_to_uri needs an absolute path; it also escapes it, so a space becomes %20.
    gchar* uri = g_filename_to_uri(page.c_str(), nullptr, nullptr);
    if (uri != nullptr) webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view_), uri);
    g_free(uri);
  }
  ~WebKitPage() override { close(); }
  WebKitPage(const WebKitPage&) = delete;
  WebKitPage& operator=(const WebKitPage&) = delete;

  void evaluate(const std::string& script) override {
    if (view_ == nullptr) return;
    // No callback is passed, so the script's result and its errors are not reported back.
    webkit_web_view_evaluate_javascript(WEBKIT_WEB_VIEW(view_), script.c_str(),
                                        static_cast<gssize>(script.size()), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
  }
  void showIn(CelebrationHost& host) override {
    if (view_ == nullptr) return;
    takeOut();
    // The cast relies on hosts coming from this library's own factory.
    static_cast<WebKitHost&>(host).hold(view_);
  }
  void close() override {
    if (view_ == nullptr) return;
    // The handlers go first because stopping a load in progress emits load-failed, which would
    // otherwise reach the player as a failure during a deliberate close.
    g_signal_handlers_disconnect_by_data(content_, this);
    g_signal_handlers_disconnect_by_data(view_, this);
    webkit_user_content_manager_unregister_script_message_handler(content_, "ember");
    webkit_web_view_stop_loading(WEBKIT_WEB_VIEW(view_));
    takeOut();
    g_object_unref(view_);
    g_object_unref(content_);
    view_ = nullptr;
    content_ = nullptr;
  }

 private:
  void takeOut() {
    // Removal drops the parent's reference; the page's own keeps the view alive for the next host.
    if (GtkWidget* parent = gtk_widget_get_parent(view_))
      gtk_container_remove(GTK_CONTAINER(parent), view_);
  }
  // Turns the posted value into JSON text and parses that, so an object {a: 1} arrives as {"a":1}.
  // Text that does not parse is dropped without an event.
  static void received(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* self = static_cast<WebKitPage*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    gchar* json = value != nullptr ? jsc_value_to_json(value, 0) : nullptr;
    if (json == nullptr) return;  // a value JSON cannot carry (a function, undefined)
    const std::string text(json);
    g_free(json);
    auto body = platform::json::tryParse(
        platform::ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (body && self->events_.message) self->events_.message(*body);
  }
  static gboolean loadFailed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error,
                             gpointer data) {
    auto* self = static_cast<WebKitPage*>(data);
    if (self->events_.failed) self->events_.failed(error != nullptr ? error->message : "");
    // FALSE lets WebKit go on with its own handling of the error.
    return FALSE;
  }
  // Whatever the termination reason, the player gets the same failure text.
  static void processEnded(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    auto* self = static_cast<WebKitPage*>(data);
    if (self->events_.failed) self->events_.failed("the web content process ended");
  }

  CelebrationPageEvents events_;
  WebKitUserContentManager* content_ = nullptr;
  GtkWidget* view_ = nullptr;
};

class WebKitPages final : public CelebrationPages {
 public:
  explicit WebKitPages(WebKitPagesOptions options) : options_(options) {}
  std::unique_ptr<CelebrationPage> open(const std::filesystem::path& page,
                                        const std::filesystem::path&, const std::string& fontScript,
                                        CelebrationPageEvents events) override {
    return std::make_unique<WebKitPage>(options_, page, fontScript, std::move(events));
  }
  // Gives null when the environment carries no GTK layer, so a caller has to be ready for having
  // no host.
  std::shared_ptr<CelebrationHost> host(const ui::EnvironmentValues& environment) override {
    auto* layer = environment.get<ui::backends::GtkEmbeddingKey>();
    if (layer == nullptr) return nullptr;
    return std::make_shared<WebKitHost>(layer);
  }

 private:
  WebKitPagesOptions options_;
};

}  // namespace

std::unique_ptr<CelebrationPages> makeWebKitPages(WebKitPagesOptions options) {
  return std::make_unique<WebKitPages>(options);
}

}  // namespace MarvaneEmber
