/*
 * Holds the save document in memory and decides when it goes to disk. Initialize reads the file,
 * sets unreadable copies aside and starts listening for the background and close events. A setter
 * changes the document, notes its key and asks for a save, which normally waits one frame so that
 * several changes share one write. The write then posts an event with the noted keys and its
 * result. Going to the background or closing flushes a write that is still waiting.
 */
#include "progress/SaveDataHelper.h"

#include "frame/ApplicationEvents.h"
#include "frame/EnvironmentVariables.h"
#include "frame/EventCenter.h"
#include "frame/GlobalContext.h"
#include "frame/QoDebug.h"
#include "progress/OnSaveFinishEvent.h"

namespace tovrin {

namespace {

const std::string& AesKey() {
    return EnvironmentVariables::Current().SaveDataAesKey();
}

bool ShouldEncrypt() {
    return EnvironmentVariables::Current().ShouldEncryptSaveData();
}

}  // namespace

SaveDataHelper::~SaveDataHelper() {
    // The actions are rebuilt from the same functions that Initialize registered, so that they
    // name the same observers.
    ObservingSystem::RemoveObserver<ApplicationWentBackgroundEvent>(
        ObserverAction<ApplicationWentBackgroundEvent>(&SaveDataHelper::OnWentBackground));
    ObservingSystem::RemoveObserver<ApplicationCloseEvent>(
        ObserverAction<ApplicationCloseEvent>(&SaveDataHelper::OnClose));
}

SaveDocumentFile SaveDataHelper::File() {
    return SaveDocumentFile(Directory(), FILENAME);
}

void SaveDataHelper::Initialize() {
    const SaveDocumentFile file = File();
    const SaveDocumentRead read = file.Read(AesKey());
    // Runs before anything can be saved, so an unreadable file is set aside before a later write
    // could replace it.
    ReportReading(file, read);
    saveData_ = SaveData(read.document);
    loadedFrom_ = read.source;
    // Must be taken before the first setter, because setters overwrite the stored time while
    // timestamps are enabled.
    lastUpdateTimeBeforeLaunch_ = saveData_.LastUpdateTime();
    ObservingSystem::AddObserver<ApplicationWentBackgroundEvent>(
        ObserverAction<ApplicationWentBackgroundEvent>(&SaveDataHelper::OnWentBackground));
    ObservingSystem::AddObserver<ApplicationCloseEvent>(
        ObserverAction<ApplicationCloseEvent>(&SaveDataHelper::OnClose));
}

void SaveDataHelper::ReportReading(const SaveDocumentFile& file, const SaveDocumentRead& read) {
    const SaveDocumentFile::SetAside moved = file.SetAsideUnreadable(read);
    keptAside_.clear();
    const auto report = [&](const char* which, const SaveFileReading& reading,
                            const std::filesystem::path& original,
                            const std::filesystem::path& aside) {
        // An empty aside path means the file was not moved; the log then names its original place
        // and keptAside_ does not list it.
        if (!aside.empty())
            keptAside_.push_back(aside);
        QoDebug::LogError(TAG, std::string(which) + " does not read (" + reading.problem +
                                   "); kept as " + (aside.empty() ? original : aside).string());
    };
    if (read.MainUnreadable())
        report("The save file", read.main, file.MainPath(), moved.main);
    if (read.BackupUnreadable()) {
        report("The backup save file", read.backup, file.BackupPath(), moved.backup);
    }
    // Using the backup is logged as an error even though data was loaded. With no source and no
    // unreadable file, as on a first launch, nothing is logged.
    if (read.source == SaveDocumentSource::Backup) {
        QoDebug::LogError(TAG, "Loaded the backup save file " + file.BackupPath().string());
    } else if (read.source == SaveDocumentSource::None &&
               (read.MainUnreadable() || read.BackupUnreadable())) {
        QoDebug::LogError(TAG, "No save file reads; starting with an empty document");
    }
}

// Saves even when the key was absent, and does not add the key to the list that the finish event
// carries.
bool SaveDataHelper::DeleteKey(std::string_view key) {
    const bool removed = saveData_.DeleteKey(key);
    Save();
    return removed;
}

void SaveDataHelper::DeleteAll() {
    saveData_.DeleteAll();
    Save();
}

// Memory is emptied too, or the next save would write the old entries back. Save is not called,
// since that would create the file again.
void SaveDataHelper::DeleteSaveFile() {
    if (HasInstance())
        Instance().saveData_.DeleteAll();
    File().Delete();
}

void SaveDataHelper::Changed(std::string_view key) {
    // Noted before Save, which may write at once and hand the list to the event. A key set twice
    // before the write is listed twice.
    currentSaveKeyList_.emplace_back(key);
    Save();
}

void SaveDataHelper::SetBool(std::string_view key, bool value) {
    // The document must change before Changed is called, because without a GlobalContext the write
    // happens inside that call.
    saveData_.SetBool(key, value);
    Changed(key);
}

void SaveDataHelper::SetInt(std::string_view key, std::int32_t value) {
    saveData_.SetInt(key, value);
    Changed(key);
}

void SaveDataHelper::SetLong(std::string_view key, std::int64_t value) {
    saveData_.SetLong(key, value);
    Changed(key);
}

void SaveDataHelper::SetFloat(std::string_view key, float value) {
    saveData_.SetFloat(key, value);
    Changed(key);
}

void SaveDataHelper::SetDouble(std::string_view key, double value) {
    saveData_.SetDouble(key, value);
    Changed(key);
}

void SaveDataHelper::SetString(std::string_view key, std::string_view value) {
    saveData_.SetString(key, value);
    Changed(key);
}

void SaveDataHelper::SetDateTime(std::string_view key, DateTime value) {
    saveData_.SetDateTime(key, value);
    Changed(key);
}

// Three setters in one frame give one write: the first starts the routine, the other two return
// early, and the next frame writes all three changes.
void SaveDataHelper::Save() {
    GlobalContext* context = GlobalContext::Instance();
    if (!context) {
        SaveImmediate();
        return;
    }
    // A pending write whose routine was stopped (its host went away) must not block writes.
    if (isScheduleSaving_ && pendingSave_.IsRunning())
        return;
    isScheduleSaving_ = true;
    pendingSave_ = context->StartRoutine(DeferredSaveRoutine());
    // If the routine is not running right after its start, nothing would perform the write later,
    // so it is done now.
    if (!pendingSave_.IsRunning())
        SaveImmediate();
}

engine::Routine SaveDataHelper::DeferredSaveRoutine() {
    co_await engine::NextFrame{};
    // The instance is looked up after the wait because it may have gone during that frame.
    if (HasInstance())
        Instance().SaveImmediate();
}

void SaveDataHelper::SaveImmediate() {
    const bool written = File().Write(saveData_.Serialize(), ShouldEncrypt());
    // Reset before the event is posted, so an observer that calls Save gets a new write instead of
    // an early return. Stopping the routine spares a second write when this was called directly.
    isScheduleSaving_ = false;
    pendingSave_.Stop();
    OnSaveFinishEvent finished(currentSaveKeyList_, written);
    try {
        EventCenter::PostEvent(finished);
    } catch (...) {
        // These keys belong to the write just done, so they are dropped even when an observer
        // throws; the exception still reaches the caller.
        currentSaveKeyList_.clear();
        throw;
    }
    currentSaveKeyList_.clear();
}

void SaveDataHelper::FlushPendingSave() {
    // Tests the flag and not the routine, so a change whose routine was stopped is still written.
    if (isScheduleSaving_)
        SaveImmediate();
}

// Replaces the whole document without noting any keys, so the finish event does not tell which
// entries changed.
void SaveDataHelper::OverrideSaveData(SaveData saveData) {
    saveData_ = std::move(saveData);
    Save();
}

void SaveDataHelper::OnWentBackground(ApplicationWentBackgroundEvent&) {
    // The system may end a backgrounded app before another frame runs, so the waiting write cannot
    // be left to its routine.
    if (HasInstance())
        Instance().FlushPendingSave();
}

void SaveDataHelper::OnClose(ApplicationCloseEvent&) {
    if (HasInstance())
        Instance().FlushPendingSave();
}

}  // namespace tovrin
