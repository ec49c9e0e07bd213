#pragma once
// The stand-in's paths. Each service adds its routes in one place, each with the form fields it
// reads and their greatest length:
//
//   routes.Post("/score/submit_name", {Field("fbId"), Field("name", 64)}, [&](const RouteRequest& r) {
//       return Reply::Bool(Store(r.fields.Value("fbId"), r.fields.Value("name")));
//   });
//
// Dispatch checks what every route needs before its handler runs: a known path (else 404), the
// route's method (405), a form body that decodes (400, 415 for another content type), every
// required field present and none longer than allowed (400). Routes are added before the server
// starts and only read afterwards, so dispatching needs no lock.
//
// REST paths (the cloud database, the identity service) carry their data in the path and a JSON
// body: a raw route hands its handler the body as sent, its fields are the query's, and a route
// "under" a prefix serves every path that starts with it (an exact path wins, then the longest
// prefix).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/FormFields.h"

namespace server {

struct UpgradeRequest;

struct FieldRule {
    std::string name;
    size_t maxLength = 256;
    bool required = true;
};
FieldRule Field(std::string name, size_t maxLength = 256);
FieldRule OptionalField(std::string name, size_t maxLength = 256);

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";

    static Reply Text(std::string body);
    static Reply Json(std::string body);
    // "true" or "false", the web API's answer to a yes-or-no request.
    static Reply Bool(bool value);
    // A refusal; the message names what was wrong, never a value that was sent.
    static Reply Error(int status, std::string message);
};

struct RouteRequest {
    std::string method;
    std::string path;
    FormFields fields; // a POST's form body, a GET's query; a raw route's query
    std::string peerAddress;
    std::string body; // a raw route's body, as sent
};

// What reached the server, before routing.
struct IncomingRequest {
    std::string method;
    std::string target; // path with its query, as sent
    std::string contentType;
    std::string body;
    std::string peerAddress;
};

struct Routed {
    Reply reply;
    std::string path;  // the target without its query
    FormFields fields; // as decoded; empty when they could not be
};

using RouteHandler = std::function<Reply(const RouteRequest&)>;
// Takes over the connection of a WebSocket upgrade request for its path.
using UpgradeHandler = std::function<void(UpgradeRequest&)>;

class RouteTable {
public:
    void Get(std::string path, std::vector<FieldRule> fields, RouteHandler handler);
    void Post(std::string path, std::vector<FieldRule> fields, RouteHandler handler);
    // A POST whose body is JSON (or any text), handed over as sent; `queryFields` are checked.
    void PostRaw(std::string path, std::vector<FieldRule> queryFields, RouteHandler handler);
    // Every path that starts with `prefix`, with a raw body and the query's fields.
    void GetUnder(std::string prefix, std::vector<FieldRule> queryFields, RouteHandler handler);
    void PutUnder(std::string prefix, std::vector<FieldRule> queryFields, RouteHandler handler);
    // A WebSocket endpoint on the same port as the HTTP paths.
    void Upgrade(std::string path, UpgradeHandler handler);

    Routed Dispatch(const IncomingRequest& request) const;
    const UpgradeHandler* FindUpgrade(std::string_view path) const;

    // The target's path: everything before '?'.
    static std::string PathOf(std::string_view target);

private:
    struct Route {
        std::string method;
        std::vector<FieldRule> fields;
        RouteHandler handler;
        bool raw = false;
    };
    using Routes = std::map<std::string, std::vector<Route>, std::less<>>;
    static void Add(Routes& table, std::string method, std::string path, std::vector<FieldRule> fields,
                    RouteHandler handler, bool raw);
    // The routes of the path: its own, else those of the longest prefix it starts with.
    const std::vector<Route>* Find(std::string_view path) const;

    Routes routes_;
    Routes prefixes_;
    std::map<std::string, UpgradeHandler, std::less<>> upgrades_;
};

} // namespace server
