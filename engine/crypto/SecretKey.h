#pragma once
// 256 bits of key material, wiped from memory when it goes away.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace engine::crypto {

class SecretKey {
public:
    static constexpr std::size_t SIZE = 32;

    SecretKey() = default;
    explicit SecretKey(std::span<const unsigned char, SIZE> bytes);
    SecretKey(const SecretKey& other) = default;
    SecretKey& operator=(const SecretKey& other) = default;
    ~SecretKey();

    // A fresh key from the operating system's random source; none when that fails.
    static std::optional<SecretKey> Random();
    // A key for one purpose derived from this one (HMAC-SHA256 of the purpose text), so one
    // stored key can serve several uses without any two sharing a key.
    SecretKey Derive(std::string_view purpose) const;

    std::span<const unsigned char, SIZE> Bytes() const { return bytes_; }
    bool operator==(const SecretKey& other) const;

private:
    std::array<unsigned char, SIZE> bytes_{};
};

} // namespace engine::crypto
