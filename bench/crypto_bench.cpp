// Costs of the crypto layer's operations: short digests in a row (the salted
// rounds of lock secrets), bulk hashing (bundle and package files), signature
// checks (rule bundles, signed statements), key agreement with key derivation
// and sealing (secret envelopes).
#include <benchmark/benchmark.h>

#include "platform/crypto/chacha20_poly1305.hpp"
#include "platform/crypto/ed25519.hpp"
#include "platform/crypto/hkdf.hpp"
#include "platform/crypto/sha256.hpp"
#include "platform/crypto/x25519.hpp"

namespace {

using namespace platform;
using namespace platform::crypto;

// Hashes 48 bytes with one call per iteration, the figure to hold against the reused hasher below.
// SHA-256 padding adds at least 9 bytes, and 48 + 9 = 57 fits one 64-byte block, so each digest
// costs a single compression.
void BM_Sha256Whole48Bytes(benchmark::State& state) {
  const Bytes input(48, 0x5a);
  for (auto _ : state) benchmark::DoNotOptimize(sha256(input));
}
BENCHMARK(BM_Sha256Whole48Bytes);

void BM_Sha256Hasher48BytesReused(benchmark::State& state) {
  const Bytes input(48, 0x5a);
  Sha256 hasher;
  // Nothing here resets the hasher between iterations, so the loop counts on finish() leaving it
  // ready for the next message.
  for (auto _ : state) benchmark::DoNotOptimize(hasher.update(input).finish());
}
BENCHMARK(BM_Sha256Hasher48BytesReused);

void BM_Sha256Streaming1MiBChunks(benchmark::State& state) {
  const Bytes chunk(1 << 20, 0x5a);
  for (auto _ : state) {
    Sha256 hasher;
    for (int i = 0; i < 8; ++i) hasher.update(chunk);
    benchmark::DoNotOptimize(hasher.finish());
  }
  // The 8 must match the inner loop's count: 8 chunks of 1,048,576 bytes make 8,388,608 per
  // iteration, and a mismatch would skew the reported throughput.
  state.SetBytesProcessed(state.iterations() * 8 * static_cast<int64_t>(chunk.size()));
}
BENCHMARK(BM_Sha256Streaming1MiBChunks);

void BM_Ed25519Sign1KiB(benchmark::State& state) {
  const ed25519::KeyPair pair = ed25519::generateKeyPair();
  const Bytes message(1024, 0x42);
  for (auto _ : state) benchmark::DoNotOptimize(ed25519::sign(pair.privateKey.view(), message));
}
BENCHMARK(BM_Ed25519Sign1KiB);

void BM_Ed25519Verify1KiB(benchmark::State& state) {
  const ed25519::KeyPair pair = ed25519::generateKeyPair();
  const Bytes message(1024, 0x42);
  // Signed once outside the loop with the matching key, so only the check of a genuine signature
  // is timed.
  const ed25519::Signature signature = ed25519::sign(pair.privateKey.view(), message);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ed25519::verify(pair.publicKey, message, signature));
  }
}
BENCHMARK(BM_Ed25519Verify1KiB);

void BM_X25519AgreeDeriveSeal(benchmark::State& state) {
  const x25519::KeyPair recipient = x25519::generateKeyPair();
  const Bytes secret(26, 0x61);
  // One fixed nonce will do because each iteration derives its key from a new ephemeral pair.
  const Bytes nonce(12, 0);
  for (auto _ : state) {
    // Generated inside the loop, so the timing includes key generation as well as agreement,
    // derivation and sealing.
    const x25519::KeyPair ephemeral = x25519::generateKeyPair();
    const SecretBytes shared =
        x25519::sharedSecret(ephemeral.privateKey.view(), recipient.publicKey);
    const SecretBytes key = hkdfSha256(shared.view(), ephemeral.publicKey, {}, 32);
    benchmark::DoNotOptimize(chacha20poly1305::seal(key.view(), nonce, secret, {}));
  }
}
BENCHMARK(BM_X25519AgreeDeriveSeal);

void BM_ChaCha20Poly1305Seal(benchmark::State& state) {
  const Bytes key(32, 1), nonce(12, 2);
  const Bytes plaintext(static_cast<std::size_t>(state.range(0)), 3);
  for (auto _ : state) benchmark::DoNotOptimize(chacha20poly1305::seal(key, nonce, plaintext, {}));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The 64-byte run mostly shows the fixed cost per call, the 1 MiB run the bulk rate.
BENCHMARK(BM_ChaCha20Poly1305Seal)->Arg(64)->Arg(1 << 20);

}  // namespace
