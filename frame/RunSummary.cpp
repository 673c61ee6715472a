#include "frame/RunSummary.h"

#include <utility>

#include "engine/storage/JsonUtility.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

std::vector<std::pair<std::string, RunSummary::Contributor>>& Contributors() {
    static std::vector<std::pair<std::string, RunSummary::Contributor>> contributors;
    return contributors;
}

}  // namespace

void RunSummary::Set(const std::string& key, Contributor contributor) {
    for (auto& [existing, value] : Contributors()) {
        if (existing == key) {
            value = std::move(contributor);
            return;
        }
    }
    Contributors().emplace_back(key, std::move(contributor));
}

void RunSummary::Remove(std::string_view key) {
    std::erase_if(Contributors(), [key](const auto& entry) { return entry.first == key; });
}

void RunSummary::Clear() {
    Contributors().clear();
}

std::string RunSummary::ToJsonLine() {
    engine::JsonRecord summary = engine::JsonRecord::object();
    for (const auto& [key, contributor] : Contributors()) {
        std::optional<engine::JsonRecord> value;
        try {
            if (contributor)
                value = engine::FromJson(contributor());
        } catch (const std::exception& error) {
            QoDebug::LogError("Summary", "value of \"" + key + "\" failed: " + error.what());
        }
        if (!value)
            QoDebug::LogWarning("Summary", "value of \"" + key + "\" is not JSON");
        summary[key] = value ? *value : engine::JsonRecord();
    }
    return engine::ToJson(summary);
}

std::string RunSummary::Number(long long value) {
    return std::to_string(value);
}

std::string RunSummary::Text(std::string_view value) {
    return engine::ToJson(engine::JsonRecord(std::string(value)));
}

std::string RunSummary::TextArray(const std::vector<std::string>& values) {
    return engine::ToJson(engine::JsonRecord(values));
}

}  // namespace tovrin
