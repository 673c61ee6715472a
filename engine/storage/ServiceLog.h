#pragma once
// Internal: the one place where the storage, device and network services write their
// warnings, so they can move to the engine's log without touching the callers. Tests capture
// the lines with ScopedCapture.

#include <string>
#include <string_view>
#include <vector>

namespace engine::service_log {

void Warning(std::string_view message);
void Error(std::string_view message);

/// While alive, lines go into `lines` ("Warning: ..." / "Error: ...") instead of the log.
/// Captures nest; the innermost one receives.
class ScopedCapture {
  public:
    ScopedCapture();
    ~ScopedCapture();
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

    std::vector<std::string> lines;

  private:
    ScopedCapture* previous_;
};

}  // namespace engine::service_log
