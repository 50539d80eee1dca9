#pragma once

// The base of the code identity tests that run sealed peers against a real service: a
// transport in a temporary folder whose listeners check their peers with the seal verifier
// against a team key of the test, and a service that answers "propose:reply:", counting the
// connections it takes and the calls it serves. Made with SealedCallers, the verifier asks
// its callers for the sealed programs' group and a secure start as the services do.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/codesign/code_identity_reader.hpp"
#include "platform/codesign/seal_peer_verifier.hpp"
#include "platform/codesign/tests/bundle_fixture.hpp"
#include "platform/xpc/socket_transport.hpp"

namespace platform::codesign::testing {

class SealedServiceTest : public ::testing::Test {
 protected:
  SealedServiceTest() = default;
  explicit SealedServiceTest(SealedCallers callers) : verifier_(reader_, callers) {}

  std::filesystem::path services() const { return folder_.path() / "services"; }

  // The counting service under `name` for sealed programs with `identifier`, not resumed yet.
  std::shared_ptr<xpc::Listener> listen(const std::string& name, const std::string& identifier) {
    return transport_.listen(name, requirementFor(identifier), xpc::FrameCap{64 * 1024},
                             [this](const std::shared_ptr<xpc::Connection>& connection) {
                               xpc::Interface methods;
                               methods["propose:reply:"] = [this](const xpc::CallContext&,
                                                                  const xpc::Json&,
                                                                  xpc::Reply reply) {
                                 ++served_;
                                 reply(xpc::Json("accepted"));
                               };
                               connection->setExportedInterface(std::move(methods));
                               connection->resume();
                               ++accepted_;
                               return true;
                             });
  }

  TempFolder folder_;
  TeamKey key_;
  CodeIdentityReader reader_{key_.pinned()};
  SealPeerVerifier verifier_{reader_};
  std::atomic<int> served_ = 0;
  std::atomic<int> accepted_ = 0;
  xpc::SocketTransport transport_{services(), verifier_};
};

}  // namespace platform::codesign::testing
