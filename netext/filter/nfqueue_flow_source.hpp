#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "netext/filter/flow_source.hpp"
#include "netext/filter/kernel_queue.hpp"
#include "netext/filter/packet_view.hpp"
#include "netext/filter/queue_rules.hpp"
#include "netext/filter/stream_start.hpp"
#include "platform/clock/clock.hpp"
#include "platform/fs/owned_fd.hpp"
#include "platform/log/logger.hpp"
#include "platform/net/socket_owner.hpp"
#include "platform/tools/tool_runner.hpp"

namespace netext::filter {

class ConntrackEvents;
class KernelCuts;

// The machine's new connections, read from the kernel's netfilter queue and handed to the
// content filter.
//
//   NfqueueFlowSource source(runner, clock, logger, {});
//   source.attach(provider);                 // the provider was made with this source
//   if (auto error = source.start()) ...     // rules installed, queue bound, flows flow
//   ...
//   source.stop(0);                          // rules removed, the queue released
//
// How a connection goes (rules in QueueRules): every outbound TCP and UDP packet of another
// program's connection comes to the queue until the connection is decided. Its first packet (a
// TCP SYN, a first datagram) makes the new flow, with the process behind it found through the
// socket diagnostics (flowOwner). A verdict to let it through lets the packet go with the pass
// mark, which the rules save on the connection: its later packets no longer come here. A drop
// repeats the packet with the refuse mark, so the rules answer it with a reset (TCP) or a port
// unreachable (UDP) and the app learns at once. A verdict to read lets the handshake pass and
// holds the first data packets: their bytes are put in stream order (TCP sequence numbers)
// and handed on whole and once, until a data verdict decides. A pause holds the packets as
// they are until the filter resumes the flow.
//
// Bounded everywhere: flows being decided at once, packets and bytes held per flow, and time
// held. A flow over a bound is let through and counted (fail open: a filter that cannot keep
// up must not cut the machine off; an app's flow is not judged rather than broken).
//
// Flows let through with reports asked are remembered (at most `openFlows`) so that they can
// be cut: the connection's tracking entry is marked refused and a TCP socket is closed through
// the socket diagnostics. The kernel's end of a connection's tracking is its flow-closed report.
//
// One thread reads the queue and calls the filter; the filter's resumes and drops may come
// from any thread. No lock is held while the filter is called.
class NfqueueFlowSource final : public FlowSource {
 public:
  struct Limits {
    std::size_t flowsHeld = 1024;
    std::size_t packetsPerFlow = 64;
    std::size_t bytesPerFlow = 64 * 1024;
    // Longest a flow's packets are held (peeked or paused) before they are let through.
    double holdSeconds = 10;
    // Longest a flow being read waits for its first bytes (a server that speaks first).
    double idleSeconds = 30;
    std::size_t openFlows = 16384;
  };

  struct Options {
    KernelQueueSettings queue{};
    Limits limits{};
    // The tools the rules are installed with, in the order they are tried.
    std::vector<QueueRules::ToolPair> tools = QueueRules::defaultTools();
  };

  // What was let through unjudged, and why.
  struct Counts {
    std::uint64_t heldTooLong = 0;
    std::uint64_t overLimit = 0;
    std::uint64_t unreadable = 0;
    friend bool operator==(const Counts&, const Counts&) = default;
  };

  // The runner, clock and logger's sink are borrowed; the logger is used with category "filter".
  NfqueueFlowSource(platform::tools::ToolRunner& runner, const platform::Clock& clock,
                    const platform::Logger& logger, Options options);
  ~NfqueueFlowSource() override;
  NfqueueFlowSource(const NfqueueFlowSource&) = delete;
  NfqueueFlowSource& operator=(const NfqueueFlowSource&) = delete;

  // The filter the flows go to, held weakly.
  void attach(const std::shared_ptr<FlowHandler>& handler);
  // Starts the filter, which applies its settings here: the error, or none.
  std::optional<std::string> start();
  // Stops the filter (its completion is waited for) and removes every rule; once.
  void stop(long reason);

