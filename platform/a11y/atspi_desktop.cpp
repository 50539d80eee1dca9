#include "platform/a11y/atspi_desktop.hpp"

#include <atspi/atspi-constants.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/dbus/bus_calls.hpp"
#include "platform/dbus/bus_connection.hpp"

namespace platform::a11y {
namespace {

constexpr const char* kRegistry = "org.a11y.atspi.Registry";
constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kValue = "org.a11y.atspi.Value";
constexpr const char* kText = "org.a11y.atspi.Text";

// An object on the accessibility bus: the application's connection and the element's path.
struct Reference {
  std::string name;
  std::string path;
};

// The registry's root, whose children are the applications.
const Reference kRegistryRoot{.name = kRegistry, .path = kRootPath};

Role roleOf(std::uint32_t role) {
  switch (role) {
    case ATSPI_ROLE_INVALID:
      return Role::unknown;
    case ATSPI_ROLE_APPLICATION:
      return Role::application;
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
      return Role::window;
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_FILE_CHOOSER:
      return Role::dialog;
    case ATSPI_ROLE_ALERT:
      return Role::alert;
    case ATSPI_ROLE_SPLIT_PANE:
      return Role::splitGroup;
    case ATSPI_ROLE_SEPARATOR:
      return Role::splitter;
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SECTION:
    case ATSPI_ROLE_GROUPING:
    case ATSPI_ROLE_FORM:
    case ATSPI_ROLE_VIEWPORT:
      return Role::group;
    case ATSPI_ROLE_SCROLL_PANE:
      return Role::scrollArea;
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
      return Role::list;
    case ATSPI_ROLE_LIST_ITEM:
      return Role::listItem;
    case ATSPI_ROLE_TABLE:
      return Role::table;
    case ATSPI_ROLE_TABLE_ROW:
    case ATSPI_ROLE_TREE_ITEM:
      return Role::row;
    case ATSPI_ROLE_TABLE_CELL:
      return Role::cell;
    case ATSPI_ROLE_TREE:
    case ATSPI_ROLE_TREE_TABLE:
      return Role::tree;
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
    case ATSPI_ROLE_CAPTION:
    case ATSPI_ROLE_PARAGRAPH:
      return Role::staticText;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
      return Role::textField;
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_PUSH_BUTTON_MENU:
      return Role::button;
    case ATSPI_ROLE_TOGGLE_BUTTON:
      return Role::toggleButton;
    case ATSPI_ROLE_CHECK_BOX:
      return Role::checkBox;
    case ATSPI_ROLE_RADIO_BUTTON:
      return Role::radioButton;
    case ATSPI_ROLE_COMBO_BOX:
      return Role::comboBox;
    case ATSPI_ROLE_SLIDER:
      return Role::slider;
    case ATSPI_ROLE_SPIN_BUTTON:
      return Role::spinButton;
    case ATSPI_ROLE_MENU_BAR:
      return Role::menuBar;
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_POPUP_MENU:
      return Role::menu;
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
      return Role::menuItem;
    case ATSPI_ROLE_PAGE_TAB_LIST:
      return Role::tabList;
    case ATSPI_ROLE_PAGE_TAB:
      return Role::tab;
    case ATSPI_ROLE_TOOL_BAR:
      return Role::toolBar;
    case ATSPI_ROLE_IMAGE:
    case ATSPI_ROLE_ICON:
      return Role::image;
    case ATSPI_ROLE_HEADING:
      return Role::heading;
    case ATSPI_ROLE_LINK:
      return Role::link;
    case ATSPI_ROLE_STATUS_BAR:
      return Role::statusBar;
    case ATSPI_ROLE_PROGRESS_BAR:
    case ATSPI_ROLE_LEVEL_BAR:
      return Role::progressBar;
    default:
      return Role::other;
  }
}

// Roles whose value is whether they are on.
bool isToggle(Role role) {
  return role == Role::toggleButton || role == Role::checkBox || role == Role::radioButton;
}

// Reads an array of object references, a(so).
std::vector<Reference> readReferences(sd_bus_message* reply) {
  std::vector<Reference> references;
  if (sd_bus_message_enter_container(reply, 'a', "(so)") < 0) return references;
  const char* name = nullptr;
  const char* path = nullptr;
  while (sd_bus_message_read(reply, "(so)", &name, &path) > 0) references.push_back({name, path});
  sd_bus_message_exit_container(reply);
  return references;
}

}  // namespace

// The connection to the accessibility bus, shared by the desktop and the elements it handed out.
class AtspiDesktop::Bus {
 public:
  explicit Bus(std::unique_ptr<dbus::BusConnection> connection)
      : connection_(std::move(connection)) {}

