#pragma once
// AudioClipLibrary: a game's sounds by id. A clip is registered ready-made or as a generator
// that makes it on first use (synthesis takes a moment, and a headless run that never plays a
// sound never pays for it).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
  public:
    using Generator = std::function<AudioClip()>;

    AudioClipLibrary();
    ~AudioClipLibrary();
    AudioClipLibrary(const AudioClipLibrary&) = delete;
    AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

    /// The live Engine's library that audio sources play from; it goes with the Engine. It
    /// starts empty: the game registers its sounds into it while it sets up its engine.
    static AudioClipLibrary& Global();

    /// Adds or replaces a clip; an empty id is refused (false, error line).
    bool Register(AudioClip clip);
    bool Register(std::string_view id, Generator generator);
    bool Contains(std::string_view id) const;
    /// The clip, made now if it is a generator's; nullptr for an unknown id. Valid until the
    /// id is registered again or removed.
    const AudioClip* Find(std::string_view id);
    void Remove(std::string_view id);
    void Clear();
    /// Registered ids, sorted.
    std::vector<std::string> ids() const;

  private:
    struct Entry {
        Generator generator;
        std::unique_ptr<AudioClip> clip;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
