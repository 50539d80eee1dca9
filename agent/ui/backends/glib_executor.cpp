#include "agent/ui/backends/glib_executor.hpp"

#include <glib-unix.h>
#include <glib.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/clock/boot_clock.hpp"

namespace ui::backends {

namespace {

using platform::BootClock;

double bootNow() { return BootClock::seconds(BootClock::now()); }

GIOCondition conditionOf(FdEvents events) {
  unsigned c = G_IO_HUP | G_IO_ERR;
  if (any(events, FdEvents::readable)) c |= G_IO_IN | G_IO_PRI;
  if (any(events, FdEvents::writable)) c |= G_IO_OUT;
  return static_cast<GIOCondition>(c);
}

FdEvents eventsOf(GIOCondition c) {
  unsigned e = 0;
  if ((c & (G_IO_IN | G_IO_PRI)) != 0) e |= static_cast<unsigned>(FdEvents::readable);
  if ((c & G_IO_OUT) != 0) e |= static_cast<unsigned>(FdEvents::writable);
  if ((c & G_IO_HUP) != 0) e |= static_cast<unsigned>(FdEvents::hangup);
  if ((c & (G_IO_ERR | G_IO_NVAL)) != 0) e |= static_cast<unsigned>(FdEvents::error);
  return static_cast<FdEvents>(e);
}

// A watched descriptor: a GLib fd source with its callback, ended by cancel() from any
// thread. GLib keeps the callback alive through a dispatch that has begun.
struct FdWatch final : platform::TimerControl {
  struct Callback {
    std::function<void(FdEvents)> ready;
    int ownedFd = -1;  // closed with the callback (a signalfd the watch made)
    ~Callback() {
      if (ownedFd >= 0) ::close(ownedFd);
    }
  };

  explicit FdWatch(GSource* source) : source(source) {}
  ~FdWatch() override { g_source_unref(source); }
  void cancel() override { g_source_destroy(source); }

  static gboolean fire(gint, GIOCondition condition, gpointer data) {
    static_cast<Callback*>(data)->ready(eventsOf(condition));
    return G_SOURCE_CONTINUE;
  }

  GSource* const source;
};

}  // namespace

struct GlibExecutor::Impl : std::enable_shared_from_this<GlibExecutor::Impl> {
  // One timer of the loop, ordered among the others by its due time on the boot clock.
  struct Timer final : platform::TimerControl {
    Timer(std::weak_ptr<Impl> owner, std::function<void()> task, double interval)
        : owner(std::move(owner)), task(std::move(task)), interval(interval) {}
    void cancel() override {
      if (auto impl = owner.lock()) impl->cancel(*this);
    }

    std::weak_ptr<Impl> owner;
    std::function<void()> task;  // run and released on the loop only, or with the executor
    const double interval;       // 0 for a timer that runs once
    // Guarded by the executor's mutex.
    bool cancelled = false;
    bool queued = false;
    std::pair<double, std::uint64_t> key{};  // due time, then the order of scheduling
  };

  // The GSource that carries posted tasks (its ready time) and timers (a timerfd).
  struct Source {
    GSource base;
    Impl* impl;
  };

  explicit Impl(GMainContext* given)
      : context(g_main_context_ref(given != nullptr ? given : g_main_context_default())) {
    timerFd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd < 0) throw std::system_error(errno, std::generic_category(), "timerfd_create");
    static GSourceFuncs funcs = {nullptr, nullptr, &Impl::dispatch, nullptr, nullptr, nullptr};
    source = g_source_new(&funcs, sizeof(Source));
    reinterpret_cast<Source*>(source)->impl = this;
    g_source_set_name(source, "marvane-executor");
    timerTag = g_source_add_unix_fd(source, timerFd, G_IO_IN);
    g_source_attach(source, context);
  }

  ~Impl() {
    g_source_destroy(source);
    g_source_unref(source);
    ::close(timerFd);
    g_main_context_unref(context);
  }

  static gboolean dispatch(GSource* s, GSourceFunc, gpointer) {
    reinterpret_cast<Source*>(s)->impl->runReady();
    return G_SOURCE_CONTINUE;
  }

  void wake() { g_source_set_ready_time(source, 0); }

