// The agent as the desktop runs it, end to end: the real agent sealed in the main application's
// bundle under a temporary root, on a private X server with openbox, with a private session bus
// (and a notification server of the test's own there) and a private system bus where the test
// plays the login manager, beside the real network extension (its content filter off). While
// the policy's Uninstall lock holds, the agent starts in its order, answers both probes, opens
// the main application in the menu bar and opens it again once when it is killed, makes a
// second agent exit at once, turns a blocked DNS query of a browser into a block notice, covers
// a resting app with its block window (a screenshot of which the test saves), refuses a
// person's SIGTERM and ends with the session.
//
// Needs root (code identities need root-owned executables), Xvfb, openbox, dbus-daemon and dig;
// skipped otherwise.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "lib/ipc/tests/sealed_net_extension.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/codesign/tests/sealed_caller.hpp"
#include "platform/desktop/app_identity_linux.hpp"
#include "platform/desktop/x11_capture.hpp"
#include "platform/desktop/x11_windows.hpp"
#include "platform/fs/atomic_writer.hpp"
#include "platform/json/json.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/plist/property_list.hpp"
#include "platform/testing/bus_service.hpp"
#include "platform/testing/private_bus.hpp"
#include "platform/testing/private_window_manager.hpp"
#include "platform/testing/private_x_server.hpp"
#include "platform/testing/stand_in_login_manager.hpp"
#include "platform/text/formatters.hpp"
#include "platform/tools/testing/spawned_program.hpp"

// Cairo last, for the screenshot's PNG.
#include <cairo.h>

// Xlib last: its macros (None, Status, Bool) would clash with the names above.
#include <X11/Xlib.h>
#undef None
#undef Status
#undef Bool

namespace {

namespace fs = std::filesystem;
namespace codesign = platform::codesign;
using platform::tools::SpawnedProgram;
using Clock = std::chrono::steady_clock;

const fs::path kDig = "/usr/bin/dig";
const fs::path kGame = "/usr/bin/xmessage";

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Waits up to `seconds` for `done`.
template <class Done>
bool within(double seconds, Done done) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

std::uint16_t freePort() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

// The processes whose program is `executable`.
std::vector<pid_t> processesOf(const fs::path& executable) {
  std::vector<pid_t> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ignored;
    if (fs::read_symlink(entry.path() / "exe", ignored) == executable) {
      // A zombie keeps no program; one still listed has not been reaped yet.
      const std::string stat = readText(entry.path() / "stat");
      const auto close = stat.rfind(')');
      if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'Z') continue;
      found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
  }
  return found;
}

// The desktop's notification server as far as the agent needs one: it names itself and keeps
// the body of each notice it is asked to show.
class NoticeServer {
 public:
  explicit NoticeServer(const std::string& address)
      : service_(address, kName, {{kPath, kName, kTable, this}}) {}
  bool started() const { return service_.started(); }
  std::vector<std::string> bodies() {
    std::lock_guard guard(mutex_);
    return bodies_;
  }

 private:
  static constexpr const char* kName = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";

  static int notify(sd_bus_message* call, void* self, sd_bus_error*) {
    auto& server = *static_cast<NoticeServer*>(self);
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    std::uint32_t replaces = 0;
    if (sd_bus_message_read(call, "susss", &app, &replaces, &icon, &summary, &body) < 0)
      return -EINVAL;
    std::lock_guard guard(server.mutex_);
    server.bodies_.emplace_back(body);
    return sd_bus_reply_method_return(call, "u", static_cast<std::uint32_t>(server.bodies_.size()));
  }
  static int information(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "ssss", "stand-in", "marvane tests", "1", "1.2");
  }
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &NoticeServer::notify,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetServerInformation", "", "ssss", &NoticeServer::information,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("ActionInvoked", "us", 0),
      SD_BUS_SIGNAL("NotificationClosed", "uu", 0),
      SD_BUS_VTABLE_END,
  };

  std::mutex mutex_;
  std::vector<std::string> bodies_;
  platform::fixtures::BusService service_;
};

