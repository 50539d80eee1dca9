#pragma once

// A component that does its work on a queue of its own:
//
//   platform::SerialQueue queue("in.corvella.marvane.heartbeat");
//   queue.post([&] { sendHeartbeat(); });                       // runs soon, in order
//   auto timer = queue.scheduleRepeating(60, [&] { check(); });  // every minute, sleep counted
//   timer.cancel();
//   queue.stop();   // later posts are dropped
//   queue.join();   // the last task has run
//
// Components take a platform::Executor& rather than a SerialQueue, so that tests drive them
// with a ManualExecutor and virtual time.

#include <memory>
#include <string>

#include "platform/queue/executor.hpp"

namespace platform {

// A labelled serial queue with a thread of its own (label like
// "in.corvella.marvane.filter"). Its timers run on the continuous clock, so
// time the machine spends asleep counts towards them.
//
// stop() ends it: tasks already posted still run, pending timers are
// cancelled, and anything posted or scheduled later is dropped. join() waits
// for the thread to finish; the destructor does both.
class SerialQueue final : public Executor {
 public:
  explicit SerialQueue(std::string label);
  ~SerialQueue() override;
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  const std::string& label() const;

  void post(std::function<void()> task) override;
  TimerHandle schedule(double delaySeconds, std::function<void()> task) override;
  TimerHandle scheduleRepeating(double intervalSeconds, std::function<void()> task) override;
  bool isCurrent() const override;

  // Safe from any thread, the queue's own included, and more than once.
  void stop();
  // Waits until the queue is stopped and its last task has run. Throws
  // Failure(calledOnQueue) from the queue's own task.
  void join();

 protected:
  // Throws Failure(stopped) once the queue is stopped.
  void runSync(const std::function<void()>& task) override;

 private:
  struct Impl;
  TimerHandle startTimer(double delaySeconds, double intervalSeconds, std::function<void()> task);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
