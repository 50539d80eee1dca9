// The agent's main loop with real windows: a view's task hands work to a service's queue,
// the service posts the answer back to the loop, a task sleeps on the motion clock, and the
// window shows both, all while GTK runs on the same GLib context.

#include <memory>
#include <string>

#include "agent/ui/backends/glib_executor.hpp"
#include "agent/ui/backends/tests/gtk_host_fixture.hpp"
#include "agent/ui/lifecycle.hpp"
#include "platform/queue/serial_queue.hpp"

namespace ui::backends::xtest {
namespace {

class MainLoop : public GtkHostTest {};

// Asks a worker for an answer and shows it once it is back on the interface thread; wakes
// after a short sleep too.
struct Asking {
  platform::Executor* loop;
  platform::Executor* worker;
  std::shared_ptr<std::string> shown;
  View body(Context& ctx) const {
    static constexpr ui::StateKey<int> kAnswer{"answer"};
    auto answer = ctx.state(kAnswer, 0);
    static constexpr ui::StateKey<bool> kSlept{"slept"};
    auto slept = ctx.state(kSlept, false);
    *shown = "answer " + std::to_string(answer.get()) + (slept.get() ? ", slept" : "");
    auto* l = loop;
    auto* w = worker;
    return Text(*shown).modifier(task([l, w, answer, slept](TaskToken t) {
      w->post([l, back = t.guard([answer] { answer.set(42); })] { l->post(back); });
      t.sleep(0.2, [slept] { slept.set(true); });
    }));
  }
};

TEST_F(MainLoop, ViewsTasksAndServicesMeetOnTheLoop) {
  GlibExecutor loop;
  platform::SerialQueue worker("test.worker");
  auto shown = std::make_shared<std::string>();
  const WindowId id =
      windows_->open(Asking{&loop, &worker, shown}, {.title = "Main loop", .size = {240, 80}});
  bool ranOnLoop = true;
  const auto check = loop.scheduleRepeating(0.02, [&] {
    ranOnLoop = ranOnLoop && loop.isCurrent();
    if (*shown == "answer 42, slept") loop.stop();
  });
  const auto bound = loop.schedule(10, [&] { loop.stop(); });  // a hang still ends
  loop.run();
  EXPECT_EQ(*shown, "answer 42, slept");
  EXPECT_TRUE(ranOnLoop);
  EXPECT_TRUE(windows_->isOpen(id));
  EXPECT_GT(windows_->framesDrawn(), 0u);
}

}  // namespace
}  // namespace ui::backends::xtest