  Counts counts() const;
  // The tool whose rules are in place while running.
  std::optional<std::string> toolInUse() const;

  void applySettings(const FilterSourceSettings& settings, Applied done) override;
  void resumeFlow(const wire::FlowID& flow, NewFlowVerdict verdict) override;
  void resumeFlow(const wire::FlowID& flow, DataVerdict verdict) override;
  void dropFlow(const wire::FlowID& flow) override;

 private:
  enum class Stage : std::uint8_t { deciding, paused, reading };
  using Early = std::variant<NewFlowVerdict, DataVerdict>;

  struct Flow {
    FlowKey key;
    FilterFlow flow;
    Stage stage = Stage::deciding;
    // Paused or deciding in the data phase: a resume carries a data verdict.
    bool dataPhase = false;
    bool report = false;
    // The stream's first bytes, put in order for the filter.
    StreamStart stream;
    // Packets held, as their ids and marks, in the order they came.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> held;
    std::size_t heldBytes = 0;
    // When the stage began, and when the first packet now held arrived.
    double stageSince = 0;
    std::optional<double> heldSince;
    // A resume that came while the filter was still deciding.
    std::optional<Early> early;
  };

  // What the reader does with the flow after its lock is released.
  struct Next {
    FilterFlow flow;
    std::optional<std::pair<std::uint64_t, platform::Bytes>> deliver;
    bool complete = false;
    bool closed = false;
  };

  void run();
  void onPacket(const KernelQueue::Packet& packet);
  void newFlow(const KernelQueue::Packet& packet, const PacketView& view);
  Next onFlowPacket(Flow& flow, const KernelQueue::Packet& packet, const PacketView& view);
  void handOn(const FlowKey& key, Next next);
  void applyNew(Flow& flow, NewFlowVerdict verdict, std::unique_lock<std::mutex>& lock);
  void applyData(Flow& flow, DataVerdict verdict, std::unique_lock<std::mutex>& lock);
  void letThrough(Flow& flow);
  void refuse(Flow& flow);
  bool hold(Flow& flow, const KernelQueue::Packet& packet, std::size_t bytes);
  void forget(const FlowKey& key);
  void remember(const FlowKey& key, const wire::FlowID& id);
  void expire();
  void closedConnections();
  Flow* byId(const wire::FlowID& id);
  Flow* find(const FlowKey& key, const wire::FlowID& id);
  void applyEarly(Flow& flow, std::unique_lock<std::mutex>& lock);
  std::uint32_t marked(std::uint32_t mark, std::uint32_t value) const;
  wire::FlowID nextId();
  std::shared_ptr<FlowHandler> handler() const;
  double now() const { return clock_.continuousSeconds(); }

  platform::tools::ToolRunner& runner_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const Options options_;
  QueueRules rules_;
  platform::net::SocketDiagnostics diagnostics_;

  std::unique_ptr<KernelQueue> queue_;
  std::unique_ptr<KernelCuts> cuts_;
  std::unique_ptr<ConntrackEvents> events_;
  platform::fs::OwnedFd wake_;
  std::atomic<bool> stopping_{false};
  // Started and not yet stopped; start and stop are called from one thread.
  bool started_ = false;
  std::thread reader_;

  mutable std::mutex mutex_;
  std::weak_ptr<FlowHandler> handler_;
  std::map<FlowKey, Flow> flows_;
  std::map<wire::FlowID, FlowKey> keys_;
  // Flows let through with reports asked, oldest first.
  std::map<FlowKey, wire::FlowID> open_;
  std::deque<FlowKey> openOrder_;
  std::vector<pid_t> recentOwners_;
  std::uint64_t sequence_ = 0;
  std::array<std::uint8_t, 8> idSalt_{};
  Counts counts_;
};

}  // namespace netext::filter