  // Calls `method` of `interface` on the object and hands the reply to `read`; nothing when the
  // call fails (the application went away, does not answer, or lacks the interface).
  template <class Read>
  auto call(const Reference& object, const char* interface, const char* method, Read read,
            const char* types = nullptr, auto... arguments)
      -> std::optional<std::invoke_result_t<Read&, sd_bus_message*>> {
    return connection_->withBus(
        [&](sd_bus* bus) -> std::optional<std::invoke_result_t<Read&, sd_bus_message*>> {
          dbus::Call call;
          if (sd_bus_call_method(bus, object.name.c_str(), object.path.c_str(), interface, method,
                                 &call.error, &call.reply, types, arguments...) < 0) {
            return std::nullopt;
          }
          return read(call.reply);
        });
  }

  std::optional<std::string> stringProperty(const Reference& object, const char* interface,
                                            const char* property) {
    return connection_->withBus([&](sd_bus* bus) {
      return dbus::readStringProperty(bus, object.name.c_str(), object.path.c_str(), interface,
                                      property);
    });
  }

  std::optional<double> numberProperty(const Reference& object, const char* interface,
                                       const char* property) {
    return connection_->withBus([&](sd_bus* bus) -> std::optional<double> {
      dbus::Call call;
      double value = 0;
      if (sd_bus_get_property_trivial(bus, object.name.c_str(), object.path.c_str(), interface,
                                      property, &call.error, 'd', &value) < 0) {
        return std::nullopt;
      }
      return value;
    });
  }

  std::vector<Reference> children(const Reference& object) {
    return call(object, kAccessible, "GetChildren", readReferences)
        .value_or(std::vector<Reference>{});
  }

  // The element's states as the two words of AT-SPI's state set.
  std::uint64_t states(const Reference& object) {
    return call(object, kAccessible, "GetState",
                [](sd_bus_message* reply) {
                  std::uint64_t bits = 0;
                  if (sd_bus_message_enter_container(reply, 'a', "u") < 0) return bits;
                  std::uint32_t word = 0;
                  for (int shift = 0; shift < 64 && sd_bus_message_read(reply, "u", &word) > 0;
                       shift += 32) {
                    bits |= static_cast<std::uint64_t>(word) << shift;
                  }
                  return bits;
                })
        .value_or(0);
  }

  // The process of the application on this connection.
  std::optional<pid_t> processOf(const std::string& name) {
    return call(
        {"org.freedesktop.DBus", "/org/freedesktop/DBus"}, "org.freedesktop.DBus",
        "GetConnectionUnixProcessID",
        [](sd_bus_message* reply) {
          std::uint32_t pid = 0;
          sd_bus_message_read(reply, "u", &pid);
          return static_cast<pid_t>(pid);
        },
        "s", name.c_str());
  }

  bool isOpen() {
    return connection_->withBus([](sd_bus* bus) { return sd_bus_is_open(bus) > 0; });
  }

 private:
  std::unique_ptr<dbus::BusConnection> connection_;
};

namespace {

bool hasState(std::uint64_t states, AtspiStateType state) {
  return (states >> static_cast<unsigned>(state)) & 1u;
}

class AtspiElement final : public AccessibleElement {
 public:
  AtspiElement(std::shared_ptr<AtspiDesktop::Bus> bus, Reference object)
      : bus_(std::move(bus)), object_(std::move(object)) {}

  Role role() const override {
    const auto role = bus_->call(object_, kAccessible, "GetRole", [](sd_bus_message* reply) {
      std::uint32_t role = ATSPI_ROLE_INVALID;
      sd_bus_message_read(reply, "u", &role);
      return role;
    });
    return role ? roleOf(*role) : Role::unknown;
  }

  std::string roleName() const override {
    return bus_->call(object_, kAccessible, "GetRoleName", readText).value_or("");
  }

  std::string identifier() const override {
    return bus_->stringProperty(object_, kAccessible, "AccessibleId").value_or("");
  }

  std::string name() const override {
    return bus_->stringProperty(object_, kAccessible, "Name").value_or("");
  }

  ElementValue value() const override {
    if (isToggle(role())) {
      return hasState(bus_->states(object_), ATSPI_STATE_CHECKED) ? 1.0 : 0.0;
    }
    if (const auto number = bus_->numberProperty(object_, kValue, "CurrentValue")) return *number;
    if (auto text = bus_->call(object_, kText, "GetText", readText, "ii", 0, -1)) {
      return std::move(*text);
    }
    return std::monostate{};
  }

