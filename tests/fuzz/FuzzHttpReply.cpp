// A server's reply as the services take it: the first two bytes are the status, the rest the body,
// given to the log form of a reply and to the readers of the location and name-check replies.
#include <string>

#include "services/JsonDotNetModule.h"
#include "services/LogSafe.h"
#include "services/RecordJson.h"
#include "services/location/UserLocationIP.h"
#include "services/login/LoginFacebookModule.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const long status = data[0] * 256L + data[1];
    const std::string_view body = fuzz::Text(data + 2, size - 2);
    (void)Root::ReplyForLog(status, body);
    const Root::JsonDotNetModule json;
    (void)json.FromJson<Root::UserLocationIP::CountryInfoIP>(body);
    (void)json.FromJson<Root::UserInfo>(body);
    return 0;
}
