// Notices against a private session bus with a notification server of the test's own on it: the
// server records every Notify call, numbers notices as a desktop server does (a replacement keeps
// its number) and sends ActionInvoked and NotificationClosed when the test plays the user.

#include "platform/notices/desktop_notice_center.hpp"

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/queue/testing/manual_executor.hpp"
#include "platform/testing/bus_service.hpp"
#include "platform/testing/private_bus.hpp"

namespace platform::notices {
namespace {

using fixtures::eventually;
using fixtures::PrivateBus;
using Strings = std::vector<std::string>;

// Takes calls through static functions in the vtable, which get this object back as their user
// data. notify() writes the list that notices() copies out, both under mutex_; the signals are
// sent only when the test asks for them.
class StandInNotificationServer {
 public:
  // One Notify call as it was received. An urgency of -1 means no urgency hint was read, so an
  // expected 0 or 1 cannot be met by the default.
  struct Notice {
    std::uint32_t replaces = 0;
    std::string app, summary, body;
    Strings actions;
    int urgency = -1;
    bool suppressSound = false;
    std::string desktopEntry;
    std::uint32_t id = 0;
  };

  explicit StandInNotificationServer(const std::string& address)
      : service_(address, kName, {{kPath, kName, kTable, this}}) {}

  bool started() const { return service_.started(); }
  std::vector<Notice> notices() {
    std::lock_guard guard(mutex_);
    return notices_;
  }
  // The number is not checked against the recorded notices, which lets a test send an answer for a
  // notice that was never shown.
  void invoke(std::uint32_t id, const char* action) {
    service_.withBus([&](sd_bus* bus) {
      sd_bus_emit_signal(bus, kPath, kName, "ActionInvoked", "us", id, action);
    });
  }
  // The reason is the number used on the bus; the tests send 2 and expect CloseReason::dismissed.
  void close(std::uint32_t id, std::uint32_t reason) {
    service_.withBus([&](sd_bus* bus) {
      sd_bus_emit_signal(bus, kPath, kName, "NotificationClosed", "uu", id, reason);
    });
  }

 private:
  static constexpr const char* kName = "org.freedesktop.Notifications";
  static constexpr const char* kPath = "/org/freedesktop/Notifications";

  // The arguments are read in the order of the signature, since reading a message only moves
  // forward: five plain values, the actions, then the hints. The last integer is left unread. A
  // negative result makes sd-bus reply with an error.
  static int notify(sd_bus_message* call, void* self, sd_bus_error*) {
    auto& server = *static_cast<StandInNotificationServer*>(self);
    Notice notice;
    const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    char** actions = nullptr;
    if (sd_bus_message_read(call, "susss", &app, &notice.replaces, &icon, &summary, &body) < 0 ||
        sd_bus_message_read_strv(call, &actions) < 0) {
      return -EINVAL;
    }
    // The strings read with "s" belong to the message, so they are copied into the notice that
    // outlives it.
    notice.app = app;
    notice.summary = summary;
    notice.body = body;
    // Unlike the plain strings, the list from sd_bus_message_read_strv belongs to the caller: each
    // string is freed, then the array.
    for (char** action = actions; action && *action; ++action) {
      notice.actions.emplace_back(*action);
      free(*action);
    }
    free(actions);
    if (readHints(call, notice) < 0) return -EINVAL;
    std::lock_guard guard(server.mutex_);
    // With next_ at 41, new notices get 41 and then 42; a call that replaces 41 gets 41 again and
    // uses up no number.
    notice.id = notice.replaces != 0 ? notice.replaces : server.next_++;
    server.notices_.push_back(notice);
    return sd_bus_reply_method_return(call, "u", notice.id);
  }

