#pragma once

// The reader's settings as the desktop keeps them in GSettings: GNOME's text-scaling
// factor, whether it wants animations, high contrast, and whether its screen reader is on.
// The GTK window host puts them in every window's environment and follows their changes.
// GNOME keeps no setting for reduced transparency or bold text, so the environment's
// values of those are left as they are.
//
//   ui::backends::DesktopReaderSettings desktop;  // the machine's schemas and store
//   ui::backends::applyReaderSettings(desktop.values(), env);
//   desktop.onChange([&] { ui::backends::applyReaderSettings(desktop.values(), env); });
//
// A machine without a schema (or a key of it) leaves its values absent, and the
// environment keeps its defaults. Made and used on the thread of GLib's main context,
// whose loop delivers the changes.

#include <functional>
#include <optional>

#include "agent/ui/environment.hpp"

typedef struct _GSettings GSettings;
typedef struct _GSettingsBackend GSettingsBackend;
typedef struct _GSettingsSchemaSource GSettingsSchemaSource;

namespace ui::backends {

// The settings as stored; absent where the machine has no schema or key for them.
struct ReaderSettingValues {
  std::optional<double> textScalingFactor{};  // org.gnome.desktop.interface text-scaling-factor
  std::optional<bool> enableAnimations{};     // org.gnome.desktop.interface enable-animations
  std::optional<bool> highContrast{};         // org.gnome.desktop.a11y.interface high-contrast
  // org.gnome.desktop.a11y.applications screen-reader-enabled
  std::optional<bool> screenReaderEnabled{};
};

// Puts the desktop's values in the environment: the text-scaling factor as the text size
// (kept within the desktop's own bounds, 0.5 to 3), animations turned off as reduced
// motion, high contrast as increased contrast, the screen reader turned on as a running
// screen reader. Absent values give the defaults.
void applyReaderSettings(const ReaderSettingValues& values, EnvironmentValues& env);

class DesktopReaderSettings {
 public:
  // The machine's schemas, read through the desktop's settings store.
  DesktopReaderSettings();
  // The schemas of `schemas` (null: none at all), read through `backend` (null: the
  // desktop's store).
  DesktopReaderSettings(GSettingsSchemaSource* schemas, GSettingsBackend* backend);
  ~DesktopReaderSettings();
  DesktopReaderSettings(const DesktopReaderSettings&) = delete;
  DesktopReaderSettings& operator=(const DesktopReaderSettings&) = delete;

  ReaderSettingValues values() const;
  // Calls `f` after one of the values changed (in place of any earlier `f`; empty: none).
  void onChange(std::function<void()> f) { onChange_ = std::move(f); }

 private:
  std::function<void()> onChange_;  // what the settings' signals run
  // Which keys the machine has; set while the settings below are made.
  bool hasTextScaling_ = false;
  bool hasAnimations_ = false;
  bool hasHighContrast_ = false;
  bool hasScreenReader_ = false;
  GSettings* interface_;     // org.gnome.desktop.interface; null when the machine lacks it
  GSettings* a11y_;          // org.gnome.desktop.a11y.interface
  GSettings* applications_;  // org.gnome.desktop.a11y.applications
};

}  // namespace ui::backends
