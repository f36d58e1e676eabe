// Hashes, unguessable values and authenticated encryption. Safe on any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The first 128 bits of the SHA-256 of the bytes, as 32 hexadecimal digits.
std::string HashOf(std::string_view bytes);

// `byteCount` bytes from the system's generator, which no seed repeats, in hexadecimal.
std::string RandomHex(size_t byteCount);

// The HMAC-SHA-256 of the bytes under the key, in hexadecimal: whoever holds the key alone can
// make it.
std::string SignatureOf(std::string_view bytes, std::string_view key);

// Compares in a time that does not tell where the texts differ.
bool SecretsMatch(std::string_view first, std::string_view second);

// Encrypts and signs `plain` with a key derived from `secret`, which must be unguessable.
std::string Seal(std::string_view plain, std::string_view secret);

// What was sealed, or none for another secret or altered bytes.
std::optional<std::string> Unseal(std::string_view sealed, std::string_view secret);

}  // namespace engine