  // Walks the dictionary of hints. Entering an entry gives a positive number, 0 at the end of the
  // array and a negative one on error, so the loop ends on either of the last two and only the
  // clean end leaves the array.
  static int readHints(sd_bus_message* call, Notice& notice) {
    int r = sd_bus_message_enter_container(call, 'a', "{sv}");
    while (r >= 0 && (r = sd_bus_message_enter_container(call, 'e', "sv")) > 0) {
      const char* key = nullptr;
      sd_bus_message_read(call, "s", &key);
      const std::string hint = key;
      std::uint8_t urgency = 0;
      int flag = 0;
      const char* text = nullptr;
      // The value is a variant, read together with the type expected inside it. A known hint
      // holding another type fails the read, falls through the other branches and is skipped like
      // an unknown one.
      if (hint == "urgency" && sd_bus_message_read(call, "v", "y", &urgency) >= 0) {
        notice.urgency = urgency;
      } else if (hint == "suppress-sound" && sd_bus_message_read(call, "v", "b", &flag) >= 0) {
        notice.suppressSound = flag != 0;
      } else if (hint == "desktop-entry" && sd_bus_message_read(call, "v", "s", &text) >= 0) {
        notice.desktopEntry = text;
      } else {
        // An entry can be left only once it is fully read, so a hint of no interest must still be
        // stepped over.
        sd_bus_message_skip(call, "v");
      }
      sd_bus_message_exit_container(call);
    }
    return r < 0 ? r : sd_bus_message_exit_container(call);
  }

  // No test looks at these four strings; it is the arrival of a reply that makes authorization()
  // answer authorized.
  static int information(sd_bus_message* call, void*, sd_bus_error*) {
    return sd_bus_reply_method_return(call, "ssss", "stand-in", "marvane tests", "1", "1.2");
  }

  // sd-bus compares a call's signature with the one given here before it calls the function, so
  // notify() sees only calls of this form. The unprivileged flag opens the methods to callers
  // without special rights.
  static constexpr sd_bus_vtable kTable[] = {
      SD_BUS_VTABLE_START(0),
      SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &StandInNotificationServer::notify,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_METHOD("GetServerInformation", "", "ssss", &StandInNotificationServer::information,
                    SD_BUS_VTABLE_UNPRIVILEGED),
      SD_BUS_SIGNAL("ActionInvoked", "us", 0),
      SD_BUS_SIGNAL("NotificationClosed", "uu", 0),
      SD_BUS_VTABLE_END,
  };

  std::mutex mutex_;
  std::vector<Notice> notices_;
  // Must not start at 0, which in a Notify call means that no notice is replaced.
  std::uint32_t next_ = 41;
  // Declared last so that the list, the number and the mutex exist before the first call can come
  // in and are still there until the service is gone.
  fixtures::BusService service_;
};

// The foreground flag of the second action has no place in a Notify call; the tests expect only
// identifiers and titles to reach the server.
const NoticeCategory kBlock{
    .identifier = "in.corvella.marvane.block",
    .actions = {{.identifier = "ok", .title = "OK"},
                {.identifier = "help", .title = "I need help", .foreground = true}}};

// Sound and interruption level keep their defaults, so such a notice should arrive with sound
// suppressed and urgency 1.
NoticeRequest blockNotice(std::string identifier) {
  return {.identifier = std::move(identifier),
          .content = {.title = "Marvane",
                      .body = "That one’s blocked. I’m on guard.",
                      .categoryIdentifier = kBlock.identifier,
                      .threadIdentifier = kBlock.identifier}};
}

class DesktopNoticeCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A machine without the daemon skips the tests, while a daemon that is there but does not
    // start fails them. Either way SetUp returns here and the test body does not run.
    if (!PrivateBus::installed()) GTEST_SKIP() << "dbus-daemon is not installed";
    ASSERT_TRUE(bus_.running()) << "dbus-daemon did not start";
    center_.setCategories({kBlock});
  }

