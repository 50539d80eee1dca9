#include "platform/xpc/testing/fake_services.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/clock/testing/manual_clock.hpp"
#include "platform/queue/testing/manual_executor.hpp"

namespace platform::xpc {
namespace {

using Outcome = std::variant<std::monostate, std::optional<Json>, ConnectionError>;

class FakeServicesTest : public ::testing::Test {
 protected:
  // Serves "echo" and keeps the service-side connection for call-backs.
  void serveEcho(const std::string& name) {
    services.serve(name, [this](const std::shared_ptr<Connection>& connection) {
      Interface methods;
      methods["echo"] = [](const CallContext& caller, const Json& argument, Reply reply) {
        EXPECT_EQ(caller.peer.identifier, "in.corvella.marvane.mac.agent");
        reply(argument);
      };
      methods["hold"] = [this](const CallContext&, const Json&, Reply reply) { held = reply; };
      connection->setExportedInterface(std::move(methods));
      connection->setInvalidationHandler([this] { ++serviceSideInvalidated; });
      connection->resume();
      serviceSide = connection;
      return true;
    });
  }

  std::shared_ptr<Connection> open(const std::string& name) {
    auto connection = services.connect(name, "requirement", FrameCap{64 * 1024});
    connection->setInterruptionHandler([this] { ++interruptions; });
    connection->setInvalidationHandler([this] { ++invalidations; });
    connection->resume();
    return connection;
  }

  Outcome call(Connection& connection, const std::string& method, Json argument = Json()) {
    auto outcome = std::make_shared<Outcome>();
    connection.call(
        method, std::move(argument), [outcome](std::optional<Json> v) { *outcome = v; },
        [outcome](ConnectionError e) { *outcome = e; });
    executor.runUntilIdle();
    return *outcome;
  }

  ManualClock clock;
  ManualExecutor executor{clock};
  FakeServices services{executor};
  std::shared_ptr<Connection> serviceSide;
  Reply held;
  int interruptions = 0;
  int invalidations = 0;
  int serviceSideInvalidated = 0;
};

TEST_F(FakeServicesTest, CallsReachTheServiceAndAreRecorded) {
  serveEcho("svc");
  auto connection = open("svc");
  EXPECT_EQ(call(*connection, "echo", Json(5)), Outcome(std::optional<Json>(Json(5))));
  EXPECT_EQ(call(*connection, "nope"), Outcome(ConnectionError::notHandled));
  EXPECT_EQ(services.sent(), (std::vector<FakeServices::Sent>{{"svc", "echo"}, {"svc", "nope"}}));
  EXPECT_EQ(services.requirements(), std::vector<std::string>{"requirement"});
  ASSERT_TRUE(connection->peer());
  EXPECT_EQ(connection->peer()->identifier, "in.corvella.marvane.mac.net");
}

TEST_F(FakeServicesTest, NothingHappensUntilTheExecutorRuns) {
  serveEcho("svc");
  auto connection = open("svc");
  bool replied = false;
  connection->call(
      "echo", Json(1), [&](std::optional<Json>) { replied = true; }, nullptr);
  EXPECT_FALSE(replied);
  executor.runUntilIdle();
  EXPECT_TRUE(replied);
}

TEST_F(FakeServicesTest, MissingServiceInvalidates) {
  auto connection = open("none");
  EXPECT_EQ(call(*connection, "echo"), Outcome(ConnectionError::invalidated));
  EXPECT_EQ(invalidations, 1);
  EXPECT_EQ(call(*connection, "echo"), Outcome(ConnectionError::invalidated));
  EXPECT_EQ(invalidations, 1);
}

TEST_F(FakeServicesTest, DroppedServiceInterruptsAndReconnects) {
  serveEcho("svc");
  auto connection = open("svc");
  auto outcome = std::make_shared<Outcome>();
  connection->call(
      "hold", Json(), [outcome](std::optional<Json> v) { *outcome = v; },
      [outcome](ConnectionError e) { *outcome = e; });
  executor.runUntilIdle();
  services.dropConnections("svc");
  executor.runUntilIdle();
  EXPECT_EQ(*outcome, Outcome(ConnectionError::interrupted));
  EXPECT_EQ(interruptions, 1);
  EXPECT_EQ(serviceSideInvalidated, 1);
  // A late reply to the dropped call is ignored.
  held(Json(1));
  executor.runUntilIdle();
  EXPECT_EQ(*outcome, Outcome(ConnectionError::interrupted));
  EXPECT_EQ(call(*connection, "echo", Json(2)), Outcome(std::optional<Json>(Json(2))));
}

TEST_F(FakeServicesTest, DroppedReplyIsReported) {
  serveEcho("svc");
  auto connection = open("svc");
  auto outcome = std::make_shared<Outcome>();
  connection->call("hold", Json(), nullptr, [outcome](ConnectionError e) { *outcome = e; });
  executor.runUntilIdle();
  held = Reply();
  executor.runUntilIdle();
  EXPECT_EQ(*outcome, Outcome(ConnectionError::replyDropped));
}

TEST_F(FakeServicesTest, ServiceCallsTheClientBack) {
  serveEcho("svc");
  auto connection = services.connect("svc", "r", FrameCap{64 * 1024});
  std::vector<Json> got;
  connection->setExportedInterface(
      {{"blocked:", [&](const CallContext&, const Json& a, Reply) { got.push_back(a); }}});
  connection->resume();
  ASSERT_EQ(call(*connection, "echo", Json(1)), Outcome(std::optional<Json>(Json(1))));
  ASSERT_TRUE(serviceSide);
  serviceSide->send("blocked:", Json("x"), nullptr);
  executor.runUntilIdle();
  EXPECT_EQ(got, std::vector<Json>{Json("x")});
}

TEST_F(FakeServicesTest, InvalidatingTheClientTellsTheService) {
  serveEcho("svc");
  auto connection = open("svc");
  ASSERT_EQ(call(*connection, "echo", Json(1)), Outcome(std::optional<Json>(Json(1))));
  connection->invalidate();
  executor.runUntilIdle();
  EXPECT_EQ(invalidations, 1);
  EXPECT_EQ(serviceSideInvalidated, 1);
}

}  // namespace
}  // namespace platform::xpc
