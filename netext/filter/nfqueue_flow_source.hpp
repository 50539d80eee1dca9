#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "netext/filter/flow_owner.hpp"
#include "netext/filter/flow_source.hpp"
#include "netext/filter/flow_table.hpp"
#include "netext/filter/packet_queue.hpp"
#include "netext/filter/packet_view.hpp"
#include "netext/filter/queue_rules.hpp"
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
// from any thread. No lock is held while the filter is called. The flows themselves, their
// stages and bounds, are a FlowTable; this class carries out what the table says.
class NfqueueFlowSource final : public FlowSource {
 public:
  using Limits = FlowTable::Limits;
  // What was let through unjudged, and why.
  using Counts = FlowTable::Counts;
  // Opens the packet queue of this number, holding at most `length` packets; throws
  // std::system_error when it cannot.
  using QueueOpener =
      std::function<std::unique_ptr<PacketQueue>(std::uint16_t queue, std::uint32_t length)>;

  struct Options {
    KernelQueueSettings queue{};
    Limits limits{};
    // The tools the rules are installed with, in the order they are tried.
    std::vector<QueueRules::ToolPair> tools = QueueRules::defaultTools();
  };

  // The netfilter queue.
  static std::unique_ptr<PacketQueue> openKernelQueue(std::uint16_t queue, std::uint32_t length);

  // The runner, clock and logger's sink are borrowed; the logger is used with category "filter".
  NfqueueFlowSource(platform::tools::ToolRunner& runner, const platform::Clock& clock,
                    const platform::Logger& logger, Options options,
                    QueueOpener openQueue = openKernelQueue);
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
  void run();
  // Whether packet `index` of a batch is an opening's bare ACK that a later packet of the
  // batch makes needless (FlowTable::supersedes).
  bool superseded(const std::vector<PacketQueue::Packet>& packets, std::size_t index);
  void onPacket(const PacketQueue::Packet& packet);
  void newFlow(const PacketQueue::Packet& packet, const PacketView& view);
  void handOn(const FlowKey& key, std::optional<FlowTable::Handover> handover);
  // Sends the table's verdicts and marks; called with the lock held.
  void carryOut(const FlowTable::Actions& actions);
  void cut(const FlowKey& key);
  void closedConnections();
  wire::FlowID nextId();
  std::shared_ptr<FlowHandler> handler() const;
  double now() const { return clock_.continuousSeconds(); }

  platform::tools::ToolRunner& runner_;
  const platform::Clock& clock_;
  const platform::Logger logger_;
  const Options options_;
  const QueueOpener openQueue_;
  QueueRules rules_;
  platform::net::SocketDiagnostics diagnostics_;
  // The processes behind flows lately; only the reader thread asks.
  FlowOwners owners_{diagnostics_};

  std::unique_ptr<PacketQueue> queue_;
  std::unique_ptr<KernelCuts> cuts_;
  std::unique_ptr<ConntrackEvents> events_;
  platform::fs::OwnedFd wake_;
  std::atomic<bool> stopping_{false};
  // Started and not yet stopped; start and stop are called from one thread.
  bool started_ = false;
  std::thread reader_;

  mutable std::mutex mutex_;
  std::weak_ptr<FlowHandler> handler_;
  FlowTable table_;
  std::uint64_t sequence_ = 0;
  std::array<std::uint8_t, 8> idSalt_{};
};

}  // namespace netext::filter
