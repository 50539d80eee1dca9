// How fast one host session runs: beats and greetings through the host (each one frame in, three
// fresh file reads and a beat file replaced atomically; a greeting also sends the state again), and
// the time from a policy change being announced to the push frame leaving the host (a whole host on
// pipes, notified through the notification folder as the guardian would). The second needs root, as
// the policy copy must be root's.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "lib/browsers/native_framing.hpp"
#include "lib/ipc/notifications.hpp"
#include "lib/ipc/root_owned_file.hpp"
#include "nmh/host.hpp"
#include "nmh/host_program.hpp"
#include "nmh/testing/memory_output.hpp"
#include "nmh/tests/host_fixture.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/notify/folder_notifier.hpp"
#include "platform/notify/testing/fake_notifier.hpp"

namespace {

namespace fs = std::filesystem;
using platform::Bytes;

Bytes frame(std::string_view json) {
  return MacBrowsers::NativeFraming::frame(platform::toBytes(json));
}

// A host on a scratch folder with a policy copy and a doors file, as a running system has.
class SessionBench {
 public:
  SessionBench() {
    fs::create_directories(files.beats);
    nmh::testing::writePolicy(files.policy, nmh::testing::samplePolicy(3));
    nmh::testing::writeText(files.doors, R"({"browsers":{"chrome":{"at":1,"open":true}}})");
  }

  nmh::testing::ScratchFolder scratch;
  const nmh::HostFiles files{.policy = scratch.path() / "guardian/policy.json",
                             .doors = scratch.path() / "shared/doors.json",
                             .sitesToday = scratch.path() / "shared/sites-today.json",
                             .beats = scratch.path() / "shared/beats",
                             .requests = scratch.path() / "shared/requests",
                             .usage = scratch.path() / "shared/usage"};
  nmh::testing::MemoryOutput output;
  platform::notify::FakeNotifier notifier;
  platform::ManualClock clock;
  nmh::Host host{{MacBrowsers::LockedBrowser::chrome, MacBrowsers::MarvaneExtension{}.chromeID},
                 {},
                 {.files = files,
                  .output = output,
                  .notifier = notifier,
                  .clock = clock,
                  .calendar = platform::Calendar::utc()}};
};

// Beats of one state: a frame in, three fresh reads and the beat file replaced; no frame out.
void BM_BeatsThroughOneSession(benchmark::State& state) {
  SessionBench bench;
  bench.host.received(frame(R"({"type":"hello","v":1,"profile":"work","state":"on"})"));
  const Bytes beat = frame(R"({"type":"beat","v":1,"state":"on","rules":"2025.1"})");
  for (auto _ : state) {
    bench.host.received(beat);
    bench.clock.advance(0.001);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BeatsThroughOneSession)->Unit(benchmark::kMicrosecond);

// Greetings again: a frame in, the whole state out once more (policy, lock, door) and the beat
// file.
void BM_HellosThroughOneSession(benchmark::State& state) {
  SessionBench bench;
  const Bytes hello = frame(R"({"type":"hello","v":1,"profile":"work","state":"on"})");
  for (auto _ : state) {
    bench.host.received(hello);
    bench.clock.advance(0.001);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_out"] =
      benchmark::Counter(static_cast<double>(bench.output.writes()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HellosThroughOneSession)->Unit(benchmark::kMicrosecond);

// A whole host on pipes in a thread of its own, under a temporary root.
class HostOnPipes {
 public:
  HostOnPipes() {
    ::chmod(scratch.path().c_str(), 0755);
    nmh::testing::writePolicy(policyFile(), nmh::testing::samplePolicy(1));
    if (::pipe(in_) != 0 || ::pipe(out_) != 0) throw std::runtime_error("pipe");
    thread_ = std::thread([this] {
      nmh::runHost(
          {.paths = paths,
           .arguments = {"chrome-extension://" + MacBrowsers::MarvaneExtension{}.chromeID + "/"},
           .input = in_[0],
           .output = out_[1]});
    });
    send(frame(R"({"type":"hello","v":1,"browser":"chrome"})"));
    for (int i = 0; i < 3; ++i) next();
  }
  ~HostOnPipes() {
    ::close(in_[1]);
    thread_.join();
    for (int fd : {in_[0], out_[0], out_[1]}) ::close(fd);
  }

  fs::path policyFile() const { return MacIPC::RootOwnedFile::policy(paths); }
  void send(const Bytes& bytes) {
    [[maybe_unused]] auto n = ::write(in_[1], bytes.data(), bytes.size());
  }

  // The next message's bytes; empty when none came within a second.
  Bytes next() {
    while (true) {
      auto messages = MacBrowsers::NativeFraming::unframe(buffer_);
      if (!messages.empty()) return messages.front();
      pollfd entry{.fd = out_[0], .events = POLLIN, .revents = 0};
      if (::poll(&entry, 1, 1000) <= 0) return {};
      std::uint8_t chunk[4096];
      const ssize_t n = ::read(out_[0], chunk, sizeof chunk);
      if (n <= 0) return {};
      buffer_.insert(buffer_.end(), chunk, chunk + n);
    }
  }

  nmh::testing::ScratchFolder scratch;
  const platform::Paths paths{scratch.path(),
                              platform::User{.uid = ::getuid(), .home = "/home/bench"}};

 private:
  int in_[2]{-1, -1};
  int out_[2]{-1, -1};
  Bytes buffer_;
  std::thread thread_;
};

void BM_PolicyChangeToPush(benchmark::State& state) {
  if (::geteuid() != 0) {
    state.SkipWithError("needs root: the policy copy must be root's");
    return;
  }
  HostOnPipes host;
  platform::notify::FolderNotifier notifier(platform::notify::NotifyFolder::system(host.paths));
  std::int64_t version = 1;
  for (auto _ : state) {
    nmh::testing::writePolicy(host.policyFile(), nmh::testing::samplePolicy(++version));
    const auto start = std::chrono::steady_clock::now();
    MacIPC::PolicyCopyChange::post(notifier);
    const Bytes push = host.next();
    const auto took = std::chrono::steady_clock::now() - start;
    if (push.empty()) {
      state.SkipWithError("no push came");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(took).count());
  }
  notifier.stop();
}
BENCHMARK(BM_PolicyChangeToPush)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
