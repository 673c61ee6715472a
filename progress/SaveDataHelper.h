#pragma once
// SaveDataHelper: the service-layer singleton that owns the save document and its file
// "saveData" in the documents folder (enciphered while the environment's encryptSaveData is
// on; see SaveDocumentFile for the backup and the handling of unreadable files).
//
// Every setter records its key and calls Save(). Save() defers the write by one frame on the
// application context (GlobalContext), so all changes of a frame land in one write and one
// OnSaveFinishEvent; without a context it writes at once. A pending write is also flushed
// when the app goes to the background or closes.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "frame/ServiceSingleton.h"
#include "progress/DateTime.h"
#include "progress/Paths.h"
#include "progress/SaveData.h"
#include "progress/SaveDocumentFile.h"

namespace tovrin {

class ApplicationWentBackgroundEvent;
class ApplicationCloseEvent;

class SaveDataHelper : public service::Singleton<SaveDataHelper> {
  public:
    static constexpr const char* TAG = "SaveData";
    static constexpr const char* FILENAME = "saveData";

    /// Paths::DocumentsDirectory().
    static std::filesystem::path Directory() { return Paths::DocumentsDirectory(); }

    /// Made by Instance(); the document is loaded in Initialize().
    SaveDataHelper() = default;
    ~SaveDataHelper() override;

    bool HasKey(std::string_view key) const { return saveData_.HasKey(key); }
    /// Removes the key's value entry, then Save().
    bool DeleteKey(std::string_view key);
    /// Empties the document, then Save().
    void DeleteAll();
    /// Empties the document and deletes its file and backup, without writing.
    static void DeleteSaveFile();

