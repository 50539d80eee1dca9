/*
 * Turns each cancellation of a kernel timer into a handler post on the caller's queue. start()
 * opens the timer and an eventfd and hands both to one thread, which blocks in poll() until either
 * is ready. stop() writes to the eventfd, joins the thread and then closes both.
 */
#include "netext/service/time_keeper_clock_set.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace netext::service {

namespace {

// Arms the timer at the far end of real time, to be cancelled when the clock is set.
bool arm(int timer) {
  itimerspec spec{};
  // 2^40 seconds after 1970 is some 34,800 years away, so in practice only a cancellation makes
  // the timer readable.
  spec.it_value.tv_sec = static_cast<time_t>(1) << 40;
  return timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}

}  // namespace

TimerfdClockSetNotices::~TimerfdClockSetNotices() { stop(); }

bool TimerfdClockSetNotices::start(platform::Executor& queue, Handler handler) {
  stop();
  const int timer = timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
  if (timer < 0) return false;
  const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0 || !arm(timer)) {
    ::close(timer);
    if (wake >= 0) ::close(wake);
    return false;
  }
  std::lock_guard lock(mutex_);
  timer_ = timer;
  wake_ = wake;
  thread_ = std::thread([this, timer, wake, q = &queue, h = std::move(handler)]() mutable {
    run(timer, wake, q, std::move(h));
  });
  return true;
}

void TimerfdClockSetNotices::stop() {
  std::thread thread;
  int timer = -1;
  int wake = -1;
  {
    std::lock_guard lock(mutex_);
    thread = std::move(thread_);
    timer = std::exchange(timer_, -1);
    wake = std::exchange(wake_, -1);
  }
  if (wake >= 0) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake, &one, sizeof one);
  }
  // The join must come before the closes, or the thread could poll a descriptor number already
  // reused for something else.
  if (thread.joinable()) thread.join();
  if (timer >= 0) ::close(timer);
  if (wake >= 0) ::close(wake);
}

void TimerfdClockSetNotices::run(int timer, int wake, platform::Executor* queue, Handler handler) {
  for (;;) {
    pollfd fds[2] = {{timer, POLLIN, 0}, {wake, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    std::uint64_t expirations = 0;
    // A set clock makes the read fail with ECANCELED; the timer is then armed again to catch the
    // next setting.
    if (::read(timer, &expirations, sizeof expirations) < 0 && errno == ECANCELED) {
      queue->post(handler);
      if (!arm(timer)) return;
    }
  }
}

}  // namespace netext::service
