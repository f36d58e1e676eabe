/*
 * Wraps libsodium for hashing, random values, message authentication and encryption. `Seal` and
 * `Unseal` derive the same key from the secret with `Digest`, and share one layout: the nonce,
 * then the authentication tag, then the encrypted bytes. Sealed text is raw bytes, while hashes,
 * signatures and random values come out as lowercase hexadecimal.
 */
#include "engine/storage/crypto.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr size_t HashSize = 16;
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
// That is 24 bytes of nonce and 16 of tag, so 10 plain bytes seal to 50.
constexpr size_t SealOverhead = NonceSize + crypto_secretbox_MACBYTES;

void RequireSodium() {
  // Runs once, even when threads race to it. A failure is remembered, so later calls throw as
  // well.
  static const bool isReady = sodium_init() >= 0;
  if (!isReady) throw std::runtime_error("libsodium could not be initialised");
}

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

template <size_t Size>
std::array<unsigned char, Size> Digest(std::string_view bytes) {
  RequireSodium();
  std::array<unsigned char, Size> digest{};
  crypto_generichash(digest.data(), Size, BytesOf(bytes), bytes.size(), nullptr, 0);
  return digest;
}

}  // namespace

std::string HashOf(std::string_view bytes) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), BytesOf(bytes), bytes.size());
  // Two digits for each byte keep the leading zero: 10 becomes `0a`.
  return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + HashSize, ""));
}

std::string RandomHex(size_t byteCount) {
  RequireSodium();
  std::vector<unsigned char> bytes(byteCount);
  randombytes_buf(bytes.data(), bytes.size());
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string SignatureOf(std::string_view bytes, std::string_view key) {
  RequireSodium();
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, BytesOf(key), key.size());
  crypto_auth_hmacsha256_update(&state, BytesOf(bytes), bytes.size());
  crypto_auth_hmacsha256_final(&state, mac.data());
  return fmt::format("{:02x}", fmt::join(mac, ""));
}

bool SecretsMatch(std::string_view first, std::string_view second) {
  // Digests have one length whatever the texts have, which the fixed 32-byte comparison needs.
  return crypto_verify_32(Digest<32>(first).data(), Digest<32>(second).data()) == 0;
}

std::string Seal(std::string_view plain, std::string_view secret) {
  // This also initialises the library, so it comes before the nonce is drawn.
  const auto key = Digest<crypto_secretbox_KEYBYTES>(secret);
  std::string sealed(SealOverhead + plain.size(), '\0');
  unsigned char* nonce = BufferOf(sealed);
  // A fresh nonce for each call makes the same text seal to different bytes each time.
  randombytes_buf(nonce, NonceSize);
  crypto_secretbox_easy(nonce + NonceSize, BytesOf(plain), plain.size(), nonce, key.data());
  return sealed;
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view secret) {
  // A shorter text would make the subtraction below wrap around. Exactly 40 bytes are a sealed
  // empty text.
  if (sealed.size() < SealOverhead) return std::nullopt;
  const auto key = Digest<crypto_secretbox_KEYBYTES>(secret);
  std::string plain(sealed.size() - SealOverhead, '\0');
  const unsigned char* nonce = BytesOf(sealed);
  // The length counts the tag but not the nonce: of 50 sealed bytes 26 are passed, and 10 come
  // out.
  if (crypto_secretbox_open_easy(BufferOf(plain), nonce + NonceSize, sealed.size() - NonceSize,
                                 nonce, key.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace engine
