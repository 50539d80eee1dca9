#include "agent/ui/backends/desktop_reader_settings.hpp"

#include <gio/gio.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace ui::backends {

namespace {

constexpr const char* kInterfaceSchema = "org.gnome.desktop.interface";
constexpr const char* kA11ySchema = "org.gnome.desktop.a11y.interface";
constexpr const char* kTextScaling = "text-scaling-factor";
constexpr const char* kAnimations = "enable-animations";
constexpr const char* kHighContrast = "high-contrast";
constexpr const char* kApplicationsSchema = "org.gnome.desktop.a11y.applications";
constexpr const char* kScreenReader = "screen-reader-enabled";

// The desktop's bounds of its text-scaling factor.
constexpr double kLeastTextScale = 0.5;
constexpr double kMostTextScale = 3;

// A key the reader settings read, and where to note whether the machine has it.
struct ReaderKey {
  const char* name;
  const GVariantType* type;
  bool* present;
};

// Whether `schema` has `key` holding values of `type`: GLib aborts on reading any other.
bool holds(GSettingsSchema* schema, const ReaderKey& key) {
  if (!g_settings_schema_has_key(schema, key.name)) return false;
  GSettingsSchemaKey* k = g_settings_schema_get_key(schema, key.name);
  const bool same = g_variant_type_equal(g_settings_schema_key_get_value_type(k), key.type);
  g_settings_schema_key_unref(k);
  return same;
}

void runChange(GSettings*, const char*, gpointer onChange) {
  const auto& f = *static_cast<const std::function<void()>*>(onChange);
  if (f) f();
}

// Settings of the schema `id` with `keys` watched, or null when the machine has neither
// the schema nor any of the keys (GLib aborts on a schema it lacks, so it is looked up
// first). GSettings announces a key only once it has been read with a listener
// connected, so each key is read once here.
GSettings* watch(GSettingsSchemaSource* schemas, const char* id, GSettingsBackend* backend,
                 std::initializer_list<ReaderKey> keys, std::function<void()>* onChange) {
  GSettingsSchema* schema =
      schemas != nullptr ? g_settings_schema_source_lookup(schemas, id, TRUE) : nullptr;
  if (schema == nullptr) return nullptr;
  bool any = false;
  for (const ReaderKey& key : keys) any = (*key.present = holds(schema, key)) || any;
  GSettings* settings = any ? g_settings_new_full(schema, backend, nullptr) : nullptr;
  g_settings_schema_unref(schema);
  if (settings == nullptr) return nullptr;
  for (const ReaderKey& key : keys) {
    if (!*key.present) continue;
    const std::string signal = std::string("changed::") + key.name;
    g_signal_connect(settings, signal.c_str(), G_CALLBACK(runChange), onChange);
    g_variant_unref(g_settings_get_value(settings, key.name));
  }
  return settings;
}

}  // namespace

void applyReaderSettings(const ReaderSettingValues& values, EnvironmentValues& env) {
  const double factor = values.textScalingFactor.value_or(1);
  env.textScale = std::isfinite(factor) ? std::clamp(factor, kLeastTextScale, kMostTextScale) : 1;
  env.reduceMotion = !values.enableAnimations.value_or(true);
  env.increasedContrast = values.highContrast.value_or(false);
  env.screenReaderRunning = values.screenReaderEnabled.value_or(false);
}

DesktopReaderSettings::DesktopReaderSettings()
    : DesktopReaderSettings(g_settings_schema_source_get_default(), nullptr) {}

DesktopReaderSettings::DesktopReaderSettings(GSettingsSchemaSource* schemas,
                                             GSettingsBackend* backend)
    : interface_(watch(schemas, kInterfaceSchema, backend,
                       {{kTextScaling, G_VARIANT_TYPE_DOUBLE, &hasTextScaling_},
                        {kAnimations, G_VARIANT_TYPE_BOOLEAN, &hasAnimations_}},
                       &onChange_)),
      a11y_(watch(schemas, kA11ySchema, backend,
                  {{kHighContrast, G_VARIANT_TYPE_BOOLEAN, &hasHighContrast_}}, &onChange_)),
      applications_(watch(schemas, kApplicationsSchema, backend,
                          {{kScreenReader, G_VARIANT_TYPE_BOOLEAN, &hasScreenReader_}},
                          &onChange_)) {}

DesktopReaderSettings::~DesktopReaderSettings() {
  for (GSettings* s : {interface_, a11y_, applications_}) {
    if (s == nullptr) continue;
    g_signal_handlers_disconnect_by_data(s, &onChange_);
    g_object_unref(s);
  }
}

ReaderSettingValues DesktopReaderSettings::values() const {
  ReaderSettingValues v;
  if (hasTextScaling_) v.textScalingFactor = g_settings_get_double(interface_, kTextScaling);
  if (hasAnimations_) v.enableAnimations = g_settings_get_boolean(interface_, kAnimations) != FALSE;
  if (hasHighContrast_) v.highContrast = g_settings_get_boolean(a11y_, kHighContrast) != FALSE;
  if (hasScreenReader_)
    v.screenReaderEnabled = g_settings_get_boolean(applications_, kScreenReader) != FALSE;
  return v;
}

}  // namespace ui::backends
