// The desktop's reader settings: how GNOME's values map into the environment, a machine
// without the schemas, values and changes read from a settings store, and windows of the
// GTK host following a change.

#include "agent/ui/backends/desktop_reader_settings.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

// The settings store in memory is declared only to those who ask for the stores.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gsettingsbackend.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "agent/ui/backends/tests/gtk_host_fixture.hpp"

namespace ui::backends {
namespace {

// Each row pairs stored values with the environment they must give. Scales are clamped to 0.5 to
// 3, so 7 becomes 3 and 0.1 becomes 0.5, while a value inside the range, such as 1.25, passes
// unchanged.
TEST(ReaderSettingsMapping, DesktopValuesBecomeTheEnvironmentsReaderSettings) {
  struct Case {
    const char* name;
    ReaderSettingValues values;
    double textScale;
    bool reduceMotion;
    bool increasedContrast;
    // Defaulted, so that rows about other settings can leave it out and still check that the flag
    // is reset.
    bool screenReader = false;
  };
  // NaN compares false with both ends of a range, so an ordinary clamp would let it through; the
  // row below expects the default of 1 instead.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The "all at once" row fills the values by position, so it depends on their declared order:
  // text scale, animations, contrast. Animations are stored as enabled but expected as reduced
  // motion, so a stored false there reads as true.
  const Case cases[] = {
      {"nothing stored: the defaults", {}, 1, false, false},
      {"larger text", {.textScalingFactor = 1.25}, 1.25, false, false},
      {"animations off", {.enableAnimations = false}, 1, true, false},
      {"animations on", {.enableAnimations = true}, 1, false, false},
      {"high contrast", {.highContrast = true}, 1, false, true},
      {"all at once", {1.5, false, true}, 1.5, true, true},
      {"past the desktop's largest", {.textScalingFactor = 7}, 3, false, false},
      {"below its smallest", {.textScalingFactor = 0.1}, 0.5, false, false},
      {"not a number", {.textScalingFactor = nan}, 1, false, false},
      {"the screen reader on", {.screenReaderEnabled = true}, 1, false, false, true},
      {"the screen reader off", {.screenReaderEnabled = false}, 1, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An environment with every reader setting away from its default: absent values reset it.
    EnvironmentValues env;
    // No row expects a scale of 2, so a scale left over from here fails whichever row is running.
    // A flag left over fails the rows that expect false.
    env.textScale = 2;
    env.reduceMotion = true;
    env.increasedContrast = true;
    env.screenReaderRunning = true;
    env.colorScheme = ColorScheme::dark;
    env.reduceTransparency = env.boldText = true;  // the desktop keeps no such settings
    applyReaderSettings(c.values, env);
    EXPECT_EQ(env.textScale, c.textScale);
    EXPECT_EQ(env.reduceMotion, c.reduceMotion);
    EXPECT_EQ(env.increasedContrast, c.increasedContrast);
    EXPECT_EQ(env.screenReaderRunning, c.screenReader);
    EXPECT_EQ(env.colorScheme, ColorScheme::dark);  // the rest stays
    EXPECT_TRUE(env.reduceTransparency);
    EXPECT_TRUE(env.boldText);
  }
}

// A null schema source and a null store must be accepted. The values come back empty rather than
// filled with defaults, since choosing defaults is left to applyReaderSettings.
TEST(DesktopReaderSettingsTest, AMachineWithoutSchemasHasNoValues) {
  DesktopReaderSettings none(nullptr, nullptr);
  const ReaderSettingValues values = none.values();
  EXPECT_FALSE(values.textScalingFactor.has_value());
  EXPECT_FALSE(values.enableAnimations.has_value());
  EXPECT_FALSE(values.highContrast.has_value());
  EXPECT_FALSE(values.screenReaderEnabled.has_value());
}

// Schemas of the desktop's names compiled into a folder of the test's own: the interface
// schema without its animations key, the accessibility applications' with the screen
// reader's, and no accessibility interface schema at all.
class CompiledTestSchemas {
 public:
  // Each step that fails returns early and leaves schemas_ null, which is what ready() reports.
  // The destructor therefore has to cope with a folder that was made but never compiled, or with
  // no folder at all.
  CompiledTestSchemas() {
    std::string pattern = (std::filesystem::temp_directory_path() / "reader-schemas-XXXXXX");
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer; folder_ is set only once the directory exists.
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    // The stream is a temporary: it is closed at the end of this statement, so the whole file is
    // on disk before the compiler below reads it.
    std::ofstream(folder_ / "reader.gschema.xml") << R"(<schemalist>
  <schema id="org.gnome.desktop.interface" path="/org/gnome/desktop/interface/">
    <key name="text-scaling-factor" type="d"><default>1.0</default></key>
  </schema>
  <schema id="org.gnome.desktop.a11y.applications" path="/org/gnome/desktop/a11y/applications/">
    <key name="screen-reader-enabled" type="b"><default>false</default></key>
  </schema>
</schemalist>
)";
    const std::string compile = "glib-compile-schemas " + folder_.string();
    gint status = 1;
    // Two different failures are caught here: the call returns false if the tool could not be
    // started, and a nonzero status means that it ran and failed.
    if (!g_spawn_command_line_sync(compile.c_str(), nullptr, nullptr, &status, nullptr) ||
        status != 0)
      return;
    // The parent source is null, so lookups never fall back to the machine's installed schemas.
    // Without that, a desktop that has the missing key or schema would make the absence checks
    // fail.
    schemas_ =
        g_settings_schema_source_new_from_directory(folder_.c_str(), nullptr, FALSE, nullptr);
    // Values live in this process's memory, so the tests neither read nor alter the settings of
    // the user running them.
    store_ = g_memory_settings_backend_new();
  }
  // Cleanup follows whatever the constructor reached. The error code overload keeps a failed
  // removal from throwing out of a destructor.
  ~CompiledTestSchemas() {
    if (store_ != nullptr) g_object_unref(store_);
    if (schemas_ != nullptr) g_settings_schema_source_unref(schemas_);
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would release the same references and remove the same folder a second time.
  CompiledTestSchemas(const CompiledTestSchemas&) = delete;
  CompiledTestSchemas& operator=(const CompiledTestSchemas&) = delete;

  bool ready() const { return schemas_ != nullptr; }
  GSettingsSchemaSource* schemas() const { return schemas_; }
  GSettingsBackend* store() const { return store_; }
  // Writes through a separate settings object on the shared store, so a reader on that store
  // learns of it as a change from outside. Needs ready(), because the schema lookup is used
  // without a null check.
  void setScreenReader(bool on) {
    GSettingsSchema* s =
        g_settings_schema_source_lookup(schemas_, "org.gnome.desktop.a11y.applications", FALSE);
    GSettings* settings = g_settings_new_full(s, store_, nullptr);
    // The settings object holds its own reference to the schema, so the one from the lookup can be
    // dropped at once.
    g_settings_schema_unref(s);
    g_settings_set_boolean(settings, "screen-reader-enabled", on ? TRUE : FALSE);
    g_object_unref(settings);
    // Change notices are dispatched by the main context. Running it without blocking until nothing
    // is left means callers can check values and change counts as soon as this returns.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }

 private:
  std::filesystem::path folder_;
  GSettingsSchemaSource* schemas_ = nullptr;
  GSettingsBackend* store_ = nullptr;
};

// Tells an absent value from a stored default: a key that exists but was never written yields its
// schema's default, 1.0 or false, while a missing key or schema yields no value.
TEST(DesktopReaderSettingsTest, KeysAndSchemasTheMachineLacksStayAbsent) {
  CompiledTestSchemas desktop;
  ASSERT_TRUE(desktop.ready()) << "glib-compile-schemas failed";
  DesktopReaderSettings reader(desktop.schemas(), desktop.store());
  int changes = 0;
  reader.onChange([&] { ++changes; });
  ReaderSettingValues values = reader.values();
  EXPECT_EQ(values.textScalingFactor, 1.0);
  EXPECT_FALSE(values.enableAnimations.has_value());  // no such key
  EXPECT_FALSE(values.highContrast.has_value());      // no such schema
  EXPECT_EQ(values.screenReaderEnabled, false);

  desktop.setScreenReader(true);
  EXPECT_EQ(reader.values().screenReaderEnabled, true);
  // One write to one key gives one call.
  EXPECT_EQ(changes, 1);
  EnvironmentValues env;
  applyReaderSettings(reader.values(), env);
  EXPECT_TRUE(env.screenReaderRunning);
  EXPECT_FALSE(env.reduceMotion);  // animations' absence reads as on
  EXPECT_FALSE(env.increasedContrast);
}

// The machine's schemas read through a store in memory: what the tests write there is
// what the desktop's settings panel would have written.
class ReaderSettingsStore {
 public:
  // The default source is borrowed and may be null, so the destructor releases only the store. The
  // store is made only when both schemas are found, which lets ready() vouch for the lookups in
  // write().
  ReaderSettingsStore() : schemas_(g_settings_schema_source_get_default()) {
    if (schemas_ != nullptr && has("org.gnome.desktop.interface") &&
        has("org.gnome.desktop.a11y.interface"))
      store_ = g_memory_settings_backend_new();
  }
  ~ReaderSettingsStore() {
    if (store_ != nullptr) g_object_unref(store_);
  }
  ReaderSettingsStore(const ReaderSettingsStore&) = delete;
  ReaderSettingsStore& operator=(const ReaderSettingsStore&) = delete;

  // False where the machine lacks the desktop's schemas (they are not needed to build).
  bool ready() const { return store_ != nullptr; }
  GSettingsSchemaSource* schemas() const { return schemas_; }
  GSettingsBackend* store() const { return store_; }

  // Runs the given setter on a short-lived settings object over the shared store. It does not run
  // the main context, so several writes can be queued before one deliver(). The schema must be one
  // that exists.
  void write(const char* schema, const std::function<void(GSettings*)>& set) {
    // TRUE searches the parent sources too, since the default source is a chain of the user's and
    // the system's schema directories.
    GSettingsSchema* s = g_settings_schema_source_lookup(schemas_, schema, TRUE);
    GSettings* settings = g_settings_new_full(s, store_, nullptr);
    g_settings_schema_unref(s);
    set(settings);
    g_object_unref(settings);
  }
  // Delivers what the store announced.
  static void deliver() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
  }

 private:
  // The lookup hands over a reference that must be dropped; afterwards the pointer is only
  // compared with null, not followed.
  bool has(const char* schema) const {
    GSettingsSchema* s = g_settings_schema_source_lookup(schemas_, schema, TRUE);
    if (s != nullptr) g_settings_schema_unref(s);
    return s != nullptr;
  }

  GSettingsSchemaSource* schemas_;
  GSettingsBackend* store_ = nullptr;
};

TEST(DesktopReaderSettingsTest, ValuesFollowTheStoreAndEachChangeIsAnnounced) {
  ReaderSettingsStore desktop;
  if (!desktop.ready()) GTEST_SKIP() << "the desktop's schemas are not installed here";
  DesktopReaderSettings reader(desktop.schemas(), desktop.store());
  int changes = 0;
  reader.onChange([&] { ++changes; });
  // Only presence is checked, because an installed schema's defaults may be overridden on a given
  // machine.
  EXPECT_TRUE(reader.values().textScalingFactor.has_value());
  EXPECT_TRUE(reader.values().enableAnimations.has_value());
  EXPECT_TRUE(reader.values().highContrast.has_value());

  desktop.write("org.gnome.desktop.interface", [](GSettings* s) {
    g_settings_set_double(s, "text-scaling-factor", 1.5);
    g_settings_set_boolean(s, "enable-animations", FALSE);
    g_settings_set_string(s, "cursor-theme", "another");  // not a reader setting
  });
  desktop.write("org.gnome.desktop.a11y.interface",
                [](GSettings* s) { g_settings_set_boolean(s, "high-contrast", TRUE); });
  ReaderSettingsStore::deliver();
  const ReaderSettingValues values = reader.values();
  EXPECT_EQ(values.textScalingFactor, 1.5);
  EXPECT_EQ(values.enableAnimations, false);
  EXPECT_EQ(values.highContrast, true);
  // Four keys were written in two batches, but three calls are expected: text scale, animations
  // and contrast count once each, and the cursor theme not at all.
  EXPECT_EQ(changes, 3);
}

// The fixture's host, made again to read the test's store; the store and the settings
// outlive it.
class ReaderSettingsWindowTest : public xtest::GtkHostTest {
 protected:
  // Declared before the reader so that it is destroyed after it. The reader is a pointer because
  // it is made inside the test, once the schemas are known to be there.
  ReaderSettingsStore desktop_;
  std::unique_ptr<DesktopReaderSettings> reader_;
};

TEST_F(ReaderSettingsWindowTest, WindowsTakeTheDesktopsTextSizeAndFollowItsChanges) {
  if (!desktop_.ready()) GTEST_SKIP() << "the desktop's schemas are not installed here";
  // Stored before the reader exists, so the first window must pick up 1.5 from the initial read
  // and not from a change notice.
  desktop_.write("org.gnome.desktop.interface",
                 [](GSettings* s) { g_settings_set_double(s, "text-scaling-factor", 1.5); });
  reader_ = std::make_unique<DesktopReaderSettings>(desktop_.schemas(), desktop_.store());
  windows_ = std::make_unique<GtkWindowHost>(
      server_->display(), HostOptions{.text = measurer_.get()}, *renderer_, reader_.get());
  // Gives the font size of the first text in the window's display list, or 0 when there is none,
  // so a wait on it simply goes on until text of the expected size is drawn.
  const auto textFontSize = [&](WindowId id) {
    for (const DisplayItem& item : windows_->views(id)->displayList())
      if (const auto* text = std::get_if<TextItem>(&item.content)) return text->font.size;
    return 0.0;
  };
  const WindowId first = windows_->open(Text("Hello"), {.title = "reader", .size = {300, 100}});
  waitUntilShown();
  EXPECT_EQ(windows_->views(first)->environment().textScale, 1.5);
  EXPECT_EQ(textFontSize(first), 13 * 1.5);  // the body style's size, scaled

  desktop_.write("org.gnome.desktop.interface", [](GSettings* s) {
    g_settings_set_double(s, "text-scaling-factor", 2);
    g_settings_set_boolean(s, "enable-animations", FALSE);
  });
  // The size goes from 19.5 to 26 in the open window's display list, which shows that the change
  // reached what is drawn and not just the environment.
  pumpUntil([&] { return textFontSize(first) == 13 * 2; });
  EXPECT_EQ(textFontSize(first), 13 * 2);
  EXPECT_TRUE(windows_->views(first)->environment().reduceMotion);
  // A window opened after the change must start from the current settings, not from those the host
  // was made with.
  const WindowId second = windows_->open(Text("Again"), {.title = "second", .size = {300, 100}});
  EXPECT_EQ(windows_->views(second)->environment().textScale, 2);
}

// The host made again over the test's compiled schemas, which outlive it.
class ReaderEnvironmentWindowTest : public xtest::GtkHostTest {
 protected:
  CompiledTestSchemas desktop_;
  std::unique_ptr<DesktopReaderSettings> reader_;
};

TEST_F(ReaderEnvironmentWindowTest, WindowsTakeTheScreensScaleAndFollowTheScreenReader) {
  // A failure rather than a skip: these schemas are compiled by the test itself and do not depend
  // on an installed desktop.
  ASSERT_TRUE(desktop_.ready()) << "glib-compile-schemas failed";
  reader_ = std::make_unique<DesktopReaderSettings>(desktop_.schemas(), desktop_.store());
  windows_ = std::make_unique<GtkWindowHost>(
      server_->display(), HostOptions{.text = measurer_.get()}, *renderer_, reader_.get());
  const WindowId id = windows_->open(Text("Hello"), {.title = "reader", .size = {300, 100}});
  waitUntilShown();
  // Fetches the environment anew at each call, so the checks after the change do not look at an
  // earlier copy.
  const auto env = [&] { return windows_->views(id)->environment(); };
  EXPECT_EQ(env().displayScale, 1);  // the private server's screen, not the default of 2
  EXPECT_FALSE(env().screenReaderRunning);
  desktop_.setScreenReader(true);
  pumpUntil([&] { return env().screenReaderRunning; });
  EXPECT_TRUE(env().screenReaderRunning);
  // Applying reader settings must leave alone the environment values that come from elsewhere,
  // here the scale taken from the screen.
  EXPECT_EQ(env().displayScale, 1);  // kept through the reader's change
}

}  // namespace
}  // namespace ui::backends
