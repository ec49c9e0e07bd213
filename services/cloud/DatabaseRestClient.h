#pragma once
// Addresses of the cloud database's REST interface: the root, then one path step per child,
// then ".json?auth=" and the sign-in token. Every step and the token are percent-encoded, and a
// step that is no database key (empty, or holding one of "/ . # $ [ ]") makes the address empty,
// so a request for it fails at once instead of reaching another record. The root and the token
// are held once per process: constructing a client replaces both.
#include <string>
#include <string_view>

namespace FirebaseRestClient {

class DatabaseRestClient {
public:
    class ChildNode {
    public:
        ChildNode GetChild(const std::string& name) const;
        // This node's address with the token; empty text when a step was refused.
        std::string EndURL() const;
        // The path of the node below the root with every step but the first masked, for logs.
        std::string LogName() const { return m_LogName; }

        std::string m_Name;
        std::string m_URL;

    private:
        friend class DatabaseRestClient;
        ChildNode(const std::string& parentUrl, const std::string& parentLog, const std::string& name, bool valid);
        bool m_Valid = true;
        std::string m_LogName;
    };

    DatabaseRestClient(std::string rootURL, std::string auth);

    ChildNode GetChild(const std::string& name) const;

    // A key the database accepts as one path step.
    static bool IsKey(std::string_view name);
    static const std::string& RootURL();
};

} // namespace FirebaseRestClient