  // The handlers run inside the queue calls the test itself makes, so the two vectors need no
  // lock.
  NoticeCenter::Handlers record() {
    return {.answered = [this](const NoticeResponse& r) { answers_.push_back(r); },
            .closed = [this](const NoticeClosed& c) { closings_.push_back(c); }};
  }
  // Runs what the center handed to the queue until `ready` holds (or two seconds passed).
  template <class Ready>
  bool until(Ready ready) {
    // The queue is run before each look at the condition: the manual executor runs its tasks only
    // when told to, and answers from the bus may arrive between two tries.
    return eventually([&] {
      queue_.runPending();
      return ready();
    });
  }
  // Empty when no answer came in time, which is a different outcome from notAuthorized.
  std::optional<Authorization> authorization() {
    std::optional<Authorization> answer;
    center_.authorization([&](Authorization a) { answer = a; });
    until([&] { return answer.has_value(); });
    return answer;
  }
  // Adds a notice and waits until the center says it was shown.
  ::testing::AssertionResult add(const NoticeRequest& request) {
    // The outer optional tells whether the completion ran, the inner one holds the error. Empty
    // means no answer yet, a held empty value means shown, and a held text is the reason for the
    // failure.
    std::optional<std::optional<std::string>> result;
    center_.add(request, [&](const std::optional<std::string>& error) { result = error; });
    if (!until([&] { return result.has_value(); })) {
      return ::testing::AssertionFailure() << "no answer";
    }
    if (result->has_value()) return ::testing::AssertionFailure() << **result;
    return ::testing::AssertionSuccess();
  }

  std::shared_ptr<MemorySink> sink_ = std::make_shared<MemorySink>();
  PrivateBus bus_;
  ManualClock clock_;
  ManualExecutor queue_{clock_};
  // Declared after the sink, the bus and the queue, so it is destroyed before them.
  DesktopNoticeCenter center_{Logger(sink_, "test", "notices"),
                              queue_,
                              {.busAddress = bus_.address(), .desktopEntry = "marvane-agent"}};
  std::vector<NoticeResponse> answers_;
  std::vector<NoticeClosed> closings_;
};

TEST_F(DesktopNoticeCenterTest, AuthorisedOnlyWhileAServerAnswers) {
  EXPECT_EQ(authorization(), Authorization::notAuthorized) << "before start";
  ASSERT_TRUE(center_.start(record()));
  EXPECT_FALSE(center_.start(record())) << "a second start";
  EXPECT_EQ(authorization(), Authorization::notAuthorized) << "no server on the bus";
  // The server appears only after start(). The next question must find it without another start,
  // so an earlier notAuthorized may not be remembered.
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(server.started());
  EXPECT_EQ(authorization(), Authorization::authorized);
}

TEST_F(DesktopNoticeCenterTest, ANoticeCarriesItsWordsItsCategorysActionsAndItsManner) {
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(server.started());
  ASSERT_TRUE(center_.start(record()));
  ASSERT_TRUE(add(blockNotice("in.corvella.marvane.block.1")));
  // Differs from the first notice in category, sound and level, so each of these shows up as a
  // changed action list, sound hint and urgency.
  auto quiet = blockNotice("in.corvella.marvane.limit");
  quiet.content.categoryIdentifier = "";
  quiet.content.sound = true;
  quiet.content.interruptionLevel = InterruptionLevel::passive;
  ASSERT_TRUE(add(quiet));

  const auto notices = server.notices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].app, "Marvane");
  EXPECT_EQ(notices[0].summary, "Marvane");
  EXPECT_EQ(notices[0].body, "That one’s blocked. I’m on guard.");
  // Actions travel as pairs of identifier and title. The notice itself comes first with an empty
  // title, then the category's two actions in order: three pairs, six strings.
  EXPECT_EQ(notices[0].actions, (Strings{"default", "", "ok", "OK", "help", "I need help"}));
  EXPECT_EQ(notices[0].urgency, 1);
  EXPECT_TRUE(notices[0].suppressSound);
  EXPECT_EQ(notices[0].desktopEntry, "marvane-agent");
  EXPECT_EQ(notices[1].actions, (Strings{"default", ""}));
  EXPECT_EQ(notices[1].urgency, 0);
  EXPECT_FALSE(notices[1].suppressSound);
  EXPECT_NE(notices[1].id, notices[0].id) << "two identifiers, two notices";
}

