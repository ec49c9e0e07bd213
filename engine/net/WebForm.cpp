/*
 * Builds the body of a URL-encoded form: fields gather in order in one vector, and Encode joins
 * them afresh on each call, passing names and values through Escape, which leaves the
 * percent-encoding to libcurl.
 */
#include "engine/net/WebForm.h"

#include <curl/curl.h>

#include <climits>
#include <memory>
#include <new>
#include <stdexcept>

namespace engine {

WebForm::WebForm(std::initializer_list<std::pair<std::string, std::string>> fields) : fields_(fields) {}

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string encoded;
    for (const auto& [name, value] : fields_) {
        // Even an empty field adds its '=', so this test holds for every field but the first: two
        // empty fields give "=&=".
        if (!encoded.empty()) encoded += '&';
        encoded += Escape(name);
        encoded += '=';
        encoded += Escape(value);
    }
    return encoded;
}

std::string WebForm::Escape(const std::string& text) {
    if (text.empty()) return {};
    // libcurl takes the length as an int, so a larger size would not survive the cast below.
    if (text.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("WebForm field too long");
    // libcurl ignores the handle argument here; it is only there for old callers.
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::bad_alloc();
    return std::string(escaped.get());
}

} // namespace engine
