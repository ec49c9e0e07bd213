// The web API's paths answered over real HTTP, byte for byte as the game reads them.
#include <gtest/gtest.h>

#include "tests/server/StandInFixture.h"

using glimmer_test::Answer;
using server::Account;

namespace {

// One request and its exact reply. Since an empty form means GET, a POST without fields can't be
// written as a row.
struct Exchange {
    const char* what;
    const char* path;
    engine::WebForm form; // empty: a GET
    long status;
    const char* body;
};

class WebApiReplies : public glimmer_test::StandInFixture {
protected:
    // The rows run in order against one server, so a row may rely on what earlier rows stored. A
    // mismatch is reported under its label and the remaining rows still run.
    void Run(const std::vector<Exchange>& exchanges) {
        for (const Exchange& exchange : exchanges) {
            SCOPED_TRACE(exchange.what);
            const Answer answer = exchange.form.Fields().empty() ? Get(exchange.path) : Post(exchange.path, exchange.form);
            EXPECT_EQ(answer.status, exchange.status);
            EXPECT_EQ(answer.body, exchange.body);
        }
    }
};

} // namespace

TEST_F(WebApiReplies, TheClockAnswersItsSecondsAsDecimalText) {
    standIn->SetClock(86400);
    Run({{"standing clock", "/helper/get_time_utc", {}, 200, "86400"}});
    // With the second argument true the clock runs on from the given second, so the reply is
    // checked against a range of five seconds rather than one exact text.
    standIn->SetClock(1700000000, true);
    const Answer running = Get("/helper/get_time_utc");
    EXPECT_GE(std::stoll(running.body), 1700000000);
    EXPECT_LE(std::stoll(running.body), 1700000005);
}

TEST_F(WebApiReplies, TheLocationIsTheAnswerSetForIt) {
    // Bodies are compared as text, so the order of the JSON members matters as well as their
    // values.
    Run({{"default: the caller's own address", "/json/", {}, 200,
          R"({"countryCode":"US","countryName":"United States","ipAddress":"127.0.0.1","region":"California"})"}});
    standIn->SetLocation({"203.0.113.9", "DE", "Germany", "Berlin"});
    Run({{"set", "/json/", {}, 200,
          R"({"countryCode":"DE","countryName":"Germany","ipAddress":"203.0.113.9","region":"Berlin"})"}});
}

TEST_F(WebApiReplies, FacebookAccountsGetANameThenACountry) {
    // The first row needs this account, so a failed preload ends the test here.
    ASSERT_TRUE(standIn->PreloadAccount(Account{"1001", "Ann", "vn"}));
    // The order carries the test: 2002 is unknown until submit_name registers it, and only then
    // does it take a country. 3003 is never registered, so its well-formed country is refused.
    // These refusals are status 200 with the body false, not a 4xx.
    Run({
        {"known account", "/score/check_facebook", {{"fbId", "1001"}}, 200, R"({"fb_id":"1001","name":"Ann"})"},
        {"unknown account", "/score/check_facebook", {{"fbId", "2002"}}, 200, "false"},
        {"a name registers the account", "/score/submit_name", {{"fbId", "2002"}, {"name", " Bo "}, {"appId", "g"}},
         200, "true"},
        {"its trimmed name is known", "/score/check_facebook", {{"fbId", "2002"}}, 200,
         R"({"fb_id":"2002","name":"Bo"})"},
        {"a blank name is refused", "/score/submit_name", {{"fbId", "2002"}, {"name", "  "}, {"appId", "g"}}, 200,
         "false"},
        {"a country for a known id", "/score/submit_country", {{"fbId", "2002"}, {"country", "VN"}}, 200, "true"},
        {"a country for an unknown id", "/score/submit_country", {{"fbId", "3003"}, {"country", "vn"}}, 200, "false"},
        {"not a two-letter code", "/score/submit_country", {{"fbId", "2002"}, {"country", "v1"}}, 200, "false"},
        {"the social id link", "/score/set_fb_user_id", {{"fbId", "Bo"}, {"appId", "g"}, {"fbUserId", "2002"}}, 200,
         "true"},
    });
}

TEST_F(WebApiReplies, ANicknameIsRegisteredOnceInAnyLetterCase) {
    // The first row registers abcdef1 and each later row on that name depends on it. ABCdef1
    // counts as the same nickname. The nickname can be given a country like an account, but
    // submit_name may not put another name on it.
    Run({
        {"new", "/score/submit_nick_name", {{"fbId", "abcdef1"}, {"appId", "g"}}, 200, "true"},
        {"taken", "/score/submit_nick_name", {{"fbId", "abcdef1"}, {"appId", "g"}}, 200, "false"},
        {"taken in another case", "/score/submit_nick_name", {{"fbId", "ABCdef1"}, {"appId", "g"}}, 200, "false"},
        {"blank", "/score/submit_nick_name", {{"fbId", " "}, {"appId", "g"}}, 200, "false"},
        {"a nickname takes a country", "/score/submit_country", {{"fbId", "abcdef1"}, {"country", "de"}}, 200,
         "true"},
        {"a Facebook name can't take over a nickname", "/score/submit_name",
         {{"fbId", "abcdef1"}, {"name", "Eve"}, {"appId", "g"}}, 200, "false"},
    });
}