TEST_F(DesktopNoticeCenterTest, ANoticeWithTheSameIdentifierReplacesTheOldOneAndKeepsItsNumber) {
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(center_.start(record()));
  auto first = blockNotice("in.corvella.marvane.safari");
  ASSERT_TRUE(add(first));
  first.content.body = "Safari needs a restart for Marvane.";
  ASSERT_TRUE(add(first));

  const auto notices = server.notices();
  ASSERT_EQ(notices.size(), 2u);
  // The first call replaces nothing and is numbered 41; the second names 41 and keeps it. The
  // server still records both calls, hence two entries.
  EXPECT_EQ(notices[0].replaces, 0u);
  EXPECT_EQ(notices[1].replaces, notices[0].id);
  EXPECT_EQ(notices[1].id, notices[0].id);

  // The number must still lead back to the request identifier and category after the replacement.
  server.invoke(notices[1].id, "default");
  ASSERT_TRUE(until([&] { return answers_.size() == 1; }));
  EXPECT_EQ(answers_[0], (NoticeResponse{"in.corvella.marvane.safari", kBlock.identifier,
                                         std::string(NoticeResponse::kDefaultAction)}));
}

TEST_F(DesktopNoticeCenterTest, AnswersAndClosingsComeBackForOurNoticesOnly) {
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(center_.start(record()));
  ASSERT_TRUE(add(blockNotice("in.corvella.marvane.block.1")));
  const auto id = server.notices().at(0).id;

  server.invoke(id + 100, "help");  // another application's notice
  server.invoke(id, "help");
  server.close(id, 2);
  server.invoke(id, "ok");  // after closing, the number is no longer ours
  // The bus keeps one sender's messages in order, so once the closing is here the two answers sent
  // before it have arrived as well.
  ASSERT_TRUE(until([&] { return closings_.size() == 1; }));
  queue_.runUntilIdle();
  EXPECT_EQ(
      answers_,
      (std::vector<NoticeResponse>{{"in.corvella.marvane.block.1", kBlock.identifier, "help"}}));
  EXPECT_EQ(closings_,
            (std::vector<NoticeClosed>{{"in.corvella.marvane.block.1", CloseReason::dismissed}}));
}

// Any program on the bus can send a signal straight to the center's connection: answers and
// closings count only from the server that showed the notice.
TEST_F(DesktopNoticeCenterTest, AnswersFromAnotherProgramThanTheServerAreIgnored) {
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(center_.start(record()));
  ASSERT_TRUE(add(blockNotice("in.corvella.marvane.block.1")));
  const auto id = server.notices().at(0).id;

  sd_bus* other = nullptr;
  ASSERT_GE(sd_bus_new(&other), 0);
  // Owned before the first check on it, because a failing ASSERT returns from the test and the
  // connection must still be closed.
  std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)> owned(other,
                                                                     &sd_bus_flush_close_unref);
  ASSERT_GE(sd_bus_set_address(other, bus_.address().c_str()), 0);
  // Makes sd_bus_start() register with the bus daemon, which gives this connection the unique name
  // read below.
  ASSERT_GE(sd_bus_set_bus_client(other, 1), 0);
  ASSERT_GE(sd_bus_start(other), 0);
  // Every connection on the private bus but the server's and this one: the center's.
  const char* self = nullptr;
  sd_bus_get_unique_name(other, &self);
  sd_bus_creds* creds = nullptr;
  // Asks the bus which connection owns the well-known name, since the list below has to be
  // compared by unique names.
  ASSERT_GE(sd_bus_get_name_creds(other, "org.freedesktop.Notifications", SD_BUS_CREDS_UNIQUE_NAME,
                                  &creds),
            0);
  const char* serverName = nullptr;
  sd_bus_creds_get_unique_name(creds, &serverName);
  // The name points into the credentials, so it is copied before they are released.
  const std::string serverConnection = serverName ? serverName : "";
  sd_bus_creds_unref(creds);
  char** names = nullptr;
  ASSERT_GE(sd_bus_list_names(other, &names, nullptr), 0);
  std::vector<std::string> targets;
  for (char** name = names; name && *name; ++name) {
    // Unique names begin with a colon; the test for it drops well-known names, which would list a
    // connection a second time.
    if ((*name)[0] == ':' && *name != std::string(self) && *name != serverConnection)
      targets.emplace_back(*name);
    free(*name);
  }
  free(names);
  ASSERT_EQ(targets.size(), 1u);
  for (const auto& target : targets) {
    // Both signals carry the number of a notice really on screen, so the sender is the only thing
    // wrong with them.
    for (const char* member : {"ActionInvoked", "NotificationClosed"}) {
      sd_bus_message* signal = nullptr;
      ASSERT_GE(sd_bus_message_new_signal(other, &signal, "/org/freedesktop/Notifications",
                                          "org.freedesktop.Notifications", member),
                0);
      if (std::string(member) == "ActionInvoked") {
        sd_bus_message_append(signal, "us", id, "help");
      } else {
        sd_bus_message_append(signal, "uu", id, 2u);
      }
      // A signal with a destination is delivered to that connection whatever match rules it has
      // set.
      sd_bus_message_set_destination(signal, target.c_str());
      EXPECT_GE(sd_bus_send(other, signal, nullptr), 0);
      sd_bus_message_unref(signal);
    }
  }
  // Sending may only queue a message, and nothing else drives this connection, so the signals are
  // pushed out here.
  sd_bus_flush(other);
  // Counts refusals in the log. Missing answers alone would prove nothing, as the signals might
  // not have arrived yet; one target and two signals make two refusals.
  const auto refused = [&] {
    std::size_t count = 0;
    for (const auto& text : sink_->texts())
      if (text.find("not the server, is ignored") != std::string::npos) ++count;
    return count;
  };
  ASSERT_TRUE(until([&] { return refused() == 2; })) << refused() << " refusals";
  // The server's own answer still counts.
  server.invoke(id, "ok");
  // Had the other program's closing been accepted, the number would no longer be ours and this
  // answer would not come.
  ASSERT_TRUE(until([&] { return answers_.size() == 1; }));
  EXPECT_EQ(answers_.at(0).actionIdentifier, "ok");
  EXPECT_TRUE(closings_.empty());
}

