/*
 * Parses an address with libcurl's URL API and joins only the parts a log line may show; Part
 * copies each one out and frees libcurl's string.
 */
#include "engine/net/WebLogName.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string Part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return {};
    std::string copy(text);
    curl_free(text);
    return copy;
}

} // namespace

std::string WebLogName(const std::string& method, const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // c_str() ends at the first NUL, so libcurl would judge only the front of such an address; the
    // find rejects it.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        url.find('\0') != std::string::npos)
        return method + " <unreadable address>";
    std::string name = method + " " + Part(parsed.get(), CURLUPART_HOST);
    // With no flags libcurl reports a port only if the address spells one out: ":8080" appears, an
    // implied 443 does not.
    if (const std::string port = Part(parsed.get(), CURLUPART_PORT); !port.empty()) name += ":" + port;
    return name + Part(parsed.get(), CURLUPART_PATH);
}

} // namespace engine
