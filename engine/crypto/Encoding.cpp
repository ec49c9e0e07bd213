/*
 * Converts bytes to hex and base64 text and back. The decoders are strict and return none for
 * malformed text instead of a partial result; Base64Decode relies on Base64Encode to prove that
 * its input was canonical.
 */
#include "engine/crypto/Encoding.h"

#include <openssl/evp.h>

#include <climits>

namespace engine::crypto {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string ToHex(std::span<const unsigned char> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        // High half first: the byte 0xAF becomes "af".
        text.push_back(DIGITS[b >> 4]);
        text.push_back(DIGITS[b & 0xF]);
    }
    return text;
}

std::optional<std::vector<unsigned char>> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "7f" gives 7 << 4 | 15 = 127. Both digits were checked first, because the -1 of a bad
        // one would corrupt the byte.
        bytes.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return bytes;
}

std::string Base64Encode(std::string_view bytes) {
    if (bytes.empty()) return {};
    // Every started group of 3 bytes takes 4 characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // EVP_EncodeBlock also writes a closing zero byte, which falls on the string's own terminator
    // and is not counted in its result.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty()) return std::string();
    if (text.size() % 4 != 0 || text.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    std::size_t padding = 0;
    // The text has at least 4 characters here, so looking at the second to last is in range.
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    std::string bytes(text.size() / 4 * 3, '\0');
    // EVP_DecodeBlock skips leading and trailing whitespace and counts padding as zero bytes;
    // the re-encode check below rejects every text that is not exactly the canonical form.
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                        reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    // Skipped whitespace shows up as fewer bytes than the text's length promises.
    if (written < 0 || static_cast<std::size_t>(written) != bytes.size()) return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which 2 stand for padding, leaving "A".
    bytes.resize(bytes.size() - padding);
    // "QR==" also decodes to "A", its spare bits being dropped, but "A" encodes to "QQ==", so it
    // is refused.
    if (Base64Encode(bytes) != text) return std::nullopt;
    return bytes;
}

} // namespace engine::crypto
