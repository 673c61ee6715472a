#pragma once
// Implemented by components that cache configuration values: a ConfigResponseHandler on the
// same scene object calls OnConfigUpdated() whenever a new flight has arrived.

namespace tovrin {

class IConfigResponseHandler {
  public:
    virtual ~IConfigResponseHandler() = default;
    /// Re-read the cached values (main thread, inside the frame loop).
    virtual void OnConfigUpdated() = 0;
};

}  // namespace tovrin
