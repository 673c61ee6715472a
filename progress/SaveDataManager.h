#pragma once
// SaveDataManager<T>: one record of the object store under a fixed identifier, kept in
// memory: LoadData reads it (or the default) into Data, SaveData writes Data back at once.

#include <string>
#include <utility>

#include "progress/SaveGameSystem.h"

namespace tovrin {

template <class T>
class SaveDataManager {
  public:
    explicit SaveDataManager(std::string path) : Path_(std::move(path)) {}

    /// The identifier.
    const std::string& Path() const { return Path_; }

    /// The last loaded or assigned record.
    T& Data() { return data_; }
    const T& Data() const { return data_; }
    void SetData(T data) { data_ = std::move(data); }

    /// Reads the record (defaultValue when missing) into Data and returns it.
    T& LoadData(T defaultValue) {
        data_ = SaveGameSystem::ReadValue(Path_, std::move(defaultValue));
        return data_;
    }
    /// Writes Data under the identifier; false when it could not be written (logged).
    bool SaveData() { return SaveGameSystem::WriteValue(Path_, data_); }

  private:
    std::string Path_;
    T data_{};
};

}  // namespace tovrin
