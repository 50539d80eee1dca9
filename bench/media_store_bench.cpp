// The media store's hot paths: decoding a large photo to a picture box's bucket, answering
// from memory and from the disk cache, and the time to the first pixel of a download from a
// local server.
#include <benchmark/benchmark.h>

#include <future>

#include "agent/media/image_decoder.hpp"
#include "agent/media/media_store.hpp"
#include "agent/media/tests/media_fixtures.hpp"
#include "platform/clock/testing/manual_clock.hpp"
#include "platform/http/curl_http_client.hpp"
#include "platform/http/testing/fake_http_client.hpp"
#include "platform/http/testing/tls_test_server.hpp"

namespace {

using namespace MarvaneMedia;
namespace fs = std::filesystem;

// A 400-point box on a screen of scale 2.
const Bucket kBucket = MediaBucket::fitting({.width = 400, .height = 400, .scale = 2});

MediaOutcome<MediaStore::Loaded> loadAndWait(MediaStore& store, const std::string& url) {
  std::promise<MediaOutcome<MediaStore::Loaded>> answer;
  store.image(url, kBucket, MediaPriority::visible, true, {},
              [&](MediaOutcome<MediaStore::Loaded> outcome) { answer.set_value(outcome); });
  return answer.get_future().get();
}

void BM_MediaDecodeLargeJpegToBucket(benchmark::State& state) {
  testing::TempFolder folder;
  const fs::path file = folder.path() / "photo.jpg";
  testing::writeBytes(file, testing::jpegOf(4000, 3000));
  DecodeBudget budget(MediaStore::kDecodeBudget);
  for (auto _ : state) benchmark::DoNotOptimize(MediaDecoder::decode(file, kBucket, budget));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MediaDecodeLargeJpegToBucket)->Unit(benchmark::kMillisecond);

// A 47 KB PNG of 7000 × 7000 read row by row into a thumbnail: the costliest picture the caps
// let through without scaling while decoding.
void BM_MediaDecodeFlatPngToThumbnail(benchmark::State& state) {
  const auto png = testing::flatPngOf(7000, 7000);
  DecodeBudget budget(MediaStore::kDecodeBudget);
  for (auto _ : state) benchmark::DoNotOptimize(MediaDecoder::decodeMemory(png, 160, budget));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MediaDecodeFlatPngToThumbnail)->Unit(benchmark::kMillisecond);

void BM_MediaMemoryHit(benchmark::State& state) {
  MediaMemory memory(MediaStore::kMemoryLimit);
  DecodeBudget budget(MediaStore::kDecodeBudget);
  const auto image = MediaDecoder::decodeMemory(testing::jpegOf(800, 600), kBucket, budget);
  for (int i = 0; i < 200; ++i) memory.store(image, "https://h/" + std::to_string(i), kBucket);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(memory.best("https://h/" + std::to_string(i++ % 200), kBucket));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MediaMemoryHit);

void BM_MediaDiskHit(benchmark::State& state) {
  testing::TempFolder folder;
  platform::ManualClock clock;
  platform::http::FakeHttpClient http;
  MediaNetwork network(nullptr);
  MediaMemory memory(MediaStore::kMemoryLimit);
  MediaDisk disk(folder.path(), MediaStore::kDiskLimit);
  const std::string url = "https://h.example/photo.jpg";
  const fs::path staged = disk.stagingFile();
  testing::writeBytes(staged, testing::jpegOf(1200, 900));
  disk.store(staged, url);
  DecodeBudget budget(MediaStore::kDecodeBudget);
  MediaStore store({memory, disk, network, http, clock, budget}, {});
  for (auto _ : state) {
    memory.removeAll();
    benchmark::DoNotOptimize(loadAndWait(store, url));
  }
  state.SetItemsProcessed(state.iterations());
}
// The work runs on the store's threads: measure the caller's wall time, not its CPU time.
BENCHMARK(BM_MediaDiskHit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MediaTimeToFirstPixel(benchmark::State& state) {
  const std::string body = platform::toString(testing::jpegOf(1200, 900));
  platform::http::testing::TlsTestServer server([&](const std::string&, const std::string&) {
    return platform::http::testing::TlsTestServer::reply(200, {"Content-Type: image/jpeg"}, body);
  });
  testing::TempFolder folder;
  platform::ManualClock clock;
  platform::http::CurlHttpClientOptions options;
  options.caFile = server.caFile();
  platform::http::CurlHttpClient http(options);
  MediaNetwork network(nullptr);
  MediaMemory memory(MediaStore::kMemoryLimit);
  MediaDisk disk(folder.path(), MediaStore::kDiskLimit);
  DecodeBudget budget(MediaStore::kDecodeBudget);
  MediaStore store({memory, disk, network, http, clock, budget}, {});
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(loadAndWait(store, server.url("/p.jpg?n=" + std::to_string(i++))));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MediaTimeToFirstPixel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
