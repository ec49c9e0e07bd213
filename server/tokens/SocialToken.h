#pragma once
// The access tokens of the social-login stand-in: the SDK stand-in mints one at each sign-in and
// the identity stand-in reads the user back from it. A token carries its user id, a fresh nonce
// and a checksum, so a token the SDK stand-in did not mint (or a mangled one) is refused. It is
// a test format, not a credential: the checksum keeps out mistakes, not an attacker.
#include <optional>
#include <string>
#include <string_view>

namespace server {

// A new token for the user (ASCII letters, digits and '.', safe in a form or a URL).
std::string MintSocialToken(std::string_view userId);
// The user a token was minted for; none when it is not a token of this format.
std::optional<std::string> SocialTokenUser(std::string_view token);

} // namespace server
