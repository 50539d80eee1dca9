// marvane-safari: the handler of the Safari web extension's requests (Marvane for Safari), built
// into the bundle's Contents/PlugIns. It takes the requests Safari hands it on standard input,
// framed as native messages are, one at a time, and writes one framed reply for each to standard
// output (safari/request_stream.hpp); it ends when its input ends. It writes no log.
//
//   marvane-safari [--root DIR] [--team-keys FILE]
//
// --root DIR         the system root every path is resolved under ("/" by default)
// --team-keys FILE   the pinned public keys of the teams whose code seals are believed, JSON
//                    {"TEAM": ["<Base64 key>", ...]}; the file must belong to this program's
//                    user and be writable by no one else. Without it the handler knows no team:
//                    it asks no service and keeps its files in the user's own folder.
//
// Exit status: 0 when the input ended, 1 when a frame was too long or a reply could not be
// written, 2 for bad arguments.
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "lib/ipc/ipc_names.hpp"
#include "lib/ipc/net_service_client.hpp"
#include "lib/ipc/net_service_name.hpp"
#include "lib/ipc/self_signing.hpp"
#include "lib/ipc/shared_folder.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/own_identity.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/team_keys.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/paths/paths.hpp"
#include "platform/program/program.hpp"
#include "platform/queue/serial_queue.hpp"
#include "platform/text/calendar.hpp"
#include "platform/xpc/socket_transport.hpp"
#include "safari/own_bundle.hpp"
#include "safari/request_stream.hpp"
#include "safari/web_extension_handler.hpp"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "marvane-safari";

struct Options {
  fs::path root = "/";
  platform::codesign::TeamKeys teamKeys;
};

// Every part of the handler, made in order from what it is given; stop() ends the threads in
// the reverse order.
class Handler {
 public:
  explicit Handler(const Options& options)
      : paths_(options.root),
        identities_(options.teamKeys),
        own_(identities_),
        executable_(platform::codesign::ownExecutablePath()),
        extensionID_(executable_ ? safari::bundleIdentifier(*executable_) : std::nullopt),
        shared_(paths_, teamID()),
        peers_(identities_),
        transport_(paths_.servicesFolder(), peers_),
        client_(MacIPC::IPCNames::bundlePrefixForSafariExtension(extensionID_),
                {transport_, timers_, [this] { return teamID(); },
                 [this](const MacIPC::IPCNames& names) {
                   const auto identity = own_.identity();
                   return MacIPC::NetServiceName::candidates(
                       names, executable_, identity ? identity->version : std::nullopt,
                       MacIPC::NetServiceName::systemSources(paths_));
                 }}),
        notifier_(platform::notify::NotifyFolder::system(paths_)),
        handler_(extensionID_,
                 {.shared = shared_,
                  .askPolicy = [this](double timeout, auto done) { ask(timeout, done); },
                  .notifier = notifier_,
                  .clock = clock_,
                  .work = work_,
                  .calendar = [] { return platform::Calendar::current(); }}) {}

  ~Handler() { stop(); }

  int serve(int input, int output) {
    const auto end = safari::RequestStream::serve(input, output, handler_);
    return end == safari::RequestStream::End::input ? 0 : 1;
  }

  void stop() {
    if (stopped_) return;
    stopped_ = true;
    transport_.stop();
    for (auto* queue : {&work_, &timers_}) {
      queue->stop();
      queue->join();
    }
    notifier_.stop();
  }

 private:
  std::optional<std::string> teamID() { return MacIPC::SelfSigning::teamID(own_); }

  void ask(double timeout, std::function<void(std::optional<platform::Bytes>)> done) {
    client_.call(
        timeout,
        [](MacIPC::MarvaneNetService& proxy, MacIPC::DataReply reply) {
          proxy.policyWithReply(std::move(reply));
        },
        std::move(done));
  }

  const platform::Paths paths_;
  platform::SystemClock clock_;
  platform::codesign::CodeIdentityReader identities_;
  platform::codesign::SealedOwnIdentity own_;
  const std::optional<fs::path> executable_;
  const std::optional<std::string> extensionID_;
  const MacIPC::SharedFolder shared_;
  platform::SerialQueue work_{"in.corvella.marvane.safari.work"};
  platform::SerialQueue timers_{"in.corvella.marvane.safari.timers"};
  platform::codesign::SealPeerVerifier peers_;
  platform::xpc::SocketTransport transport_;
  MacIPC::NetServiceClient client_;
  platform::notify::FolderNotifier notifier_;
  safari::SafariWebExtensionHandler handler_;
  bool stopped_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  platform::program::Program program(
      std::string(kProgram),
      {.signals = platform::program::Signals::ignoreBrokenPipe, .dumpable = false});
  Options options;
  program.root(options.root).option("--team-keys", "FILE", [&](const std::string& value) {
    options.teamKeys = platform::codesign::readTeamKeysFile(value);
  });
  return program.run(argc, argv, [&] {
    Handler handler(options);
    const int status = handler.serve(STDIN_FILENO, STDOUT_FILENO);
    handler.stop();
    return status;
  });
}