TEST_F(WebApiReplies, AnalyticsRecordsAreAcceptedOnlyWithNumbers) {
    // userId may be left out, and a profit may be negative. A value that can't be read gets status
    // 400 with a reason in the body, unlike the score paths, which answer a refused name or
    // country with 200 and false.
    Run({
        {"purchase", "/analytic/save_user_iap",
         {{"appId", "g"}, {"ruby", "120"}, {"productId", "p1"}, {"productName", "Pack"}, {"price", "0.99"}}, 200,
         "true"},
        {"purchase with a user", "/analytic/save_user_iap",
         {{"appId", "g"}, {"userId", "u"}, {"ruby", "1"}, {"productId", "p"}, {"productName", "n"}, {"price", "2"}},
         200, "true"},
        {"a price that is not a number", "/analytic/save_user_iap",
         {{"appId", "g"}, {"ruby", "1"}, {"productId", "p"}, {"productName", "n"}, {"price", "cheap"}}, 400,
         "ruby and price must be numbers"},
        {"profit", "/analytic/save_pvp_profit",
         {{"appId", "g"}, {"ruby", "50"}, {"profit", "-20"}, {"isBot", "True"}}, 200, "true"},
        {"bot flag out of its two words", "/analytic/save_pvp_profit",
         {{"appId", "g"}, {"ruby", "50"}, {"profit", "1"}, {"isBot", "yes"}}, 400, "isBot must be True or False"},
    });
}

TEST_F(WebApiReplies, RefusalsAre4xxWithALogLineAndTheServerGoesOn) {
    // The wrong-method row has a field only to make Run send a POST to a path that answers GET.
    // The long field is 129 characters, and the reply names the field at fault without repeating
    // its value.
    Run({
        {"unknown path", "/score/nothing", {{"fbId", "1"}}, 404, "unknown path"},
        {"wrong method", "/helper/get_time_utc", {{"a", "1"}}, 405, "method not allowed"},
        {"missing field", "/score/submit_nick_name", {{"appId", "g"}}, 400, "missing field: fbId"},
        {"field too long", "/score/submit_nick_name", {{"fbId", std::string(129, 'a')}, {"appId", "g"}}, 400,
         "field too long: fbId"},
    });
    // The body is written by hand because it must carry a broken escape: G is not a hexadecimal
    // digit, so %G0 can't be decoded.
    const Answer malformed =
        glimmer_test::Await(engine::WebRequest::Post(standIn->Url() + "/score/check_facebook", "fbId=%G0",
                                                     engine::WebForm::CONTENT_TYPE));
    EXPECT_EQ(malformed.status, 400);
    // A new clock value proves that the reply below is produced after the refusals.
    standIn->SetClock(5);
    Run({{"still serving", "/helper/get_time_utc", {}, 200, "5"}});
    bool logged = false;
    // The matching line may stand anywhere in the log, so one hit is enough and later lines don't
    // undo it.
    for (const std::string& line : ServerLog()) logged |= line.find("/score/nothing 404") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(WebApiReplies, FormValuesArriveExactlyAsTheGameSentThem) {
    // Each character here would change if an encoding step were missed or done twice: & would
    // split the field, + would turn into a space, and %41 would turn into A. The last two bytes
    // are one accented letter in UTF-8.
    const std::string name = "A&B=C+D %41 \xC3\xA9";
    ASSERT_EQ(Post("/score/submit_name", {{"fbId", "77"}, {"name", name}, {"appId", "g"}}).body, "true");
    EXPECT_EQ(Post("/score/check_facebook", {{"fbId", "77"}}).body,
              "{\"fb_id\":\"77\",\"name\":\"A&B=C+D %41 \xC3\xA9\"}");
    const std::vector<server::LoggedRequest> sent = standIn->RequestsTo("/score/submit_name");
    // Must hold before sent[0] is read, since indexing an empty list is undefined.
    ASSERT_EQ(sent.size(), 1u);
    // The recorded request is checked as well as the reply, so two errors that cancel each other
    // in storing and answering would still show.
    EXPECT_EQ(sent[0].fields.Value("name"), name);
}

TEST_F(WebApiReplies, ANameThatIsNotUtf8StillGivesValidJson) {
    // The byte FF can't occur in UTF-8. The name is accepted all the same, and the reply carries
    // the replacement character U+FFFD, the bytes EF BF BD, in its place.
    ASSERT_EQ(Post("/score/submit_name", {{"fbId", "88"}, {"name", "Bad\xFF"}, {"appId", "g"}}).body, "true");
    EXPECT_EQ(Post("/score/check_facebook", {{"fbId", "88"}}).body, "{\"fb_id\":\"88\",\"name\":\"Bad\xEF\xBF\xBD\"}");
}