  // Points the timerfd at the earliest timer, or disarms it. Called under the mutex.
  void rearm() {
    itimerspec spec{};
    if (!timers.empty()) {
      const double due = std::max(timers.begin()->first.first, 1e-9);
      const auto ns = static_cast<std::int64_t>(std::ceil(due * 1e9));
      spec.it_value.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
      spec.it_value.tv_nsec = static_cast<long>(ns % 1'000'000'000);
    }
    ::timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
  }

  void enqueue(const std::shared_ptr<Timer>& t, double due) {
    t->key = {due, nextSequence++};
    t->queued = true;
    timers.emplace(t->key, t);
  }

  void cancel(Timer& t) {
    std::lock_guard lock(mutex);
    t.cancelled = true;
    if (!t.queued) return;  // running now, or done: the loop releases it
    auto it = timers.find(t.key);
    released.push_back(std::move(it->second));
    timers.erase(it);
    t.queued = false;
    rearm();
    wake();
  }

  // The tasks posted so far, then every timer that is due, in due order.
  void runReady() {
    if ((g_source_query_unix_fd(source, timerTag) & G_IO_IN) != 0) {
      std::uint64_t expirations = 0;
      while (::read(timerFd, &expirations, sizeof expirations) > 0) {
      }
    }
    std::deque<std::function<void()>> batch;
    std::vector<std::shared_ptr<Timer>> done;
    {
      std::lock_guard lock(mutex);
      g_source_set_ready_time(source, -1);
      batch.swap(tasks);
      done.swap(released);
    }
    releaseTasks(done);
    for (auto& task : batch) {
      task();
      task = nullptr;  // its captures go before the next task runs
    }
    for (;;) {
      std::shared_ptr<Timer> timer;
      {
        std::lock_guard lock(mutex);
        if (timers.empty() || timers.begin()->first.first > bootNow()) break;
        timer = std::move(timers.begin()->second);
        timers.erase(timers.begin());
        timer->queued = false;
      }
      timer->task();
      std::lock_guard lock(mutex);
      if (timer->interval > 0 && !timer->cancelled && !stopped) {
        enqueue(timer, nextDue(timer->key.first, timer->interval, bootNow()));
      } else {
        released.push_back(std::move(timer));
        wake();
      }
    }
    std::lock_guard lock(mutex);
    rearm();
  }

  // Drops the tasks of timers that will not run again, outside every lock: their
  // captures may cancel timers of their own.
  static void releaseTasks(std::vector<std::shared_ptr<Timer>>& done) {
    for (auto& t : done) std::function<void()>().swap(t->task);
    done.clear();
  }

  // Watches `fd` on the loop; `ownedFd` (or -1) is closed when the watch ends.
  platform::TimerHandle watch(int fd, FdEvents events, std::function<void(FdEvents)> ready,
                              int ownedFd) {
    auto* callback = new FdWatch::Callback{std::move(ready), ownedFd};
    GSource* watched = g_unix_fd_source_new(fd, conditionOf(events));
    g_source_set_callback(watched, G_SOURCE_FUNC(&FdWatch::fire), callback,
                          [](gpointer data) { delete static_cast<FdWatch::Callback*>(data); });
    auto control = std::make_shared<FdWatch>(watched);
    std::lock_guard lock(mutex);
    if (stopped) return {};  // the control's end finalises the unattached source
    g_source_attach(watched, context);
    std::erase_if(watches, [](const auto& w) { return g_source_is_destroyed(w->source) != 0; });
    watches.push_back(control);
    return platform::TimerHandle(control);
  }

  GMainContext* context;
  GSource* source = nullptr;
  int timerFd = -1;
  gpointer timerTag = nullptr;

  std::mutex mutex;  // guards what follows
  std::condition_variable ended;
  std::deque<std::function<void()>> tasks;
  std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Timer>> timers;
  std::vector<std::shared_ptr<Timer>> released;
  std::vector<std::shared_ptr<FdWatch>> watches;
  std::uint64_t nextSequence = 0;
  bool stopped = false;
  bool running = false;
  std::atomic<int> stopSignal = 0;
};

GlibExecutor::GlibExecutor(GMainContext* context) : impl_(std::make_shared<Impl>(context)) {}

GlibExecutor::~GlibExecutor() {
  stop();
  // An executor destroyed by its own task cannot wait for that task: join throws, and out
  // of a destructor that ends the process, as the error deserves.
  join();
  std::vector<std::shared_ptr<Impl::Timer>> done;
  {
    std::lock_guard lock(impl_->mutex);
    done.swap(impl_->released);
  }
  Impl::releaseTasks(done);
}

void GlibExecutor::post(std::function<void()> task) {
  std::lock_guard lock(impl_->mutex);
  if (impl_->stopped) return;
  impl_->tasks.push_back(std::move(task));
  impl_->wake();
}

platform::TimerHandle GlibExecutor::schedule(double delaySeconds, std::function<void()> task) {
  return startTimer(validDelay(delaySeconds), 0, std::move(task));
}

platform::TimerHandle GlibExecutor::scheduleRepeating(double intervalSeconds,
                                                      std::function<void()> task) {
  const double interval = validInterval(intervalSeconds);
  return startTimer(interval, interval, std::move(task));
}

platform::TimerHandle GlibExecutor::startTimer(double delaySeconds, double intervalSeconds,
                                               std::function<void()> task) {
  auto timer = std::make_shared<Impl::Timer>(impl_, std::move(task), intervalSeconds);
  std::lock_guard lock(impl_->mutex);
  if (impl_->stopped) return {};
  impl_->enqueue(timer, bootNow() + delaySeconds);
  impl_->rearm();
  return platform::TimerHandle(timer);
}

bool GlibExecutor::isCurrent() const { return g_main_context_is_owner(impl_->context) != 0; }

platform::TimerHandle GlibExecutor::watch(int fd, FdEvents events,
                                          std::function<void(FdEvents)> ready) {
  return impl_->watch(fd, events, std::move(ready), -1);
}

platform::TimerHandle GlibExecutor::onSignals(const sigset_t& signals,
                                              std::function<void(int)> received) {
  const int fd = ::signalfd(-1, &signals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "signalfd");
  return impl_->watch(
      fd, FdEvents::readable,
      [fd, received = std::move(received)](FdEvents) {
        signalfd_siginfo info{};
        while (::read(fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
          received(static_cast<int>(info.ssi_signo));
      },
      fd);
}

// The watch ends with the stop it makes, so it never outlives the executor.
void GlibExecutor::stopOn(const platform::StopSignals& signals) {
  onSignals(signals.signals(), [this](int signal) {
    impl_->stopSignal = signal;
    stop();
  });
}

int GlibExecutor::stopSignal() const { return impl_->stopSignal; }

void GlibExecutor::run() {
  if (isCurrent()) throw Failure(Failure::Kind::calledOnQueue, "run called from the loop");
  if (g_main_context_acquire(impl_->context) == 0)
    throw std::logic_error("another thread iterates the executor's context");
  {
    std::lock_guard lock(impl_->mutex);
    impl_->running = true;
  }
  for (;;) {
    {
      std::lock_guard lock(impl_->mutex);
      if (impl_->stopped && impl_->tasks.empty()) break;
    }
    g_main_context_iteration(impl_->context, TRUE);
  }
  g_main_context_release(impl_->context);
  std::lock_guard lock(impl_->mutex);
  impl_->running = false;
  impl_->ended.notify_all();
}

void GlibExecutor::stop() {
  std::vector<std::shared_ptr<FdWatch>> watches;
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopped) return;
    impl_->stopped = true;
    for (auto& [key, timer] : impl_->timers) {
      timer->cancelled = true;
      timer->queued = false;
      impl_->released.push_back(std::move(timer));
    }
    impl_->timers.clear();
    impl_->rearm();
    watches.swap(impl_->watches);
    // The loop wakes to run what was accepted, then run() sees the stop and returns.
    impl_->wake();
  }
  for (const auto& w : watches) w->cancel();
  g_main_context_wakeup(impl_->context);
}

void GlibExecutor::join() {
  if (isCurrent()) throw Failure(Failure::Kind::calledOnQueue, "join called from the loop");
  std::unique_lock lock(impl_->mutex);
  impl_->ended.wait(lock, [&] { return impl_->stopped && !impl_->running; });
}

void GlibExecutor::runSync(const std::function<void()>& task) {
  if (isCurrent()) throw Failure(Failure::Kind::calledOnQueue, "sync called from the loop");
  // Shared, so that a task dropped without running breaks its promise and wakes the caller.
  auto job = std::make_shared<std::packaged_task<void()>>([&task] { task(); });
  auto finished = job->get_future();
  {
    std::lock_guard lock(impl_->mutex);
    if (impl_->stopped) throw Failure(Failure::Kind::stopped, "sync on a stopped loop");
    impl_->tasks.push_back([job] { (*job)(); });
    impl_->wake();
  }
  finished.get();
}

}  // namespace ui::backends
