#pragma once
// Fields of an HTML-style form, sent as application/x-www-form-urlencoded.
// Fields keep the order they were added in; a name may repeat.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
public:
    static constexpr const char* CONTENT_TYPE = "application/x-www-form-urlencoded";

    WebForm() = default;
    WebForm(std::initializer_list<std::pair<std::string, std::string>> fields);

    void AddField(std::string name, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

    // "name=value&name=value", every byte other than letters, digits and "-._~" percent-escaped,
    // so '&', '=', '+', spaces and non-ASCII bytes survive the trip.
    std::string Encode() const;

    static std::string Escape(const std::string& text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace engine
