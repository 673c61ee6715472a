#pragma once
// OnSaveFinishEvent: posted through the EventCenter after every write of the save document.

#include <string>
#include <vector>

#include "frame/EventCenter.h"

namespace tovrin {

class OnSaveFinishEvent : public IEventWithData {
  public:
    OnSaveFinishEvent() = default;
    OnSaveFinishEvent(std::vector<std::string> keys, bool success)
        : keyList(std::move(keys)), isSuccess(success) {}

    /// The keys set since the previous write, in order, repeats included.
    std::vector<std::string> keyList;
    /// Whether the file was written; on failure the document stays in memory and is written
    /// again with the next change.
    bool isSuccess = true;
};

}  // namespace tovrin
