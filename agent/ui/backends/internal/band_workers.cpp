/*
 * Shares numbered bands of work between the calling thread and helpers that sleep between runs. A
 * run is published under the mutex, then caller and helpers claim bands from one counter until
 * none is left, and the caller waits for the rest to finish. The run's state exists once per
 * object, so runs must not overlap.
 */
#include "agent/ui/backends/internal/band_workers.hpp"

#include <sched.h>

#include <algorithm>
#include <utility>

namespace ui::backends::internal {

BandWorkers::BandWorkers(int helpers) : helpers_(std::clamp(helpers, 0, 64)) {}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
}

int BandWorkers::helpersForMachine() {
  // The cores this process may run on (fewer than the machine's under a CPU set).
  cpu_set_t set;
  CPU_ZERO(&set);
  const int allowed = sched_getaffinity(0, sizeof set, &set) == 0
                          ? CPU_COUNT(&set)
                          : static_cast<int>(std::thread::hardware_concurrency());
  // 8 cores give 3 helpers and 1 core gives 0; an unknown count, reported as 0, becomes -1 and is
  // raised to 0.
  return std::clamp(allowed - 1, 0, 3);
}

void BandWorkers::start() {
  threads_.reserve(static_cast<std::size_t>(helpers_));
  for (int i = 0; i < helpers_; ++i) threads_.emplace_back([this] { serve(); });
}

void BandWorkers::run(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  if (count == 1 || helpers_ == 0) {
    for (int band = 0; band < count; ++band) work(band);
    return;
  }
  if (threads_.empty()) start();
  {
    std::lock_guard lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    failure_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  drawBands();
  std::unique_lock lock(mutex_);
  // Waits on bands finished, not claimed: a helper may still be calling through `work_`, which
  // points at the caller's function.
  done_.wait(lock, [&] { return finished_ == count_; });
  work_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

bool BandWorkers::drawBands() {
  std::unique_lock lock(mutex_);
  bool last = false;
  while (work_ && next_ < count_) {
    const int band = next_++;
    const auto* work = work_;
    lock.unlock();
    std::exception_ptr failed;
    try {
      (*work)(band);
    } catch (...) {
      failed = std::current_exception();  // handed to the caller once every band is done
    }
    lock.lock();
    if (failed && !failure_) failure_ = failed;
    last = ++finished_ == count_;
  }
  return last;
}

void BandWorkers::serve() {
  std::uint64_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      // Comparing generations lets a helper that was still starting or busy at the notify find the
      // new run anyway.
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    if (drawBands()) done_.notify_one();
  }
}

}  // namespace ui::backends::internal
