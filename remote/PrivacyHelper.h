#pragma once
// PrivacyHelper: the user's data-sharing opt-out, kept in the preference store. Every upload
// of the analytics and logging services checks IsOptOut() before sending.

#include "frame/ServiceSingleton.h"

namespace tovrin {

class PrivacyHelper : public service::Singleton<PrivacyHelper> {
  public:
    static constexpr const char* IS_OPT_OUT = "Quenlo_Privacy_IS_OPT_OUT";

    /// Whether the user opted out (the stored integer is non-zero).
    bool IsOptOut() const;
    /// Stores 1 or 0 and saves the preference store at once; setting true posts
    /// OnOptOutEvent (on every such call), setting false posts nothing.
    void SetIsOptOut(bool value);
};

}  // namespace tovrin
