/*
 * Checks how a request finds its handler and what is refused before the handler runs. Routes()
 * builds one table whose handlers echo the fields, body or path they were given, so a reply body
 * shows both which route was chosen and what it read. The request helpers fill in an
 * IncomingRequest, and Dispatch is called directly, without a network. Separate tests cover adding
 * a route twice and the forms of a reply.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "server/http/RouteTable.h"

using namespace server;

namespace {

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct DispatchCase {
    const char* name;
    IncomingRequest request;
    int status;
    const char* body;
};

// One POST route with a required and an optional field, and one GET route reading its query;
// each answers what it read.
RouteTable Routes() {
    RouteTable routes;
    // The numbers are the longest values accepted: "abc" passes for a, "abcd" gets a 400. A
    // missing b reads as "", so the echo then ends in a bare "|".
    routes.Post("/p", {Field("a", 3), OptionalField("b", 2)},
                [](const RouteRequest& r) { return Reply::Text(r.fields.Value("a") + "|" + r.fields.Value("b")); });
    routes.Get("/g", {Field("q")}, [](const RouteRequest& r) { return Reply::Text(r.fields.Value("q")); });
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    routes.Post("/throws", {}, [](const RouteRequest&) -> Reply { throw std::runtime_error("broken handler"); });
    // Raw routes: the body as sent, the query's fields.
    routes.PostRaw("/raw", {Field("key", 4)},
                   [](const RouteRequest& r) { return Reply::Text(r.body + "|" + r.fields.Value("key")); });
    // Serves whatever lies below /u/, and the handler sees the whole path, not just the part after
    // the prefix.
    routes.PutUnder("/u/", {Field("auth")},
                    [](const RouteRequest& r) { return Reply::Text(r.path + "|" + r.body + "|" + r.fields.Value("auth")); });
    // /u/deep/x lies under both prefixes. This route asks for no auth field, so a request without
    // one succeeds only if the longer prefix is chosen.
    routes.PutUnder("/u/deep/", {}, [](const RouteRequest& r) { return Reply::Text("deep " + r.path); });
    // Lies under /u/ as well, but is registered as a whole path and for GET.
    routes.Get("/u/exact", {}, [](const RouteRequest&) { return Reply::Text("exact"); });
    return routes;
}

// Form data is the default type; cases about the content type pass their own, including an empty
// one.
IncomingRequest Post(std::string target, std::string body,
                     std::string type = "application/x-www-form-urlencoded") {
    return {"POST", std::move(target), std::move(type), std::move(body), "127.0.0.1"};
}
IncomingRequest Get(std::string target) { return {"GET", std::move(target), "", "", "127.0.0.1"}; }
IncomingRequest Put(std::string target, std::string body) {
    return {"PUT", std::move(target), "application/json", std::move(body), "127.0.0.1"};
}

class Dispatching : public ::testing::TestWithParam<DispatchCase> {};

} // namespace

TEST_P(Dispatching, EachRequestGetsItsStatusAndBody) {
    // The table is built anew for each case, so no case depends on another.
    const Routed routed = Routes().Dispatch(GetParam().request);
    EXPECT_EQ(routed.reply.status, GetParam().status);
    EXPECT_EQ(routed.reply.body, GetParam().body);
}

// A known path with the wrong method gives 405 and an unknown path 404, and /p/ doesn't count as
// /p. Limits apply after decoding: %41%42%43 is nine characters on the wire but three bytes as
// "ABC", which just fits. Raw routes skip the form check on the body, yet their query fields keep
// their limits. What a handler throws becomes a plain 500 without the exception's text.
INSTANTIATE_TEST_SUITE_P(
    Table, Dispatching,
    ::testing::Values(
        DispatchCase{"Served", Post("/p", "a=abc&b=xy"), 200, "abc|xy"},
        DispatchCase{"OptionalFieldMayBeMissing", Post("/p", "a=1"), 200, "1|"},
        DispatchCase{"FieldsAreDecoded", Post("/p", "a=%41+B"), 200, "A B|"},
        DispatchCase{"CharsetParameterIsFine", Post("/p", "a=1", "application/x-www-form-urlencoded; charset=UTF-8"),
                     200, "1|"},
        DispatchCase{"NoContentTypeReadsAsForm", Post("/p", "a=1", ""), 200, "1|"},
        DispatchCase{"FieldTooLong", Post("/p", "a=abcd"), 400, "field too long: a"},
        DispatchCase{"OptionalFieldTooLong", Post("/p", "a=1&b=123"), 400, "field too long: b"},
        DispatchCase{"LengthCountsDecodedBytes", Post("/p", "a=%41%42%43"), 200, "ABC|"},
        DispatchCase{"MissingField", Post("/p", "b=1"), 400, "missing field: a"},
        DispatchCase{"MalformedBody", Post("/p", "a=%zz"), 400, "malformed percent-escape in form data"},
        DispatchCase{"NotAForm", Post("/p", "{\"a\":1}", "application/json"), 415, "form data expected"},
        DispatchCase{"WrongMethod", Get("/p"), 405, "method not allowed"},
        DispatchCase{"UnknownPath", Post("/nope", "a=1"), 404, "unknown path"},
        DispatchCase{"PathIsMatchedWhole", Post("/p/", "a=1"), 404, "unknown path"},
        DispatchCase{"QueryOfAGet", Get("/g?q=x%20y"), 200, "x y"},
        DispatchCase{"QueryFieldMissing", Get("/g"), 400, "missing field: q"},
        DispatchCase{"HandlerFailure", Post("/throws", ""), 500, "internal error"},
        DispatchCase{"RawBodyAsSent", Post("/raw?key=k1", "{\"a\":1}", "application/json"), 200, "{\"a\":1}|k1"},
        DispatchCase{"RawRouteChecksItsQuery", Post("/raw?key=toolong", "{}", "application/json"), 400,
                     "field too long: key"},
        DispatchCase{"UnderAPrefix", Put("/u/a/M.json?auth=t", "500"), 200, "/u/a/M.json|500|t"},
        DispatchCase{"LongestPrefixWins", Put("/u/deep/x", "1"), 200, "deep /u/deep/x"},
        DispatchCase{"AnExactPathWinsOverAPrefix", Get("/u/exact"), 200, "exact"},
        DispatchCase{"APrefixServesOnlyItsMethods", Get("/u/a.json?auth=t"), 405, "method not allowed"},
        DispatchCase{"ThePrefixAloneIsNoPath", Put("/u", "1"), 404, "unknown path"}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// A route is identified by path and method together: a second POST on /p is a programming error
// and throws, while a GET on the same path is a new route.
TEST(RouteTableRules, APathAndMethodAreAddedOnce) {
    RouteTable routes = Routes();
    EXPECT_THROW(routes.Post("/p", {}, [](const RouteRequest&) { return Reply::Bool(true); }), std::logic_error);
    EXPECT_NO_THROW(routes.Get("/p", {}, [](const RouteRequest&) { return Reply::Bool(true); }));
}

TEST(RouteTableRules, RepliesCarryTheWebApisWordsAndTypes) {
    // The bare words are the whole body, with no quotes or JSON object around them.
    EXPECT_EQ(Reply::Bool(true).body, "true");
    EXPECT_EQ(Reply::Bool(false).body, "false");
    EXPECT_EQ(Reply::Json("{}").contentType, "application/json");
}
