#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "netext/filter/flow_source.hpp"

namespace netext::filter {

// A flow source driven by hand: a test (or a benchmark) opens flows, sends their bytes and
// closes them, and reads back what the filter asked of the source later (resumes, drops). Every
// call runs on the caller's thread. Thread-safe.
class SimulatedFlowSource final : public FlowSource {
 public:
  struct Resumed {
    wire::FlowID flow;
    std::variant<NewFlowVerdict, DataVerdict> verdict;
    friend bool operator==(const Resumed&, const Resumed&) = default;
  };

  // The filter the flows go to, held weakly: a filter that is gone gets nothing more, and the
  // calls below then throw std::logic_error.
  void attach(const std::shared_ptr<FlowHandler>& handler);

  // The next start fails with this error.
  void failSettings(std::string error);

  // Starts the filter; the error its start completion gave, or none.
  std::optional<std::string> start();
  void stop(long reason, std::function<void()> done);

  NewFlowVerdict open(const FilterFlow& flow);
  DataVerdict send(const FilterFlow& flow, std::size_t offset, platform::ByteView bytes);
  DataVerdict sendComplete(const FilterFlow& flow);
  DataVerdict receive(const FilterFlow& flow, std::size_t offset, platform::ByteView bytes);
  DataVerdict receiveComplete(const FilterFlow& flow);
  void report(const FlowReport& report);
  // The flow closed: its flow-closed report.
  void close(const wire::FlowID& flow);

  std::optional<FilterSourceSettings> settings() const;
  std::vector<Resumed> resumed() const;
  std::vector<wire::FlowID> dropped() const;

  void applySettings(const FilterSourceSettings& settings, Applied done) override;
  void resumeFlow(const wire::FlowID& flow, NewFlowVerdict verdict) override;
  void resumeFlow(const wire::FlowID& flow, DataVerdict verdict) override;
  void dropFlow(const wire::FlowID& flow) override;

 private:
  std::shared_ptr<FlowHandler> handler() const;

  mutable std::mutex mutex_;
  std::weak_ptr<FlowHandler> handler_;
  std::optional<std::string> failure_;
  std::optional<FilterSourceSettings> settings_;
  std::vector<Resumed> resumed_;
  std::vector<wire::FlowID> dropped_;
};

}  // namespace netext::filter
