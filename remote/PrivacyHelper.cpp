/*
 * Keeps the opt-out choice as an integer preference and announces each opt-out through an event.
 */
#include "remote/PrivacyHelper.h"

#include "engine/storage/PreferenceStore.h"
#include "frame/EventCenter.h"
#include "remote/OnOptOutEvent.h"

namespace tovrin {

bool PrivacyHelper::IsOptOut() const {
    return engine::PreferenceStore::Instance().GetInt(IS_OPT_OUT, 0) != 0;
}

void PrivacyHelper::SetIsOptOut(bool value) {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Instance();
    preferences.SetInt(IS_OPT_OUT, value ? 1 : 0);
    preferences.Save();
    // Posted after the value is stored, so a listener that calls IsOptOut() already gets true.
    if (value)
        EventCenter::PostEvent<OnOptOutEvent>();
}

}  // namespace tovrin
