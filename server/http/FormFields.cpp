#include "server/http/FormFields.h"

namespace server {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%') {
            const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
            if (high < 0 || low < 0) return std::nullopt;
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

} // namespace

std::optional<FormFields> FormFields::Parse(std::string_view encoded, std::string& error) {
    std::vector<Field> fields;
    size_t start = 0;
    while (start <= encoded.size()) {
        size_t end = encoded.find('&', start);
        if (end == std::string_view::npos) end = encoded.size();
        const std::string_view piece = encoded.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        const size_t equals = piece.find('=');
        std::optional<std::string> name = Decode(piece.substr(0, equals));
        std::optional<std::string> value =
            equals == std::string_view::npos ? std::optional<std::string>("") : Decode(piece.substr(equals + 1));
        if (!name || !value) {
            error = "malformed percent-escape in form data";
            return std::nullopt;
        }
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return FormFields(std::move(fields));
}

std::string FormFields::Value(std::string_view name) const {
    for (const auto& [fieldName, value] : fields_)
        if (fieldName == name) return value;
    return {};
}

bool FormFields::Has(std::string_view name) const {
    for (const auto& field : fields_)
        if (field.first == name) return true;
    return false;
}

} // namespace server