    bool GetBool(std::string_view key, bool defaultValue) const {
        return saveData_.GetBool(key, defaultValue);
    }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const {
        return saveData_.GetInt(key, defaultValue);
    }
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const {
        return saveData_.GetLong(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const {
        return saveData_.GetFloat(key, defaultValue);
    }
    double GetDouble(std::string_view key, double defaultValue) const {
        return saveData_.GetDouble(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string defaultValue) const {
        return saveData_.GetString(key, std::move(defaultValue));
    }
    DateTime GetDateTime(std::string_view key, DateTime defaultValue) const {
        return saveData_.GetDateTime(key, defaultValue);
    }

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetLong(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    void SetString(std::string_view key, std::string_view value);
    void SetDateTime(std::string_view key, DateTime value);

    // Collections and records (see SaveData for the stored forms and refused types).
    template <class T>
    std::vector<T> GetArray(std::string_view key, std::vector<T> defaultValue) const {
        return saveData_.GetArray(key, std::move(defaultValue));
    }
    template <class T>
    void SetArray(std::string_view key, const std::vector<T>& value) {
        if (saveData_.SetArray(key, value))
            Changed(key);
    }
    template <class T>
    std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue) const {
        return saveData_.GetList(key, std::move(defaultValue));
    }
    template <class T>
    void SetList(std::string_view key, const std::vector<T>& value) {
        if (saveData_.SetList(key, value))
            Changed(key);
    }
    template <class K, class V>
    std::map<K, V> GetDictionary(std::string_view key, std::map<K, V> defaultValue) const {
        return saveData_.GetDictionary(key, std::move(defaultValue));
    }
    template <class K, class V>
    void SetDictionary(std::string_view key, const std::map<K, V>& value) {
        if (saveData_.SetDictionary(key, value))
            Changed(key);
    }
    template <class T>
    SerializableArray<T> GetSerializableArray(std::string_view key,
                                              SerializableArray<T> defaultValue) const {
        return saveData_.GetSerializableArray(key, std::move(defaultValue));
    }
    template <class T>
    void SetSerializableArray(std::string_view key, const SerializableArray<T>& value) {
        if (saveData_.SetSerializableArray(key, value))
            Changed(key);
    }
    template <class T>
    SerializableList<T> GetSerializableList(std::string_view key,
                                            SerializableList<T> defaultValue) const {
        return saveData_.GetSerializableList(key, std::move(defaultValue));
    }
    template <class T>
    void SetSerializableList(std::string_view key, const SerializableList<T>& value) {
        if (saveData_.SetSerializableList(key, value))
            Changed(key);
    }
    template <class K, class V>
    SerializableDictionary<K, V> GetSerializableDictionary(
        std::string_view key, SerializableDictionary<K, V> defaultValue) const {
        return saveData_.GetSerializableDictionary(key, std::move(defaultValue));
    }
    template <class K, class V>
    void SetSerializableDictionary(std::string_view key,
                                   const SerializableDictionary<K, V>& value) {
        if (saveData_.SetSerializableDictionary(key, value))
            Changed(key);
    }
    template <class T>
    T GetClass(std::string_view key, T defaultValue) const {
        return saveData_.GetClass(key, std::move(defaultValue));
    }
    template <class T>
    void SetClass(std::string_view key, const T& value) {
        if (saveData_.SetClass(key, value))
            Changed(key);
    }
    template <class T>
    T GetEnum(std::string_view key, T defaultValue) const {
        return saveData_.GetEnum(key, defaultValue);
    }
    template <class T>
    void SetEnum(std::string_view key, T value) {
        if (saveData_.SetEnum(key, value))
            Changed(key);
    }

    /// Requests a write on the next frame (at once without an application context).
    void Save();
    /// Serialises, enciphers when configured and writes the file now, then posts
    /// OnSaveFinishEvent with the keys set since the previous write.
    void SaveImmediate();
    /// Writes now when a deferred write is pending.
    void FlushPendingSave();
    /// Replaces the document (cloud restore), then Save().
    void OverrideSaveData(SaveData saveData);

    DateTime LastUpdateTime() const { return saveData_.LastUpdateTime(); }
    /// The document's last update time as loaded at start.
    DateTime LastUpdateTimeBeforeLaunch() const { return lastUpdateTimeBeforeLaunch_; }
    bool EnableLastUpdateTime() const { return saveData_.EnableLastUpdateTime(); }
    void SetEnableLastUpdateTime(bool enable) { saveData_.SetEnableLastUpdateTime(enable); }

    /// The current document.
    const SaveData& CurrentSaveData() const { return saveData_; }
    /// The keys set since the last write.
    const std::vector<std::string>& CurrentSaveKeyList() const { return currentSaveKeyList_; }
    bool IsScheduleSaving() const { return isScheduleSaving_; }
    /// A deferred cloud upload is pending (kept here for the cloud save).
    bool IsScheduleUploadCloud() const { return isScheduleUploadCloud_; }
    void SetIsScheduleUploadCloud(bool pending) { isScheduleUploadCloud_ = pending; }
    /// Which file the document came from at start.
    SaveDocumentSource LoadedFrom() const { return loadedFrom_; }
    /// Files that did not read at start and were renamed for support.
    const std::vector<std::filesystem::path>& KeptAsideFiles() const { return keptAside_; }

    /// The document's file in the documents folder.
    static SaveDocumentFile File();

  protected:
    void Initialize() override;

  private:
    void Changed(std::string_view key);
    void ReportReading(const SaveDocumentFile& file, const SaveDocumentRead& read);
    static engine::Routine DeferredSaveRoutine();
    static void OnWentBackground(ApplicationWentBackgroundEvent& event);
    static void OnClose(ApplicationCloseEvent& event);

    SaveData saveData_;
    DateTime lastUpdateTimeBeforeLaunch_;
    std::vector<std::string> currentSaveKeyList_;
    bool isScheduleSaving_ = false;
    bool isScheduleUploadCloud_ = false;
    engine::RoutineHandle pendingSave_;
    SaveDocumentSource loadedFrom_ = SaveDocumentSource::None;
    std::vector<std::filesystem::path> keptAside_;
};

}  // namespace tovrin
