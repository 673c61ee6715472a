#pragma once
// SaveDocumentView: the save document as support staff read it, each caller key with its
// value as the getters would give it (masked numbers unmasked), in document order.

#include <string>
#include <vector>

#include "progress/JsonValue.h"

namespace tovrin {

struct SaveEntryView {
    std::string key;      ///< the caller's key (without the "_" prefix), or the raw entry name
    JsonValue value;      ///< unmasked number, string, or the stored value as it is
    bool masked = false;  ///< a masked number (bools read as 0/1 here)
    bool raw = false;     ///< an entry without the "_" prefix, not a caller key
};

class SaveDocumentView {
  public:
    /// Every caller key of the document, then the raw entries other than the last update
    /// time; mask entries are left out.
    static std::vector<SaveEntryView> Entries(const JsonDictionary& rawData);
    /// One JSON object from caller key to value (raw entries left out).
    static JsonValue CallerKeyObject(const std::vector<SaveEntryView>& entries);
};

}  // namespace tovrin
