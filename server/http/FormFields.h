#pragma once
// Fields of an application/x-www-form-urlencoded body or of a query string, decoded, in the
// order they were sent.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

class FormFields {
public:
    using Field = std::pair<std::string, std::string>;

    FormFields() = default;
    explicit FormFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

    // "a=1&b=x%20y": '+' reads as a space and %XX as its byte; a name without '=' has an empty
    // value and empty pieces ("a=1&&b=2") are skipped. None when a '%' is not followed by two
    // hex digits, with the reason in `error`.
    static std::optional<FormFields> Parse(std::string_view encoded, std::string& error);

    // The first value of that name; empty text when absent.
    std::string Value(std::string_view name) const;
    bool Has(std::string_view name) const;
    const std::vector<Field>& All() const { return fields_; }

private:
    std::vector<Field> fields_;
};

} // namespace server
