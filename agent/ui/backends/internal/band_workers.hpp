#pragma once

// Threads that draw bands of a frame beside the renderer's own: a run of stamps and shapes on
// one layer is cut into bands of rows, and each band is drawn whole by one thread, every item
// of the run in its order, so a pixel ends as it would drawn by one thread alone.
//
//   BandWorkers workers(3);            // no thread starts until a run asks for one
//   workers.run(4, [&](int band) { drawBand(band); });
//
// The threads start at the first run of more than one band and are stopped and joined with
// the workers.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ui::backends::internal {

class BandWorkers {
 public:
  // `helpers`: threads beside the caller's (0: the caller draws every band).
  explicit BandWorkers(int helpers);
  ~BandWorkers();
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  // How many threads can draw at once, the caller's among them.
  int threads() const { return helpers_ + 1; }

  // Calls `work(band)` once for every band in [0, count), on the caller's thread and the
  // helpers', and returns when every call has returned; then throws what the first call to
  // throw threw, if one did.
  void run(int count, const std::function<void(int)>& work);

  // Helper threads for the cores the process may run on: one a core beside the caller's, at
  // most three.
  static int helpersForMachine();

 private:
  void start();
  void serve();
  // Takes bands from the shared count until none is left; true when it drew the last.
  bool drawBands();

  int helpers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* work_ = nullptr;
  std::uint64_t generation_ = 0;  // counts the runs handed out
  int count_ = 0, next_ = 0, finished_ = 0;
  std::exception_ptr failure_;  // the run's first
  bool stopping_ = false;
};

}  // namespace ui::backends::internal
