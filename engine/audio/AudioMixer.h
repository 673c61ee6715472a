#pragma once
// AudioMixer: the sound device (SDL2_mixer). Open() opens it when there is one; when it cannot
// (no device, no driver, a headless run that never calls Open) the game runs silent: audio
// sources keep their state and timing exactly as with sound, nothing is heard, and one log
// line says why. Headless runs never open audio.
//
// Playback state is kept by the engine, not the device: every playing sound advances by the
// frame's unscaled time, so isPlaying() and time() are the same with or without a device and
// replays stay exact. When the device is open each playing sound also has a mixer channel whose
// volume follows its source.

#include <string>

namespace engine {

struct AudioMixerOptions {
    int frequency = 44100;
    int channels = 2;
    int chunkSize = 1024;
    /// Mixer channels (sounds heard at once); further sounds play silently.
    int voices = 32;
};

class AudioMixer {
  public:
    /// Opens the device; false (one log line, silent mode) when it cannot. Opening twice keeps
    /// the first device.
    static bool Open(const AudioMixerOptions& options = {});
    /// Stops every sound and closes the device (back to silent).
    static void Close();
    /// True while a device is open.
    static bool IsOpen();
    /// Why the last Open failed (empty after a success or before any attempt).
    static const std::string& lastError();

    /// Overall volume 0..1 (clamped), applied on top of every source.
    static float masterVolume();
    static void SetMasterVolume(float volume);
};

}  // namespace engine
