/*
 * Stands between a test and a content filter, passing calls in both directions. Calls such as
 * open, send and report look up the attached filter and hand its verdict straight back, while
 * applySettings, resumeFlow and dropFlow come from the filter and are recorded for the test to
 * read. One mutex guards the shared state, and it is never held while the filter or a completion
 * runs, since either may call back in here. A filter must be attached before flows are driven.
 */
#include "netext/filter/testing/simulated_flow_source.hpp"

#include <stdexcept>
#include <utility>

namespace netext::filter {

using wire::FlowID;

void SimulatedFlowSource::attach(const std::shared_ptr<FlowHandler>& handler) {
  const std::lock_guard guard(mutex_);
  handler_ = handler;
}

void SimulatedFlowSource::failSettings(std::string error) {
  const std::lock_guard guard(mutex_);
  failure_ = std::move(error);
}

std::shared_ptr<FlowHandler> SimulatedFlowSource::handler() const {
  std::shared_ptr<FlowHandler> handler;
  {
    // The weak pointer is promoted under the lock, and the lock ends before the caller uses the
    // result. During start the filter calls applySettings, which takes this same non-recursive
    // mutex.
    const std::lock_guard guard(mutex_);
    handler = handler_.lock();
  }
  if (!handler) throw std::logic_error("no content filter is attached to the flow source");
  return handler;
}

std::optional<std::string> SimulatedFlowSource::start() {
  std::optional<std::string> result;
  bool completed = false;
  // The callback writes to locals of this frame by reference, so it must not run after start
  // returns.
  handler()->startFilter([&](std::optional<std::string> error) {
    result = std::move(error);
    completed = true;
  });
  // This source applies settings at once, so the filter has answered by now.
  if (!completed) throw std::logic_error("the content filter did not complete its start");
  return result;
}

void SimulatedFlowSource::stop(long reason, std::function<void()> done) {
  handler()->stopFilter(reason, std::move(done));
}

NewFlowVerdict SimulatedFlowSource::open(const FilterFlow& flow) {
  return handler()->handleNewFlow(flow);
}

DataVerdict SimulatedFlowSource::send(const FilterFlow& flow, std::size_t offset,
                                      platform::ByteView bytes) {
  return handler()->handleOutboundData(flow, offset, bytes);
}

DataVerdict SimulatedFlowSource::sendComplete(const FilterFlow& flow) {
  return handler()->handleOutboundDataComplete(flow);
}

DataVerdict SimulatedFlowSource::receive(const FilterFlow& flow, std::size_t offset,
                                         platform::ByteView bytes) {
  return handler()->handleInboundData(flow, offset, bytes);
}

DataVerdict SimulatedFlowSource::receiveComplete(const FilterFlow& flow) {
  return handler()->handleInboundDataComplete(flow);
}

void SimulatedFlowSource::report(const FlowReport& report) { handler()->handleReport(report); }

void SimulatedFlowSource::close(const FlowID& flow) {
  report(FlowReport{FlowReport::Event::flowClosed, flow});
}

std::optional<FilterSourceSettings> SimulatedFlowSource::settings() const {
  const std::lock_guard guard(mutex_);
  return settings_;
}

std::vector<SimulatedFlowSource::Resumed> SimulatedFlowSource::resumed() const {
  const std::lock_guard guard(mutex_);
  return resumed_;
}

std::vector<FlowID> SimulatedFlowSource::dropped() const {
  const std::lock_guard guard(mutex_);
  return dropped_;
}

void SimulatedFlowSource::applySettings(const FilterSourceSettings& settings, Applied done) {
  std::optional<std::string> error;
  {
    const std::lock_guard guard(mutex_);
    // Taking the failure out clears it, so one failSettings call spoils one start and the next
    // succeeds. A failed attempt leaves the settings applied earlier in place.
    error = std::exchange(failure_, std::nullopt);
    if (!error) settings_ = settings;
  }
  // Called after the lock is released, so the completion may read settings() or start again
  // without deadlock.
  done(std::move(error));
}

void SimulatedFlowSource::resumeFlow(const FlowID& flow, NewFlowVerdict verdict) {
  const std::lock_guard guard(mutex_);
  resumed_.push_back(Resumed{flow, verdict});
}

void SimulatedFlowSource::resumeFlow(const FlowID& flow, DataVerdict verdict) {
  const std::lock_guard guard(mutex_);
  resumed_.push_back(Resumed{flow, verdict});
}

void SimulatedFlowSource::dropFlow(const FlowID& flow) {
  const std::lock_guard guard(mutex_);
  dropped_.push_back(flow);
}

}  // namespace netext::filter
