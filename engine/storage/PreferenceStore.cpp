/*
 * Keeps preferences in memory as a map that is loaded lazily from one file and written back only
 * when changed. Every read goes through Find and every set through Put, and both call EnsureLoaded
 * first, so the file is read once before the map is used. Two flags steer this: loaded_ says the
 * load was attempted, dirty_ says that memory and file may differ. The load can run inside const
 * getters, which is why the members are mutable.
 */
#include "engine/storage/PreferenceStore.h"

#include <cstring>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferenceFileFormatInternal.h"

namespace engine {
namespace {

/// Equal values of the same type; floats compare by their bits, so -0 replaces 0 and NaN NaN.
bool SameValue(const PreferenceStore::Value& a, const PreferenceStore::Value& b) {
    const auto* x = std::get_if<float>(&a);
    const auto* y = std::get_if<float>(&b);
    // Plain == would treat -0.0 and 0.0 as equal and drop that change, and would treat a NaN as
    // different from itself, marking the store dirty each time the same NaN is set.
    if (x && y) {
        return std::memcmp(x, y, sizeof(float)) == 0;
    }
    // Variants holding different types are unequal, so integer 1 and float 1.0 count as a change.
    return a == b;
}

/// The engine's shared store. It is saved when the Engine ends (extensions go after every
/// object's OnApplicationQuit and OnDestroy, so what they stored is kept).
struct SharedStore {
    // Empty until Instance() is first called, so an Engine whose preferences were never used has
    // nothing to save.
    std::optional<PreferenceStore> store;
    SharedStore() = default;
    SharedStore(const SharedStore&) = delete;
    SharedStore& operator=(const SharedStore&) = delete;
    ~SharedStore() {
        if (store)
            store->SaveIfLoaded();
    }
};

std::optional<PreferenceStore>& InstanceSlot() {
    return CurrentExtension<SharedStore>().store;
}

}  // namespace

// The returned reference points into the Engine's extension, so it must not be kept beyond that
// Engine.
PreferenceStore& PreferenceStore::Instance() {
    std::optional<PreferenceStore>& slot = InstanceSlot();
    if (!slot) {
        slot.emplace();
    }
    return *slot;
}

// Unlike Instance(), this puts no store in an empty slot; with no Engine or no store it does
// nothing.
void PreferenceStore::SaveInstanceIfLoaded() {
    Engine* engine = Engine::CurrentOrNull();
    SharedStore* shared = engine ? engine->FindExtension<SharedStore>() : nullptr;
    if (shared && shared->store) {
        shared->store->SaveIfLoaded();
    }
}

void PreferenceStore::SaveIfLoaded() {
    // Save() loads the file first, so without this test an untouched store would be read at
    // shutdown only to find nothing to write.
    if (loaded_) {
        Save();
    }
}

std::filesystem::path PreferenceStore::FilePath() const {
    if (file_.empty()) {
        // The resolved path is remembered, so a later change of the data folder does not move a
        // store that has already looked it up.
        file_ = DataPaths::PersistentDataPath() / kFileName;
    }
    return file_;
}

void PreferenceStore::EnsureLoaded() const {
    if (!loaded_) {
        Load();
        // Set whatever Load() found, so an unreadable file is reported once instead of on every
        // access.
        loaded_ = true;
    }
}

void PreferenceStore::Load() const {
    std::filesystem::path file = FilePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;  // a first run: nothing stored yet
    }
    std::optional<std::string> text = ReadFile(file);
    std::optional<preference_file::Entries> entries =
        text ? preference_file::Decode(*text) : std::nullopt;
    if (!entries) {
        Log::Warning("Preferences file " + file.string() +
                     " cannot be read; starting with defaults, it is replaced at the "
                     "next save");
        // Without this, Save() would return early when no value was changed and leave the
        // unreadable file in place.
        dirty_ = true;
        return;
    }
    values_ = std::move(*entries);
}

// The pointer refers to the map's own element and dangles once that key is deleted, so the getters
// copy the value out at once.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    EnsureLoaded();
    auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

// Marks the store dirty only on a real change: after SetInt("score", 12), a second identical call
// leaves dirty_ alone, while SetFloat("score", 12.0f) replaces the value and its type.
void PreferenceStore::Put(std::string_view key, Value value) {
    EnsureLoaded();
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        dirty_ = true;
    } else if (!SameValue(found->second, value)) {
        found->second = std::move(value);
        dirty_ = true;
    }
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const Value* value = Find(key);
    const auto* integer = value ? std::get_if<std::int32_t>(value) : nullptr;
    return integer ? *integer : defaultValue;
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key);
    const auto* real = value ? std::get_if<float>(value) : nullptr;
    return real ? *real : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    EnsureLoaded();
    if (auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    // Loading first is essential: on an unloaded store the map would look empty, nothing would be
    // marked, and the next access would bring the old values back from the file.
    EnsureLoaded();
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

FileResult PreferenceStore::Save() {
    EnsureLoaded();
    if (!dirty_) {
        return FileResult::Success();
    }
    FileResult result = WriteFileAtomically(FilePath(), preference_file::Encode(values_));
    if (result) {
        // Cleared only after a successful write, so a failed one is tried again by the next
        // Save().
        dirty_ = false;
    } else {
        Log::Warning("Preferences not saved: " + result.error);
    }
    return result;
}

}  // namespace engine
