// Decodes picture files to a size bucket the way the media store does, for
// bench/media_compare.sh: each file through the store's decode queue (its three decode
// threads) with MediaDecoder::decode and the store's decode budget.
//
//   media_decode_tool BUCKET FILE...
//
// Prints "decoded N of M in S s" and, for the last file, the bitmap's size; exits 1 when a
// file did not decode.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "agent/media/decode_budget.hpp"
#include "agent/media/decode_queue.hpp"
#include "agent/media/image_decoder.hpp"
#include "agent/media/media_keys.hpp"
#include "agent/media/media_store.hpp"

int main(int argc, char** argv) {
  using namespace MarvaneMedia;
  if (argc < 3) {
    std::fprintf(stderr, "usage: media_decode_tool BUCKET FILE...\n");
    return 2;
  }
  const Bucket bucket = std::strtoll(argv[1], nullptr, 10);
  const std::vector<std::string> files(argv + 2, argv + argc);
  DecodeBudget budget(MediaStore::kDecodeBudget);
  std::mutex mutex;
  std::condition_variable done;
  std::size_t answered = 0, decoded = 0;
  int width = 0, height = 0;
  const auto start = std::chrono::steady_clock::now();
  {
    MediaDecodes decodes([&budget](const std::filesystem::path& file, Bucket b) {
      return MediaDecoder::decode(file, b, budget);
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
      decodes.decode(files[i], MediaKey::memory(files[i] + "#" + std::to_string(i), bucket), bucket,
                     [&](MediaOutcome<SharedImage> outcome) {
                       const std::lock_guard lock(mutex);
                       if (const auto* image = std::get_if<SharedImage>(&outcome)) {
                         ++decoded;
                         width = (*image)->bitmap().width;
                         height = (*image)->bitmap().height;
                       }
                       ++answered;
                       done.notify_all();
                     });
    }
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return answered == files.size(); });
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("decoded %zu of %zu in %.4f s, %d x %d\n", decoded, files.size(), seconds, width,
              height);
  return decoded == files.size() ? 0 : 1;
}
