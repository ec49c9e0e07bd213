/*
 * Stores handlers by exact path, by prefix and by upgrade path, and turns a request into a reply
 * plus the path and fields it was read as. The public adders for HTTP routes funnel into Add,
 * differing in the table, the method and the raw flag. Dispatch strips the query, asks Find for
 * the path's routes, picks one by method, decodes the fields, checks them against the route's
 * rules and then calls the handler. The first check that fails settles the reply.
 */
#include "server/http/RouteTable.h"

#include <stdexcept>

namespace server {
namespace {

constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";

// The media type without parameters ("; charset=utf-8"), lower-cased.
std::string MediaType(std::string_view contentType) {
    // Without a ';' find gives npos and substr keeps the whole text. "Text/Plain ; charset=utf-8"
    // is cut to "Text/Plain ", then trimmed and lower-cased to "text/plain".
    std::string type(contentType.substr(0, contentType.find(';')));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
    for (char& c : type)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return type;
}

} // namespace

FieldRule Field(std::string name, size_t maxLength) { return {std::move(name), maxLength, true}; }
// Optional only waives presence: when the field is sent, its length is still checked.
FieldRule OptionalField(std::string name, size_t maxLength) { return {std::move(name), maxLength, false}; }

Reply Reply::Text(std::string body) { return Reply{200, std::move(body), "text/plain; charset=utf-8"}; }
Reply Reply::Json(std::string body) { return Reply{200, std::move(body), "application/json"}; }
Reply Reply::Bool(bool value) { return Text(value ? "true" : "false"); }
Reply Reply::Error(int status, std::string message) {
    return Reply{status, std::move(message), "text/plain; charset=utf-8"};
}

void RouteTable::Get(std::string path, std::vector<FieldRule> fields, RouteHandler handler) {
    Add(routes_, "GET", std::move(path), std::move(fields), std::move(handler), false);
}

void RouteTable::Post(std::string path, std::vector<FieldRule> fields, RouteHandler handler) {
    Add(routes_, "POST", std::move(path), std::move(fields), std::move(handler), false);
}

void RouteTable::PostRaw(std::string path, std::vector<FieldRule> queryFields, RouteHandler handler) {
    Add(routes_, "POST", std::move(path), std::move(queryFields), std::move(handler), true);
}

void RouteTable::GetUnder(std::string prefix, std::vector<FieldRule> queryFields, RouteHandler handler) {
    Add(prefixes_, "GET", std::move(prefix), std::move(queryFields), std::move(handler), true);
}

void RouteTable::PutUnder(std::string prefix, std::vector<FieldRule> queryFields, RouteHandler handler) {
    Add(prefixes_, "PUT", std::move(prefix), std::move(queryFields), std::move(handler), true);
}

void RouteTable::Add(Routes& table, std::string method, std::string path, std::vector<FieldRule> fields,
                     RouteHandler handler, bool raw) {
    // The path is copied in as the key, and the method is moved only after the loop, so both are
    // intact for the error text. One path may hold several methods, but each method once.
    std::vector<Route>& routes = table[path];
    for (const Route& route : routes)
        if (route.method == method) throw std::logic_error("route added twice: " + method + " " + path);
    routes.push_back({std::move(method), std::move(fields), std::move(handler), raw});
}

// An exact path hides the prefixes even when it lacks the request's method; Dispatch then answers
// 405 instead of trying a prefix route.
const std::vector<RouteTable::Route>* RouteTable::Find(std::string_view path) const {
    if (const auto exact = routes_.find(path); exact != routes_.end()) return &exact->second;
    const std::vector<Route>* found = nullptr;
    size_t longest = 0;
    // With prefixes "/a/" and "/a/b/", the path "/a/b/c" matches both, and the length 5 beats 3.
    // The >= lets an empty prefix match while longest is still 0.
    for (const auto& [prefix, routes] : prefixes_)
        if (path.starts_with(prefix) && prefix.size() >= longest) {
            found = &routes;
            longest = prefix.size();
        }
    return found;
}

void RouteTable::Upgrade(std::string path, UpgradeHandler handler) {
    // emplace leaves an existing entry in place and reports false, so a duplicate path throws and
    // the first handler stays.
    if (!upgrades_.emplace(std::move(path), std::move(handler)).second)
        throw std::logic_error("WebSocket route added twice");
}

std::string RouteTable::PathOf(std::string_view target) { return std::string(target.substr(0, target.find('?'))); }

Routed RouteTable::Dispatch(const IncomingRequest& request) const {
    Routed routed;
    routed.path = PathOf(request.target);
    const std::vector<Route>* found = Find(routed.path);
    if (!found) {
        routed.reply = Reply::Error(404, "unknown path");
        return routed;
    }
    const Route* route = nullptr;
    for (const Route& candidate : *found)
        if (candidate.method == request.method) route = &candidate;
    if (!route) {
        routed.reply = Reply::Error(405, "method not allowed");
        return routed;
    }

    std::string_view encoded;
    // Raw routes and GETs take their fields from the query; without a '?' encoded stays empty and
    // required fields are then reported missing.
    if (request.method == "GET" || route->raw) {
        const size_t query = request.target.find('?');
        if (query != std::string::npos) encoded = std::string_view(request.target).substr(query + 1);
    } else {
        // A body sent with no content type is read as a form; only a different type that is
        // actually named is refused.
        if (!request.contentType.empty() && MediaType(request.contentType) != FORM_CONTENT_TYPE) {
            routed.reply = Reply::Error(415, "form data expected");
            return routed;
        }
        encoded = request.body;
    }
    std::string error;
    std::optional<FormFields> fields = FormFields::Parse(encoded, error);
    if (!fields) {
        routed.reply = Reply::Error(400, error);
        return routed;
    }
    // Set before the rules run, so a reply for a missing or overlong field still carries what was
    // decoded.
    routed.fields = std::move(*fields);
    for (const FieldRule& rule : route->fields) {
        if (rule.required && !routed.fields.Has(rule.name)) {
            routed.reply = Reply::Error(400, "missing field: " + rule.name);
            return routed;
        }
        // Goes through the decoded pairs instead of looking up one value, so each pair with the
        // rule's name is measured. With a limit of 64, a size of 64 passes and 65 is refused.
        // Fields that no rule names are passed on unchecked.
        for (const auto& [name, value] : routed.fields.All())
            if (name == rule.name && value.size() > rule.maxLength) {
                routed.reply = Reply::Error(400, "field too long: " + rule.name);
                return routed;
            }
    }
    try {
        routed.reply = route->handler(RouteRequest{request.method, routed.path, routed.fields, request.peerAddress,
                                                   route->raw ? request.body : std::string()});
    } catch (const std::exception&) {
        // A handler's fault must not take the connection or the server down with it.
        routed.reply = Reply::Error(500, "internal error");
    }
    return routed;
}

// The pointer refers into the map; adding other routes leaves it valid, since map nodes don't
// move.
const UpgradeHandler* RouteTable::FindUpgrade(std::string_view path) const {
    const auto found = upgrades_.find(path);
    return found == upgrades_.end() ? nullptr : &found->second;
}

} // namespace server
