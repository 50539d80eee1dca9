// The block notice listener as a program of its own, for the test against the real network
// extension: sealed as the agent, it connects through the service transport under a test's root,
// subscribes, and prints each block it is told ("block REASON HOST BROWSER") and each notice the
// gate lets through ("notice UNTOLD"), until it has shown COUNT notices or 30 seconds passed.
//
//   blockpage_notice_probe --root DIR --team-keys FILE --team TEAM --notices COUNT

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

#include "agent/services/blockpage/block_notice_listener.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/json/json.hpp"
#include "platform/log/stderr_sink.hpp"
#include "platform/paths/paths.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/xpc/socket_transport.hpp"

int main(int argc, char** argv) {
  std::string root = "/", keysFile, team;
  int wanted = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--root") root = argv[i + 1];
    if (flag == "--team-keys") keysFile = argv[i + 1];
    if (flag == "--team") team = argv[i + 1];
    if (flag == "--notices") wanted = std::stoi(argv[i + 1]);
  }
  std::ifstream in(keysFile, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto keys = platform::json::decode<platform::codesign::TeamKeys>(platform::toBytes(text));
  if (!keys || team.empty()) {
    std::cerr << "usage: blockpage_notice_probe --root DIR --team-keys FILE --team TEAM\n";
    return 2;
  }
  const platform::Paths paths(root);
  platform::codesign::CodeIdentityReader reader(*keys);
  platform::codesign::SealPeerVerifier verifier(reader);
  platform::xpc::SocketTransport transport(paths.servicesFolder(), verifier);
  platform::SerialQueue timers("in.corvella.marvane.test.notices");

  std::mutex lock;
  std::condition_variable changed;
  int shown = 0;
  auto listener = MarvaneBlockPage::BlockNoticeListener::make(
      {.connector = transport,
       .timers = timers,
       .teamID = [team] { return std::optional<std::string>(team); },
       .candidates =
           [&paths](const MacIPC::IPCNames& names) {
             return MacIPC::NetServiceName::candidates(
                 names, std::optional<std::filesystem::path>(), std::nullopt,
                 MacIPC::NetServiceName::systemSources(paths));
           },
       .bundlePrefix = "in.corvella.marvane.mac",
       .isQuiet = [] { return false; },
       .present =
           [&](std::int64_t untold,
               std::function<void(MarvaneBlockPage::BlockNoticeListener::NotShown)> told) {
             std::cout << "notice " << untold << std::endl;
             told(std::nullopt);
             std::lock_guard guard(lock);
             ++shown;
             changed.notify_all();
           },
       .onBlock =
           [](const MacIPC::IPCMessage::BlockEvent& event) {
             std::cout << "block " << event.reason << " " << event.host.value_or("-") << " "
                       << (event.fromBrowser ? "browser" : "app") << std::endl;
           },
       .dayKey = [](platform::Date) { return std::string("today"); },
       .log = platform::Logger(std::make_shared<platform::StderrSink>(),
                               "in.corvella.marvane.mac.agent", "notices")});
  timers.post([&] { listener->connect(); });
  // Says when the subscription stands, so the test knows when to ask.
  for (int i = 0; i < 100 && !listener->confirmed(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::cout << "subscribed " << (listener->confirmed() ? "true" : "false") << std::endl;
  std::unique_lock guard(lock);
  changed.wait_for(guard, std::chrono::seconds(30), [&] { return shown >= wanted; });
  const bool done = shown >= wanted;
  guard.unlock();
  timers.stop();
  timers.join();
  transport.stop();
  return done ? 0 : 1;
}
