#pragma once
// A small HTTP server on 127.0.0.1 at a port the system picks, standing in for the web services
// in tests: each path answers with the status and body a test sets, and every request that
// arrived can be read back with its form fields in the order they were sent. It stops by
// itself when destroyed.
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace glimmer_test {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;

    // The value of the first field with that name, or empty text.
    std::string Field(const std::string& name) const;
    bool HasField(const std::string& name) const;
};

class HttpStub {
public:
    HttpStub();
    ~HttpStub();
    HttpStub(const HttpStub&) = delete;
    HttpStub& operator=(const HttpStub&) = delete;

    // "http://127.0.0.1:<port>"
    std::string Host() const;
    // Paths without a reply answer 404.
    void Reply(const std::string& path, int status, std::string body);
    std::vector<ReceivedRequest> Requests() const;
    std::vector<ReceivedRequest> RequestsTo(const std::string& path) const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::unordered_map<std::string, std::pair<int, std::string>> replies;
    std::vector<ReceivedRequest> received;
};

} // namespace glimmer_test
