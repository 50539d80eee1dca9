// The desktop's "mailto" handler through GIO: the default application for the scheme and
// its launch with one address.

#include <gio/gio.h>

#include "agent/kit/sheets/mail_composer.hpp"

namespace MarvaneDesign {

namespace {

class GioMailHandler final : public MVMailHandler {
 public:
  bool available() override {
    GAppInfo* app = g_app_info_get_default_for_uri_scheme("mailto");
    if (app == nullptr) return false;
    g_object_unref(app);
    return true;
  }

  bool open(const std::string& url) override {
    GAppInfo* app = g_app_info_get_default_for_uri_scheme("mailto");
    if (app == nullptr) return false;
    // The address is one argument of the entry's own command; GIO spawns it directly.
    GList uris{const_cast<char*>(url.c_str()), nullptr, nullptr};
    GError* error = nullptr;
    const bool launched = g_app_info_launch_uris(app, &uris, nullptr, &error) != FALSE;
    if (error != nullptr) g_error_free(error);
    g_object_unref(app);
    return launched;
  }
};

}  // namespace

std::unique_ptr<MVMailHandler> makeGioMailHandler() { return std::make_unique<GioMailHandler>(); }

}  // namespace MarvaneDesign