// The whole screen as a PNG file, for a look by eye.
bool saveScreen(const std::string& display, const fs::path& file) {
  auto capture = platform::desktop::X11ScreenCapture::open({.display = display});
  if (!capture) return false;
  auto pictures = (*capture)->capture({});
  if (!pictures || pictures->empty()) return false;
  auto& image = pictures->front().image;
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(image.bgra.data(), CAIRO_FORMAT_RGB24, image.width,
                                          image.height, static_cast<int>(image.stride()));
  const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

// Whether the screen shows the cover's main button: a wide stretch of its violet.
bool coverShown(const std::string& display) {
  auto capture = platform::desktop::X11ScreenCapture::open({.display = display});
  if (!capture) return false;
  auto pictures = (*capture)->capture({});
  if (!pictures || pictures->empty()) return false;
  const auto& bgra = pictures->front().image.bgra;
  int violet = 0;
  for (std::size_t i = 0; i + 3 < bgra.size(); i += 4) {
    const int b = bgra[i], g = bgra[i + 1], r = bgra[i + 2];
    if (b > 200 && r > 120 && g + 60 < b) ++violet;
  }
  return violet > 3000;
}

// Sets an environment variable for the test's children, and puts it back at the end.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (before_) {
      ::setenv(name_, before_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// A desktop of the test's own: a private X server with openbox, a private session bus with a
// notification server of the test's and a private system bus where the test plays the login
// manager, named to the test's children by their variables.
struct PrivateDesktop {
  // Why this machine cannot have one; none when it can.
  static std::optional<std::string> missing() {
    if (::geteuid() != 0) return "code identities need root-owned executables";
    if (!platform::fixtures::PrivateXServer::installed() ||
        !platform::fixtures::PrivateWindowManager::installed() ||
        !platform::fixtures::PrivateBus::installed()) {
      return "Xvfb, openbox or dbus-daemon is not installed";
    }
    return std::nullopt;
  }
  // What did not start; empty when everything did.
  std::string failure() const {
    if (x.display().empty()) return "Xvfb did not start";
    if (!manager.ready()) return "openbox did not take the screen";
    if (!sessionBus.running() || !systemBus.running() || !namedBus.running()) {
      return "dbus-daemon did not start";
    }
    if (!login.started() || !namedLogin.started() || !notices.started()) {
      return "the bus services did not start";
    }
    return "";
  }

  platform::fixtures::PrivateXServer x;
  platform::fixtures::PrivateWindowManager manager{x.display()};
  platform::fixtures::PrivateBus sessionBus;
  // The system bus the agent reads lies at its fixed path under the test's root
  // (linkSystemBus); the bus the environment names is a person's own, with a login manager of
  // theirs that the agent must not believe.
  platform::fixtures::PrivateBus systemBus;
  platform::fixtures::StandInLoginManager login{systemBus.address()};
  platform::fixtures::PrivateBus namedBus;
  platform::fixtures::StandInLoginManager namedLogin{namedBus.address()};
  NoticeServer notices{sessionBus.address()};
  const ScopedVariable display{"DISPLAY", x.display()};
  const ScopedVariable session{"DBUS_SESSION_BUS_ADDRESS", sessionBus.address()};
  const ScopedVariable system{"DBUS_SYSTEM_BUS_ADDRESS", namedBus.address()};

  // The system bus's socket at its fixed path under `root`, where the agent looks for it.
  void linkSystemBus(const fs::path& root) const {
    const fs::path socket = root / "run/dbus/system_bus_socket";
    fs::create_directories(socket.parent_path());
    fs::create_symlink(systemBus.address().substr(std::string("unix:path=").size()), socket);
  }
  const ScopedVariable noBridge{"NO_AT_BRIDGE", "1"};
};

// A folder of the test's own that root alone can change, up to the file system's root, removed
// at the end: a sealed program's identity is believed only there, wherever the clone lies (under
// /tmp, writable by everyone, too). Made in the first root-owned folder closed to others; empty
// when there is none or the test is not root.
class RootOnlyFolder {
 public:
  RootOnlyFolder() {
    for (const char* base : {"/run", "/var/lib", "/opt"}) {
      if (!platform::desktop::onlyRootCanChange(base)) continue;
      std::string pattern = (fs::path(base) / "marvane-agent-desktop-XXXXXX").string();
      if (::mkdtemp(pattern.data()) == nullptr) continue;
      path_ = pattern;
      ::chmod(path_.c_str(), 0755);
      return;
    }
  }
  ~RootOnlyFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  RootOnlyFolder(const RootOnlyFolder&) = delete;
  RootOnlyFolder& operator=(const RootOnlyFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The policy as the extension holds it and as the guardian copies it, under `root`.
void writePolicy(const fs::path& root, const std::string& policy) {
  for (const auto& [folder, mode] : std::vector<std::pair<fs::path, mode_t>>{
           {root / "root/Library/Application Support/Marvane", 0700},
           {root / "Library/Application Support/Marvane", 0755}}) {
    fs::create_directories(folder);
    ::chmod(folder.c_str(), mode);
    platform::fs::writeFileAtomically(folder / "policy.json", platform::toBytes(policy));
    ::chmod((folder / "policy.json").c_str(), 0644);
  }
}

// The main application with the agent in its login items, as the application lies in the
// system's "/Applications" under `root`; the agent sealed with its kit and mascot bundles. The
// main application's program and the agent's.
std::pair<fs::path, fs::path> sealedAgent(const fs::path& root, const MacIPC::IPCNames& names,
                                          const codesign::testing::TeamKey& key) {
  const std::string agentID = names.identifier(MacIPC::IPCNames::Role::agent);
  const std::string mainID = agentID.substr(0, agentID.size() - std::string(".agent").size());
  const fs::path app = root / "Applications/Marvane.app";
  codesign::testing::writeInfoPlist(app, mainID, "Marvane", "698");
  const fs::path mainProgram = app / "Contents/MacOS/Marvane";
  fs::create_directories(mainProgram.parent_path());
  fs::copy_file(MARVANE_MAIN_APP_STAND_IN, mainProgram);
  ::chmod(mainProgram.c_str(), 0755);
  const fs::path agentBundle = app / "Contents/Library/LoginItems/Marvane Agent.app";
  codesign::testing::writeInfoPlist(agentBundle, agentID, "marvane-agent", "698");
  const fs::path agent = agentBundle / "Contents/MacOS/marvane-agent";
  fs::create_directories(agent.parent_path());
  fs::copy_file(MARVANE_AGENT_PROGRAM, agent);
  codesign::testing::makeSealedCaller(agent);
  fs::create_directories(agentBundle / "Contents/Resources");
  for (const fs::path& resources : {fs::path(MARVANE_KIT_BUNDLE), fs::path(MARVANE_EMBER_BUNDLE)}) {
    fs::copy(resources, agentBundle / "Contents/Resources" / resources.filename(),
             fs::copy_options::recursive);
  }
  codesign::testing::sealWith(agentBundle, key);

  return {mainProgram, agent};
}

TEST(AgentDesktop, TheSealedAgentProtectsADesktopEndToEnd) {
  if (const auto missing = PrivateDesktop::missing()) GTEST_SKIP() << *missing;
  if (!fs::exists(kDig) || !fs::exists(kGame)) GTEST_SKIP() << "dig or xmessage is not installed";

  PrivateDesktop desktop;
  ASSERT_EQ(desktop.failure(), "");
  auto& x = desktop.x;
  auto& login = desktop.login;
  auto& notices = desktop.notices;

  codesign::testing::TempFolder root;
  codesign::testing::TempFolder clients;
  codesign::testing::TeamKey key;
  ::chmod(root.path().c_str(), 0755);
  ::chmod(clients.path().c_str(), 0755);
  const platform::Paths paths(root.path());
  const MacIPC::IPCNames names(codesign::testing::kTeam,
                               std::string(MacIPC::IPCNames::kDirectPrefix));

  // The user's policy, held by the extension and copied by the guardian: the site
  // "blocked.example" and the app "org.example.game" blocked, the Uninstall lock for an hour.
  const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  const std::string policy = R"({"schema":"policy/v1","version":1,"blocker":{"adult":true},)"
                             R"("lists":{"sites":["blocked.example"]},)"
                             R"("apps":[{"bundleID":"org.example.game","kind":"always"}],)"
                             R"("locks":{"uninstallUntil":)" +
                             std::to_string(now + 3'600'000) + R"(,"uninstallStartedAt":)" +
                             std::to_string(now) + "}}";
  writePolicy(root.path(), policy);

  // The extension, sealed where the system keeps it, its service name in its Info.plist.
  const fs::path net = MacIPC::testing::sealedNetExtension(paths, names, MARVANE_NET_PROGRAM, key);
  const fs::path keys = root.path() / "team-keys.json";
  platform::fs::writeFileAtomically(keys, platform::json::encode(key.pinned()));

  const fs::path netLog = clients.path() / "net.log";
  SpawnedProgram extensionRun(
      net,
      {"--root", root.path().string(), "--dns-port", "0", "--upstream",
       "127.0.0.1:" + std::to_string(freePort()), "--team-keys", keys.string(), "--no-filter"},
      {.errors = netLog, .patience = std::chrono::seconds(20)});
  const auto line = extensionRun.line();
  const std::string prefix = "dns proxy on 127.0.0.1:";
  ASSERT_TRUE(line && line->starts_with(prefix)) << readText(netLog);
  const std::string port = line->substr(prefix.size());

  const auto [mainProgram, agent] = sealedAgent(root.path(), names, key);
  desktop.linkSystemBus(root.path());
  const fs::path agentLog = clients.path() / "agent.log";
  const std::vector<std::string> arguments = {"--root", root.path().string(), "--team-keys",
                                              keys.string()};
  SpawnedProgram running(agent, arguments,
                         {.errors = agentLog, .patience = std::chrono::seconds(30)});
  ASSERT_EQ(running.line(), "agent running") << readText(agentLog);
  // The keeper was made just before this line.
  const auto started = Clock::now();
  const auto log = [&] { return readText(agentLog); };
  const auto logged = [&](const std::string& text) {
    return log().find(text) != std::string::npos;
  };
  const auto count = [&](const std::string& text) {
    const std::string all = log();
    int n = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
  };

  // Started in its order, and its first permission note written.
  {
    std::vector<std::string> steps;
    std::istringstream lines(log());
    for (std::string text; std::getline(lines, text);) {
      if (const auto at = text.find("started: "); at != std::string::npos)
        steps.push_back(text.substr(at + 9));
    }
    EXPECT_EQ(steps,
              (std::vector<std::string>{"app watch", "keeper", "block page", "permission reporter",
                                        "settings guard", "AI shield"}))
        << log();
  }
  EXPECT_TRUE(within(10, [&] { return logged("Accessibility: "); })) << log();
  const fs::path shared = MacIPC::SharedFolder::location(paths, std::nullopt);
  EXPECT_TRUE(fs::exists(shared / "agent.permissions.json"));
  // The Safari watch kept its state; a new build asks for the registration, which this
  // desktop cannot do.
  EXPECT_TRUE(fs::exists(shared / "safari-watch.json"));
  EXPECT_TRUE(within(5, [&] { return logged("Marvane could not register again for Safari"); }))
      << log();

  // A second agent of this user exits at once, with status 0, and makes nothing.
  {
    SpawnedProgram second(
        agent, arguments,
        {.errors = clients.path() / "second.log", .patience = std::chrono::seconds(20)});
    EXPECT_EQ(second.line(), std::nullopt);
    EXPECT_EQ(second.stop(), 0) << readText(clients.path() / "second.log");
  }

  // Both probes answer at once, with 0 or 1: the screen can be captured here; this session has
  // no accessibility bus.
  for (const auto& [flag, expected] : std::vector<std::pair<std::string, int>>{
           {"--screen-recording-probe", 0}, {"--accessibility-probe", 1}}) {
    const auto began = Clock::now();
    SpawnedProgram probe(agent, {flag}, {.patience = std::chrono::seconds(10)});
    EXPECT_EQ(probe.stop(), expected) << flag;
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(5)) << flag;
  }

  // The main application, opened in the menu bar at start, is opened again once after it was
  // killed (the keeper watches it from ten seconds after the start).
  std::vector<pid_t> opened;
  ASSERT_TRUE(within(10, [&] { return !(opened = processesOf(mainProgram)).empty(); })) << log();
  EXPECT_TRUE(logged("opened Marvane on try 1")) << log();
  std::this_thread::sleep_for(std::chrono::seconds(13) - (Clock::now() - started));
  const auto inMenuBar = [](pid_t pid) {
    const std::string words = readText("/proc/" + std::to_string(pid) + "/cmdline");
    return words.find(std::string("-menuBarOnly\0YES", 16)) != std::string::npos;
  };
  EXPECT_TRUE(inMenuBar(opened.front()));
  ::kill(opened.front(), SIGKILL);
  std::vector<pid_t> reopened;
  EXPECT_TRUE(within(10, [&] {
    reopened = processesOf(mainProgram);
    return !reopened.empty() && reopened.front() != opened.front();
  })) << log();
  // Hidden in the menu bar, both times.
  EXPECT_TRUE(!reopened.empty() && inMenuBar(reopened.front()));
  std::this_thread::sleep_for(std::chrono::seconds(4));
  EXPECT_EQ(processesOf(mainProgram).size(), 1u);
  EXPECT_EQ(count("opening it again in the menu bar"), 1) << log();

  // A blocked query of a browser, through the extension's DNS proxy, reaches the agent as one
  // block notice. Asked again until the agent's subscription stands.
  const fs::path dig = codesign::testing::sealedProgramCopy(
      clients.path() / "Firefox.app", "org.mozilla.firefox", kDig, key, "698");
  const std::string body = "That one\u2019s blocked. I\u2019m on guard.";
  EXPECT_TRUE(within(20,
                     [&] {
                       SpawnedProgram asked(dig,
                                            {"@127.0.0.1", "-p", port, "+tries=1", "+time=2",
                                             "blocked.example", "A"},
                                            {.patience = std::chrono::seconds(10)});
                       std::string answer;
                       for (const auto& text : asked.rest()) answer += text + "\n";
                       EXPECT_NE(answer.find("NXDOMAIN"), std::string::npos) << answer;
                       return within(2, [&] { return !notices.bodies().empty(); });
                     }))
      << log() << readText(netLog);
  ASSERT_FALSE(notices.bodies().empty());
  EXPECT_EQ(notices.bodies().front(), body);
  EXPECT_TRUE(logged("a block notice (0 untold since the last)")) << log();

  // A resting app in front is covered by the block window. Its identity is believed only where
  // root alone can change its program: in a folder of the test's own, closed to others.
  const RootOnlyFolder games;
  if (games.path().empty()) {
    running.stop(SIGKILL);
    for (const pid_t pid : processesOf(mainProgram)) ::kill(pid, SIGKILL);
    GTEST_SKIP() << "no folder that root alone can change (not run as root): no app identity";
  }
  const fs::path game = codesign::testing::sealedProgramCopy(games.path() / "Game.app",
                                                             "org.example.game", kGame, key, "698");
  ASSERT_TRUE(platform::desktop::onlyRootCanChange(game)) << game;
  SpawnedProgram playing(game, {"-geometry", "320x120+40+40", "A game"},
                         {.patience = std::chrono::seconds(10)});
  EXPECT_TRUE(within(15, [&] { return coverShown(x.display()); })) << "no block window\n" << log();
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_TRUE(saveScreen(x.display(), MARVANE_AGENT_SCREENSHOT));
  std::cout << "screenshot: " << MARVANE_AGENT_SCREENSHOT << std::endl;

  // A person's quit is refused while the lock holds; once the login manager announces the end
  // of the session, the next one ends the agent with status 0.
  const auto agents = processesOf(agent);
  ASSERT_EQ(agents.size(), 1u);
  // Every signal that would end it by default is refused alike (a service manager counts an
  // end by SIGHUP as a clean exit and would leave the agent dead).
  for (const int signal : {SIGTERM, SIGHUP, SIGUSR1, SIGUSR2, SIGALRM}) {
    const std::string asked = "asked to quit (signal " + std::to_string(signal) + ")";
    ::kill(agents.front(), signal);
    EXPECT_TRUE(within(8, [&] { return logged(asked); })) << signal << "\n" << log();
  }
  EXPECT_TRUE(within(8, [&] { return logged("quit refused: the Uninstall lock holds"); })) << log();
  EXPECT_EQ(processesOf(agent).size(), 1u);
  // A shutdown announced on the bus a person's environment names is no end of the session.
  desktop.namedLogin.emitManager("PrepareForShutdown", true);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(logged("the session is ending")) << log();
  login.emitManager("PrepareForShutdown", true);
  EXPECT_TRUE(within(5, [&] { return logged("the session is ending"); })) << log();
  EXPECT_EQ(running.stop(SIGTERM), 0) << log();

  for (const pid_t pid : processesOf(mainProgram)) ::kill(pid, SIGKILL);
  playing.stop(SIGTERM);
  extensionRun.stop(SIGTERM);
}

// The block window's words as the sealed agent shows them, read out from its accessibility tree
// (which the agent logs for each rest cover), for a Sleep mode rest with apps let through, a
// blocked time and a spent limit, one after the other as the policy changes. Without the
// extension the agent follows the guardian's copy of the policy, read again at each change.
TEST(AgentDesktop, TheBlockWindowSaysWhenARestEndsAndWhichAppsItLetsThrough) {
  if (const auto missing = PrivateDesktop::missing()) GTEST_SKIP() << *missing;
  if (!fs::exists(kGame)) GTEST_SKIP() << "xmessage is not installed";
  const RootOnlyFolder games;
  if (games.path().empty()) GTEST_SKIP() << "no folder that root alone can change: no app identity";

  PrivateDesktop desktop;
  ASSERT_EQ(desktop.failure(), "");
  auto& x = desktop.x;
  auto& login = desktop.login;

  codesign::testing::TempFolder root;
  codesign::testing::TempFolder clients;
  codesign::testing::TeamKey key;
  ::chmod(root.path().c_str(), 0755);
  // The apps Sleep mode lets through are installed as the desktop's entries of this user.
  const fs::path entries = clients.path() / "data/applications";
  fs::create_directories(entries);
  for (const auto& [id, name] : std::vector<std::pair<std::string, std::string>>{
           {"org.example.notes", "Notes"}, {"org.example.clock", "Clock"}}) {
    std::ofstream(entries / (id + ".desktop")) << "[Desktop Entry]\nType=Application\nName=" << name
                                               << "\nExec=" << kGame.string() << "\n";
  }
  const ScopedVariable zone("TZ", "UTC");
  const ScopedVariable language("LANG", "en_US.UTF-8");
  const ScopedVariable data("XDG_DATA_HOME", (clients.path() / "data").string());

  const platform::Paths paths(root.path());
  const MacIPC::IPCNames names(codesign::testing::kTeam,
                               std::string(MacIPC::IPCNames::kDirectPrefix));
  const auto [mainProgram, agent] = sealedAgent(root.path(), names, key);
  desktop.linkSystemBus(root.path());
  const fs::path game = codesign::testing::sealedProgramCopy(games.path() / "Game.app",
                                                             "org.example.game", kGame, key, "698");
  ASSERT_TRUE(platform::desktop::onlyRootCanChange(game)) << game;
  const fs::path keys = root.path() / "team-keys.json";
  platform::fs::writeFileAtomically(keys, platform::json::encode(key.pinned()));

  // A window of the day around now, in minutes of the day (UTC), and its end as the locale
  // writes it.
  const auto nowSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
  const auto minute = (nowSeconds / 60) % 1440;
  const auto from = (minute + 1440 - 60) % 1440;
  const auto to = (minute + 120) % 1440;
  const std::string window =
      R"({"from":)" + std::to_string(from) + R"(,"to":)" + std::to_string(to) + "}";
  const std::string end =
      platform::text::Formatters().shortTime(platform::Date(double(to) * 60), "en-US", "UTC");
  ASSERT_FALSE(end.empty());
  const auto policyWith = [](const std::string& section) {
    return R"({"schema":"policy/v1","version":1,)" + section + "}";
  };
  struct Rest {
    std::string name;
    std::string policy;
    std::vector<std::string> said;
  };
  const std::vector<Rest> rests{
      {"sleep",
       policyWith(
           R"("sleep":{"on":true,"window":)" + window +
           R"(,"allowApps":["org.example.notes","org.example.missing","org.example.clock"]})"),
       {"Time to rest", "Sleep mode keeps this app closed until " + end + ".",
        "Notes and Clock stay open.", "Close the app", "I need help"}},
      {"schedule",
       policyWith(R"("apps":[{"bundleID":"org.example.game","kind":"blockedAt","windows":[)" +
                  window + "]}]"),
       {"This app is resting", "It opens again at " + end + "."}},
      {"limit",
       policyWith(R"("apps":[{"bundleID":"org.example.game","kind":"limit","limitMinutes":0}])"),
       {"Today\u2019s time for this app is used up. It opens again tomorrow."}},
  };

  writePolicy(root.path(), rests.front().policy);
  const fs::path agentLog = clients.path() / "agent.log";
  SpawnedProgram running(agent, {"--root", root.path().string(), "--team-keys", keys.string()},
                         {.errors = agentLog, .patience = std::chrono::seconds(30)});
  ASSERT_EQ(running.line(), "agent running") << readText(agentLog);
  const auto log = [&] { return readText(agentLog); };
  // The words of the newest cover over the game, as its accessibility tree reads them out.
  const std::string readsOut = "the cover over org.example.game reads: ";
  const auto lastReadOut = [&]() -> std::optional<std::string> {
    const std::string all = log();
    const auto at = all.rfind(readsOut);
    if (at == std::string::npos) return std::nullopt;
    return all.substr(at + readsOut.size(), all.find('\n', at) - at - readsOut.size());
  };

  platform::notify::FolderNotifier notifier(platform::notify::NotifyFolder::system(paths));
  for (const auto& rest : rests) {
    SCOPED_TRACE(rest.name);
    writePolicy(root.path(), rest.policy);
    MacIPC::PolicyChange::post(notifier);
    const auto before = lastReadOut();
    SpawnedProgram playing(game, {"-geometry", "320x120+40+40", "A game"},
                           {.patience = std::chrono::seconds(10)});
    std::optional<std::string> words;
    EXPECT_TRUE(within(20, [&] {
      words = lastReadOut();
      return words && words != before && words->find(rest.said.front()) != std::string::npos;
    })) << log();
    ASSERT_TRUE(words) << log();
    for (const auto& text : rest.said)
      EXPECT_NE(words->find(text), std::string::npos) << text << " in " << *words;
    EXPECT_EQ(words->find("until ."), std::string::npos) << *words;
    EXPECT_EQ(words->find("missing"), std::string::npos) << *words;
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(saveScreen(
        x.display(),
        fs::path(MARVANE_AGENT_SCREENSHOT).replace_filename("agent-block-" + rest.name + ".png")));
    playing.stop(SIGTERM);
  }

  login.emitManager("PrepareForShutdown", true);
  EXPECT_TRUE(within(5, [&] { return log().find("the session is ending") != std::string::npos; }))
      << log();
  EXPECT_EQ(running.stop(SIGTERM), 0) << log();

  // Another program cuts the agent's display connection (XKillClient on its cover): the agent
  // ends, saying why, for its unit to start it again.
  {
    const fs::path cutLog = clients.path() / "agent-cut.log";
    SpawnedProgram cutAgent(agent, {"--root", root.path().string(), "--team-keys", keys.string()},
                            {.errors = cutLog, .patience = std::chrono::seconds(30)});
    ASSERT_EQ(cutAgent.line(), "agent running") << readText(cutLog);
    SpawnedProgram playing(game, {"-geometry", "320x120+40+40", "A game"},
                           {.patience = std::chrono::seconds(10)});
    const auto windows = platform::desktop::X11Windows::open({x.display()});
    ASSERT_TRUE(windows);
    std::optional<platform::desktop::WindowId> cover;
    EXPECT_TRUE(within(20, [&] {
      for (const auto& overlay : (*windows)->overlays())
        if (overlay.owner && overlay.owner->pid == cutAgent.pid()) cover = overlay.id;
      return cover.has_value();
    })) << readText(cutLog);
    ASSERT_TRUE(cover) << readText(cutLog);
    Display* other = XOpenDisplay(x.display().c_str());
    ASSERT_NE(other, nullptr);
    XKillClient(other, *cover);
    XCloseDisplay(other);
    EXPECT_EQ(cutAgent.stop(), 1) << readText(cutLog);
    EXPECT_NE(readText(cutLog).find("the X connection was lost"), std::string::npos)
        << readText(cutLog);
    playing.stop(SIGTERM);
  }
  for (const pid_t pid : processesOf(mainProgram)) ::kill(pid, SIGKILL);
}

}  // namespace