  bool selected() const override { return hasState(bus_->states(object_), ATSPI_STATE_SELECTED); }

  std::optional<ScreenRect> frame() const override {
    const auto extents = bus_->call(
        object_, kComponent, "GetExtents",
        [](sd_bus_message* reply) -> std::optional<ScreenRect> {
          std::int32_t x = 0, y = 0, width = 0, height = 0;
          if (sd_bus_message_read(reply, "(iiii)", &x, &y, &width, &height) < 0) {
            return std::nullopt;
          }
          return ScreenRect{
              .x = double(x), .y = double(y), .width = double(width), .height = double(height)};
        },
        "u", static_cast<std::uint32_t>(ATSPI_COORD_TYPE_SCREEN));
    if (!extents || !*extents || (*extents)->width <= 0 || (*extents)->height <= 0) {
      return std::nullopt;
    }
    return **extents;
  }

  std::vector<Element> children() const override {
    std::vector<Element> children;
    for (auto& child : bus_->children(object_)) {
      children.push_back(std::make_shared<AtspiElement>(bus_, std::move(child)));
    }
    return children;
  }

  std::uint64_t states() const { return bus_->states(object_); }

 private:
  static std::string readText(sd_bus_message* reply) {
    const char* text = nullptr;
    if (sd_bus_message_read(reply, "s", &text) < 0 || !text) return {};
    return text;
  }

  std::shared_ptr<AtspiDesktop::Bus> bus_;
  Reference object_;
};

// Where the accessibility bus is: the environment's word, else the session bus's launcher.
std::optional<std::string> accessibilityBusAddress(const AtspiDesktop::Options& options,
                                                   std::string& why) {
  if (!options.busAddress.empty()) return options.busAddress;
  if (const char* address = std::getenv("AT_SPI_BUS_ADDRESS"); address && *address) {
    return std::string(address);
  }
  auto session = dbus::BusConnection::open({.bus = dbus::Bus::session,
                                            .address = options.sessionBusAddress,
                                            .callTimeoutSeconds = options.callTimeoutSeconds});
  if (!session) {
    why = "no session bus: " + session.error();
    return std::nullopt;
  }
  return (*session)->withBus([&](sd_bus* bus) -> std::optional<std::string> {
    dbus::Call call;
    const char* address = nullptr;
    int r = sd_bus_call_method(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                               &call.error, &call.reply, "");
    if (r >= 0) r = sd_bus_message_read(call.reply, "s", &address);
    if (r < 0) {
      why = "no accessibility bus on the session bus: " + call.why(r);
      return std::nullopt;
    }
    return std::string(address);
  });
}

}  // namespace

AtspiDesktop::AtspiDesktop(Logger logger, Options options)
    : logger_(std::move(logger)), options_(std::move(options)) {}

AtspiDesktop::~AtspiDesktop() = default;

std::shared_ptr<AtspiDesktop::Bus> AtspiDesktop::connected() {
  if (bus_ && bus_->isOpen()) return bus_;
  bus_.reset();
  std::string why;
  const auto address = accessibilityBusAddress(options_, why);
  if (!address) {
    logger_.error("a11y: no accessible trees (%{public}s)", {logPublic(why)});
    return nullptr;
  }
  auto opened = dbus::BusConnection::open(
      {.address = *address, .callTimeoutSeconds = options_.callTimeoutSeconds});
  if (!opened) {
    logger_.error("a11y: no accessible trees (%{public}s)", {logPublic(opened.error())});
    return nullptr;
  }
  bus_ = std::make_shared<Bus>(std::move(opened).value());
  return bus_;
}

bool AtspiDesktop::usable() {
  const auto bus = connected();
  return bus &&
         bus->call(kRegistryRoot, kAccessible, "GetChildren", [](sd_bus_message*) { return true; });
}

std::vector<Element> AtspiDesktop::windows(pid_t pid) {
  std::vector<Element> windows;
  const auto bus = connected();
  if (!bus) return windows;
  for (const auto& application : bus->children(kRegistryRoot)) {
    if (bus->processOf(application.name) != pid) continue;
    for (auto& window : bus->children(application)) {
      windows.push_back(std::make_shared<AtspiElement>(bus, std::move(window)));
    }
  }
  return windows;
}

Element AtspiDesktop::focusedWindow(pid_t pid) {
  for (auto& window : windows(pid)) {
    if (hasState(static_cast<const AtspiElement&>(*window).states(), ATSPI_STATE_ACTIVE)) {
      return window;
    }
  }
  return nullptr;
}

}  // namespace platform::a11y
