#pragma once

// Another program's clipboard, as a person's copy leaves it: an X client of the test's own, on
// a connection and a thread of its own, that takes the display's CLIPBOARD selection and hands
// its text as UTF-8 to whoever asks, until it is destroyed. The window host's paste then reads
// from a real owner across the server, as it does on a desktop.
//
//   ClipboardOwner owner(server->display());
//   owner.offer("K7Q2");          // owns the clipboard from here
//   person.chord(XK_Control_L, XK_v);

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "agent/ui/backends/tests/private_x_server.hpp"

namespace MarvaneChallengeCards::testing {

class ClipboardOwner {
 public:
  explicit ClipboardOwner(const std::string& display) : d_(XOpenDisplay(display.c_str())) {
    if (!d_) return;
    window_ = XCreateSimpleWindow(d_, DefaultRootWindow(d_), 0, 0, 1, 1, 0, 0, 0);
    clipboard_ = XInternAtom(d_, "CLIPBOARD", False);
    utf8_ = XInternAtom(d_, "UTF8_STRING", False);
    targets_ = XInternAtom(d_, "TARGETS", False);
  }
  ~ClipboardOwner() {
    stop_ = true;
    if (serving_.joinable()) serving_.join();
    if (!d_) return;
    XDestroyWindow(d_, window_);
    XCloseDisplay(d_);
  }
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  bool ready() const { return d_ != nullptr; }

  // Takes the selection (once) and answers later requests with `text`.
  void offer(std::string text) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      text_ = std::move(text);
    }
    if (!d_ || serving_.joinable()) return;
    XSetSelectionOwner(d_, clipboard_, window_, CurrentTime);
    XSync(d_, False);
    owned_ = XGetSelectionOwner(d_, clipboard_) == window_;
    serving_ = std::thread([this] { serve(); });
  }
  bool owns() const { return owned_; }
  // How many times the text was handed over.
  int served() const { return served_; }

 private:
  void serve() {
    while (!stop_) {
      while (XPending(d_) > 0) {
        XEvent e;
        XNextEvent(d_, &e);
        if (e.type == SelectionRequest) answer(e.xselectionrequest);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void answer(const XSelectionRequestEvent& r) {
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = r.display;
    reply.requestor = r.requestor;
    reply.selection = r.selection;
    reply.target = r.target;
    reply.time = r.time;
    reply.property = 0;  // refused, unless a form below is offered
    const Atom property = r.property != 0 ? r.property : r.target;
    if (r.target == targets_) {
      const Atom offered[] = {targets_, utf8_};
      XChangeProperty(d_, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(offered), 2);
      reply.property = property;
    } else if (r.target == utf8_) {
      const std::lock_guard<std::mutex> lock(mutex_);
      XChangeProperty(d_, r.requestor, property, utf8_, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text_.data()),
                      static_cast<int>(text_.size()));
      reply.property = property;
      ++served_;
    }
    XSendEvent(d_, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(d_);
  }

  Display* d_;
  Window window_ = 0;
  Atom clipboard_ = 0, utf8_ = 0, targets_ = 0;
  std::mutex mutex_;
  std::string text_;
  bool owned_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread serving_;
};

}  // namespace MarvaneChallengeCards::testing