TEST_F(DesktopNoticeCenterTest, WithoutAServerAddingFailsAndNothingRunsAfterStop) {
  ASSERT_TRUE(center_.start(record()));
  std::optional<std::optional<std::string>> result;
  center_.add(blockNotice("a"), [&](const std::optional<std::string>& e) { result = e; });
  ASSERT_TRUE(until([&] { return result.has_value(); }));
  EXPECT_TRUE(result->has_value()) << "shown without a server";

  // Started after the failed add: the next add must reach it on the connection the center already
  // has.
  StandInNotificationServer server(bus_.address());
  ASSERT_TRUE(add(blockNotice("b")));
  server.invoke(server.notices().at(0).id, "ok");
  // Waits without until(), which would run the task. The answer has to be still waiting in the
  // queue when stop() is called, or the test would not show that stop() holds it back.
  ASSERT_TRUE(eventually([&] { return queue_.pendingTasks() == 1; }));
  center_.stop();
  // A second stop must do no harm.
  center_.stop();
  queue_.runUntilIdle();
  EXPECT_TRUE(answers_.empty()) << "an answer ran after stop";
}

// Uses no fixture and no daemon: the address names a socket that does not exist, so connecting
// fails at once.
TEST(DesktopNoticeCenterNoBus, StartFailsAndSaysWhyAndAddingFails) {
  auto sink = std::make_shared<MemorySink>();
  ManualClock clock;
  ManualExecutor queue(clock);
  DesktopNoticeCenter center(Logger(sink, "test", "notices"), queue,
                             {.busAddress = "unix:path=/nonexistent/marvane-bus"});
  EXPECT_FALSE(center.start({}));
  ASSERT_FALSE(sink->texts().empty());
  EXPECT_NE(sink->texts().back().find("notices: none can be shown"), std::string::npos);
  std::optional<std::string> error;
  center.add(blockNotice("a"), [&](const std::optional<std::string>& e) { error = e; });
  // With no server to wait for, a single run of the queue must bring the error.
  queue.runUntilIdle();
  EXPECT_TRUE(error.has_value());
}

}  // namespace
}  // namespace platform::notices
