// The service as the start-up makes it, without a desktop or an extension: the notice category
// is registered, the server listens at once only while block pages are on, and the first block
// a browser reports while they are on starts it.

#include "agent/services/blockpage/block_page_service.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "agent/services/blockpage/tests/raw_client.hpp"
#include "platform/clock/system_clock.hpp"
#include "platform/log/testing/memory_sink.hpp"
#include "platform/notices/testing/fake_notice_center.hpp"
#include "platform/queue/serial_queue.hpp"

namespace MarvaneBlockPage {
namespace {

namespace fs = std::filesystem;

// Runs one service through both states of the isOn seam, sending the same block event each time,
// so only the flag can explain why the server starts.
TEST(BlockPageService, TheServerWaitsForBlockPagesToBeOn) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path shared =
      fs::temp_directory_path() / ("blockpage-service-" + std::to_string(::getpid()));
  fs::create_directories(shared);
  // The isOn seam captures this by reference, so a later store changes what the service reads
  // without building it again.
  std::atomic<bool> on{false};
  platform::SystemClock clock;
  platform::SerialQueue main("in.corvella.marvane.test.main");
  platform::notices::FakeNoticeCenter notices(main);
  MarvaneCore::AppLanguage language({});
  {
    // The inner scope ends the service's life before the folder is checked and removed below. The
    // queue, clock, notices and language are declared outside it because the service is handed
    // references to them.
    BlockPageService service(
        {.main = main,
         .clock = clock,
         .log = std::make_shared<platform::MemorySink>(),
         .bundlePrefix = "in.corvella.marvane.mac",
         .sharedFolder = [&] { return shared; },
         .language = language,
         .kit = MarvaneDesign::KitBundle(shared / "no-kit"),
         .isOn = [&] { return on.load(); },
         .openMainApp = [] {},
         .notices = notices,
         .connector = nullptr,
         .teamID = [] { return std::optional<std::string>(); },
         .candidates = [](const MacIPC::IPCNames&) { return std::vector<std::string>(); },
         .isQuiet = [] { return false; },
         .dayKey = [](platform::Date) { return std::string("2026-12-19"); },
         .windows = nullptr,
         .connectionOwners = std::make_shared<platform::net::KernelConnectionOwners>(),
         .user = ::getuid(),
         .preferredPort = rawnet::freePort()});
    service.start();
    // This one must be an ASSERT, since the next line indexes the first category.
    ASSERT_EQ(notices.categories().size(), 1u);
    EXPECT_EQ(notices.categories()[0].identifier, "in.corvella.marvane.block");
    EXPECT_TRUE(fs::exists(shared / "tab-channel"));
    const MacIPC::IPCMessage::BlockEvent block{
        .reason = "adultList", .fromBrowser = true, .at = clock.now(), .host = "example.com"};
    service.handleBlock(block);
    // That something does not happen cannot be polled for, so a fixed half second gives a wrongly
    // started server time to publish its address.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(service.server().pageURL(), std::nullopt);
    on = true;
    service.handleBlock(block);
    EXPECT_TRUE(rawnet::waitFor([&] { return service.server().pageURL(); }, 3));
    // The queue is stopped and joined while the service still exists, so its work does not run
    // alongside the service's destruction.
    main.stop();
    main.join();
  }
  // The channel's entry existed after start, so its absence here shows that destroying the service
  // removed it.
  EXPECT_FALSE(fs::exists(shared / "tab-channel"));
  fs::remove_all(shared);
}

}  // namespace
}  // namespace MarvaneBlockPage
