#pragma once

#include <sys/types.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "netext/wire/flow_id.hpp"
#include "netext/wire/ip_address.hpp"
#include "platform/core/bytes.hpp"

namespace netext::filter {

// The process behind a flow, as the flow source saw it when the flow began. The pid alone may
// name another process by the time the flow is judged; the start time pins the one process
// meant, since no two processes of one boot share both.
struct ProcessToken {
  pid_t pid = 0;
  // The effective user id of the process.
  uid_t uid = 0;
  // When the process started, in clock ticks since boot (field 22 of /proc/PID/stat).
  std::uint64_t startTime = 0;

  friend auto operator<=>(const ProcessToken&, const ProcessToken&) = default;
  friend bool operator==(const ProcessToken&, const ProcessToken&) = default;
};

// Where a socket flow goes: an address or a host name, and a port.
struct RemoteEndpoint {
  std::variant<wire::IPAddress, std::string> host;
  long port = 0;

  friend bool operator==(const RemoteEndpoint&, const RemoteEndpoint&) = default;
};

// One flow as its source hands it to the content filter. Everything but the identifier may be
// unknown; the filter judges with what there is.
struct FilterFlow {
  enum class Direction : std::uint8_t { outbound, inbound };

  static constexpr int tcpProtocol = 6;
  static constexpr int udpProtocol = 17;

  wire::FlowID id{};
  // False for a flow that is not a socket (such as a page load a browser reports): it carries
  // at most a URL host.
  bool isSocket = true;
  // The IP protocol number of a socket flow.
  int socketProtocol = tcpProtocol;
  Direction direction = Direction::outbound;
  // The app the flow belongs to.
  std::optional<ProcessToken> app{};
  // The process that opened the socket, when the source can tell it apart from the app (a
  // system service connecting on an app's behalf).
  std::optional<ProcessToken> process{};
  // The host of the URL the flow was opened for, when the source knows one.
  std::optional<std::string> urlHost{};
  // The remote host name the app asked to connect to, when the source knows it.
  std::optional<std::string> remoteHostname{};
  std::optional<RemoteEndpoint> remote{};

  friend bool operator==(const FilterFlow&, const FilterFlow&) = default;
};

// The answer to a new flow: let it through, drop it, read its first bytes, or hold it until a
// later resume. `report` asks the source for the flow's later reports (its closing among them).
struct NewFlowVerdict {
  enum class Kind : std::uint8_t { allow, drop, filterData, pause };

  Kind kind = Kind::allow;
  bool report = false;
  // For filterData: how many outbound bytes to hand over before the next verdict. Inbound
  // bytes are never asked for.
  std::size_t peekOutboundBytes = 0;

  static constexpr NewFlowVerdict allow() noexcept { return {Kind::allow}; }
  static constexpr NewFlowVerdict drop() noexcept { return {Kind::drop}; }
  static constexpr NewFlowVerdict pause() noexcept { return {Kind::pause}; }
  static constexpr NewFlowVerdict peek(std::size_t outboundBytes) noexcept {
    return {Kind::filterData, false, outboundBytes};
  }
  constexpr NewFlowVerdict reported() const noexcept {
    NewFlowVerdict out = *this;
    out.report = true;
    return out;
  }

  friend bool operator==(const NewFlowVerdict&, const NewFlowVerdict&) = default;
};

// The answer to bytes of a flow: let the rest through, drop the flow, hold it until a later
// resume, or pass `passBytes` and hand over the next `peekBytes` before asking again.
struct DataVerdict {
  enum class Kind : std::uint8_t { allow, drop, pause, passPeek };

  // Passing this many bytes means passing the flow for good.
  static constexpr std::uint64_t passAllBytes = std::uint64_t{1} << 40;

  Kind kind = Kind::allow;
  bool report = false;
  std::uint64_t passBytes = 0;
  std::size_t peekBytes = 0;

  static constexpr DataVerdict allow() noexcept { return {Kind::allow}; }
  static constexpr DataVerdict drop() noexcept { return {Kind::drop}; }
  static constexpr DataVerdict pause() noexcept { return {Kind::pause}; }
  static constexpr DataVerdict passPeek(std::uint64_t pass, std::size_t peek) noexcept {
    return {Kind::passPeek, false, pass, peek};
  }
  constexpr DataVerdict reported() const noexcept {
    DataVerdict out = *this;
    out.report = true;
    return out;
  }

  friend bool operator==(const DataVerdict&, const DataVerdict&) = default;
};

// A report the source sends about a flow whose verdict asked for reports.
struct FlowReport {
  enum class Event : std::uint8_t { newFlow = 1, dataDecision = 2, flowClosed = 3, statistics = 4 };

  Event event = Event::newFlow;
  std::optional<wire::FlowID> flow{};

  friend bool operator==(const FlowReport&, const FlowReport&) = default;
};

// What the filter asks of its source when it starts.
struct FilterSourceSettings {
  // What happens to a flow no rule of the source matches; the raw values are the source's.
  enum class Action : std::uint8_t { allow = 1, drop = 2, remediate = 3, filterData = 4 };

  // The filter sets no rules of the source's own: every flow is handed to it.
  Action defaultAction = Action::filterData;

  friend bool operator==(const FilterSourceSettings&, const FilterSourceSettings&) = default;
};

// Where the content filter's flows come from: the simulated source of the tests, or one that
// reads the machine's connections from the kernel. The filter calls these; each may be called
// from any thread.
class FlowSource {
 public:
  using Applied = std::function<void(std::optional<std::string> error)>;

  virtual ~FlowSource() = default;

  // Starts handing flows to the filter as the settings say; `done` gets the error, or none.
  virtual void applySettings(const FilterSourceSettings& settings, Applied done) = 0;
  // Ends the hold of a flow paused at its start, or in its data phase.
  virtual void resumeFlow(const wire::FlowID& flow, NewFlowVerdict verdict) = 0;
  virtual void resumeFlow(const wire::FlowID& flow, DataVerdict verdict) = 0;
  // Drops a flow already let through, in both directions; a closed flow is ignored.
  virtual void dropFlow(const wire::FlowID& flow) = 0;
};

// What a source hands its flows to: the content-filter provider. A source calls these from its
// own threads, possibly several at once.
class FlowHandler {
 public:
  using Started = std::function<void(std::optional<std::string> error)>;

  virtual ~FlowHandler() = default;

  virtual void startFilter(Started done) = 0;
  // `done` is called exactly once.
  virtual void stopFilter(long reason, std::function<void()> done) = 0;

  virtual NewFlowVerdict handleNewFlow(const FilterFlow& flow) = 0;
  // `offset` is where the bytes begin in the flow's outbound (or inbound) stream.
  virtual DataVerdict handleOutboundData(const FilterFlow& flow, std::size_t offset,
                                         platform::ByteView bytes) = 0;
  virtual DataVerdict handleOutboundDataComplete(const FilterFlow& flow) = 0;
  virtual DataVerdict handleInboundData(const FilterFlow& flow, std::size_t offset,
                                        platform::ByteView bytes) = 0;
  virtual DataVerdict handleInboundDataComplete(const FilterFlow& flow) = 0;
  virtual void handleReport(const FlowReport& report) = 0;
};

}  // namespace netext::filter
