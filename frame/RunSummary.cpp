/*
 * Keeps an ordered list of key and contributor pairs on the live Engine and turns it into one JSON
 * object on request. Contributors run in ToJsonLine, not when set, so values reflect the state at
 * that moment. A key stays in the output even when its contributor is empty, throws a standard
 * exception or returns bad JSON.
 */
#include "frame/RunSummary.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/storage/JsonUtility.h"
#include "frame/QoDebug.h"

namespace tovrin {
namespace {

/// The keys of the live engine's run, in the order they were first set.
struct RunContributors {
    std::vector<std::pair<std::string, RunSummary::Contributor>> keys;
};

std::vector<std::pair<std::string, RunSummary::Contributor>>& Contributors() {
    return engine::CurrentExtension<RunContributors>().keys;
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
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Looks the list up without creating it, unlike Set.
    if (RunContributors* run = engine ? engine->FindExtension<RunContributors>() : nullptr)
        std::erase_if(run->keys, [key](const auto& entry) { return entry.first == key; });
}

std::string RunSummary::ToJsonLine() {
    engine::JsonRecord summary = engine::JsonRecord::object();
    for (const auto& [key, contributor] : Contributors()) {
        std::optional<engine::JsonRecord> value;
        try {
            if (contributor)
                value = engine::FromJson(contributor());
        } catch (const std::exception& error) {
            // The loop goes on after a failure; value is still empty, so the warning below follows
            // this error and the key gets null.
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
    // Going through a JSON value adds the quotes and escapes: a"b becomes "a\"b".
    return engine::ToJson(engine::JsonRecord(std::string(value)));
}

std::string RunSummary::TextArray(const std::vector<std::string>& values) {
    return engine::ToJson(engine::JsonRecord(values));
}

}  // namespace tovrin
