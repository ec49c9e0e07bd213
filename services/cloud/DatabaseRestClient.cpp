/*
 * Builds record addresses by chaining nodes: each step extends its parent's address and log path
 * and inherits its validity flag. Nothing is sent here; a caller takes the finished address from
 * EndURL. A client must be constructed before nodes are made, since an empty root gives nodes that
 * are refused.
 */
#include "services/cloud/DatabaseRestClient.h"

#include "engine/net/WebForm.h"
#include "services/LogSafe.h"

namespace FirebaseRestClient {
namespace {

std::string& Root() {
    static std::string root;
    return root;
}

std::string& Auth() {
    static std::string auth;
    return auth;
}

} // namespace

// Trailing slashes are dropped because each child adds its own: root "db//" becomes "db", and
// child "users" then gives "db/users".
DatabaseRestClient::DatabaseRestClient(std::string rootURL, std::string auth) {
    while (!rootURL.empty() && rootURL.back() == '/') rootURL.pop_back();
    Root() = std::move(rootURL);
    Auth() = std::move(auth);
}

const std::string& DatabaseRestClient::RootURL() { return Root(); }

// The limit counts bytes, so a name in multi-byte UTF-8 reaches it with fewer characters.
bool DatabaseRestClient::IsKey(std::string_view name) {
    return !name.empty() && name.size() <= 768 && name.find_first_of("/.#$[]") == std::string_view::npos;
}

DatabaseRestClient::ChildNode DatabaseRestClient::GetChild(const std::string& name) const {
    return ChildNode(Root(), "", name, !Root().empty());
}

DatabaseRestClient::ChildNode::ChildNode(const std::string& parentUrl, const std::string& parentLog,
                                         const std::string& name, bool valid)
    : m_Name(name), m_URL(parentUrl + "/" + engine::WebForm::Escape(name)), m_Valid(valid && IsKey(name)) {
    // The first step names the collection; the steps after it (account ids) are masked.
    m_LogName = parentLog.empty() ? "/" + name : parentLog + "/" + (parentLog.find('/', 1) == std::string::npos
                                                                         ? Root::MaskId(name)
                                                                         : name);
}

DatabaseRestClient::ChildNode DatabaseRestClient::ChildNode::GetChild(const std::string& name) const {
    // Validity is passed down, so one refused step also refuses the nodes below it.
    return ChildNode(m_URL, m_LogName, name, m_Valid);
}

std::string DatabaseRestClient::ChildNode::EndURL() const {
    if (!m_Valid) return {};
    // The token is read now, while the root inside m_URL was fixed when the node was made; a
    // client constructed in between changes only the token.
    return m_URL + ".json?auth=" + engine::WebForm::Escape(Auth());
}

} // namespace FirebaseRestClient
