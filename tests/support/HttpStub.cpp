/*
 * Runs an in-process HTTP server whose GET and POST requests all go to one handler, whatever the
 * path. The constructor binds a port and starts a thread that serves requests, while the test's
 * thread sets replies and reads back what arrived. Both threads share the reply map and the list
 * of received requests, so one mutex guards them. Each request is recorded before its reply is
 * looked up, so a path with no reply set still shows up in the record.
 */
#include "tests/support/HttpStub.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace glimmer_test {
namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which lets Decode test a
// digit and convert it with the same call.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding: "a+b%21" becomes "a b!", since %21 is 2 * 16 + 1 = 33. A percent sign
// without two hex digits after it is kept as it stands, so "5%" stays "5%".
std::string Decode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits at '&' first and decodes afterwards, so an encoded '&' or '=' inside a value doesn't cut
// it. "a=1&b&c=x=y" gives a="1", b="" and c="x=y", because only the first '=' separates name from
// value. Repeated names are all kept, in order.
std::vector<std::pair<std::string, std::string>> ParseForm(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals == std::string::npos)
            fields.emplace_back(Decode(pair), "");
        else
            fields.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

} // namespace

std::string ReceivedRequest::Field(const std::string& name) const {
    for (const auto& [key, value] : form)
        if (key == name) return value;
    return {};
}

// Tells a field sent with an empty value from one not sent at all; Field returns empty text for
// both.
bool ReceivedRequest::HasField(const std::string& name) const {
    for (const auto& [key, value] : form)
        if (key == name) return true;
    return false;
}

HttpStub::HttpStub() : server(std::make_unique<httplib::Server>()) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server->Get(".*", handle);
    server->Post(".*", handle);
    // One request per connection: a client that keeps its connections open never holds up stop().
    server->set_keep_alive_max_count(1);
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("HTTP stub could not bind");
    // The thread uses this object through the captured pointer, which is why the class can't be
    // copied and the destructor joins before the members go.
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs; stopping earlier would leave it blocked.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server->is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpStub::~HttpStub() {
    // Stopping makes listen_after_bind return; without it the join below would wait forever.
    server->stop();
    thread.join();
}

std::string HttpStub::Host() const { return "http://127.0.0.1:" + std::to_string(port); }

void HttpStub::Reply(const std::string& path, int status, std::string body) {
    // Handle takes the same lock, so a test can set or replace a path's reply while the server is
    // running.
    std::lock_guard lock(mutex);
    replies[path] = {status, std::move(body)};
}

std::vector<ReceivedRequest> HttpStub::Requests() const {
    std::lock_guard lock(mutex);
    return received;
}

// Requests() takes the lock and returns a copy, so moving entries out of it leaves the record
// intact. Locking here as well would lock a non-recursive mutex twice.
std::vector<ReceivedRequest> HttpStub::RequestsTo(const std::string& path) const {
    std::vector<ReceivedRequest> out;
    for (ReceivedRequest& request : Requests())
        if (request.path == path) out.push_back(std::move(request));
    return out;
}

void HttpStub::Handle(const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex);
    // Only a POST body is parsed as a form; a GET is recorded with no fields.
    received.push_back(
        {request.method, request.path,
         request.method == "POST" ? ParseForm(request.body) : std::vector<std::pair<std::string, std::string>>{}});
    const auto found = replies.find(request.path);
    if (found == replies.end()) {
        response.status = 404;
        response.set_content("no reply set", "text/plain");
        return;
    }
    response.status = found->second.first;
    response.set_content(found->second.second, "text/plain");
}

} // namespace glimmer_test
