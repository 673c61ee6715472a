/*
 * Maps ids to clips that are stored ready-made or produced by a generator on the first Find and
 * then kept. Both Register overloads leave an entry with either a clip or a callable generator,
 * and Find relies on that when it calls the generator unchecked.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

AudioClipLibrary::AudioClipLibrary() = default;
AudioClipLibrary::~AudioClipLibrary() = default;

namespace {

/// The engine's library.
struct EngineClips {
    AudioClipLibrary library;
};

}  // namespace

AudioClipLibrary& AudioClipLibrary::Global() {
    return CurrentExtension<EngineClips>().library;
}

bool AudioClipLibrary::Register(AudioClip clip) {
    if (clip.id.empty()) {
        Log::Error("Audio> refused a clip without an id");
        return false;
    }
    // Copied first, because the clip and its id are moved into the entry below.
    std::string id = clip.id;
    Entry& entry = entries_[id];
    entry.generator = nullptr;
    entry.clip = std::make_unique<AudioClip>(std::move(clip));
    return true;
}

bool AudioClipLibrary::Register(std::string_view id, Generator generator) {
    if (id.empty() || !generator) {
        Log::Error("Audio> refused clip '" + std::string(id) + "': give an id and a generator");
        return false;
    }
    Entry& entry = entries_[std::string(id)];
    entry.generator = std::move(generator);
    // Dropping the old clip makes the next Find run the new generator; pointers to the old clip
    // end here.
    entry.clip.reset();
    return true;
}

bool AudioClipLibrary::Contains(std::string_view id) const {
    return entries_.find(id) != entries_.end();
}

const AudioClip* AudioClipLibrary::Find(std::string_view id) {
    auto it = entries_.find(id);
    if (it == entries_.end())
        return nullptr;
    Entry& entry = it->second;
    if (!entry.clip) {
        // Runs once per registration, since the result is kept. If the generator throws, the entry
        // still has no clip and the next Find tries again.
        entry.clip = std::make_unique<AudioClip>(entry.generator());
        // The registered id replaces whatever id the generator gave its clip.
        entry.clip->id = it->first;
    }
    return entry.clip.get();
}

void AudioClipLibrary::Remove(std::string_view id) {
    auto it = entries_.find(id);
    if (it != entries_.end())
        entries_.erase(it);
}

void AudioClipLibrary::Clear() {
    entries_.clear();
}

std::vector<std::string> AudioClipLibrary::ids() const {
    std::vector<std::string> result;
    for (const auto& [id, entry] : entries_) result.push_back(id);
    return result;
}

}  // namespace engine
