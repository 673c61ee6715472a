#include "engine/storage/JsonUtility.h"

namespace engine {

std::string ToJson(const JsonRecord& record, bool pretty) {
    // Invalid UTF-8 in a string field is replaced rather than thrown: a record write never fails.
    return record.dump(pretty ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<JsonRecord> FromJson(std::string_view text) {
    auto parsed = JsonRecord::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

}  // namespace engine
