/*
 * Checks the path of a save from a setter call to the files on disk: when a change is written,
 * what the main and backup files then hold, and what a new launch loads if one of them is damaged
 * or missing. The fixture collects the save events, so a test can count writes as well as read
 * their result. Without an application context the write happens inside the setter; with one, a
 * frame must run first or an application event must force it. Dropping the singleton and asking
 * for it again stands for a new launch and makes the store read its files again.
 */
#include "progress/SaveDataHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "frame/ApplicationEvents.h"
#include "frame/GlobalContext.h"
#include "frame/QoDebug.h"
#include "progress/AES.h"
#include "progress/FileHelper.h"
#include "progress/OnSaveFinishEvent.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::kFixedTicks;
using tovrin::test::kTestKey;
using tovrin::test::ReadText;
using tovrin::test::SaveStoreTest;
using tovrin::test::WriteText;

class SaveDataHelperTest : public SaveStoreTest {
  protected:
    // The helper is one instance for the whole process, so without the reset a test could begin
    // with an earlier test's document. The base constructor has already set the data folder, key
    // and clock by now.
    SaveDataHelperTest() {
        SaveDataHelper::ResetInstanceForTests();
        ListenForSaves();
    }
    /// Records the save events of the engine's run.
    void ListenForSaves() {
        // The callback copies each event, so tests can look at it after the notification is over.
        // StartEngineWithContext registers again for its new engine, and its tests still expect
        // one entry per write.
        EventCenter::RegisterEvent<OnSaveFinishEvent>(EventCallbackWithData<OnSaveFinishEvent>(
            this, 1, [this](OnSaveFinishEvent& event) { events_.push_back(event); }));
    }
    // The engine goes here and not only in the base destructor: events_ is destroyed before the
    // base destructor runs, and a save event raised during a later teardown would reach a dead
    // vector.
    ~SaveDataHelperTest() override {
        SaveDataHelper::ResetInstanceForTests();
        engine_.reset();
    }

    /// An engine whose start hook creates the application context, as the game's boot does.
    void StartEngineWithContext() {
        engine::EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        StartEngine(settings);
        ListenForSaves();
        // The hook must be added before Start(), which runs the first scene load that it waits
        // for.
        engine_->AddBeforeFirstSceneLoadHook(&GlobalContext::OnBeforeSceneLoadRuntimeMethod);
        engine_->Start();
        ASSERT_NE(GlobalContext::Instance(), nullptr);
        // One frame passes here, so the first Step() in a test body is the frame that follows its
        // setter.
        engine_->Step();
    }

    /// Drops the helper and makes a new one, as a new launch of the game does.
    static SaveDataHelper& Relaunch() {
        // References from an earlier Instance() call belong to the dropped helper, so tests fetch
        // the instance again after a relaunch.
        SaveDataHelper::ResetInstanceForTests();
        return SaveDataHelper::Instance();
    }

    std::filesystem::path MainFile() const { return Documents() / "saveData"; }
    std::filesystem::path BackupFile() const { return Documents() / "saveData.bak"; }

    /// Files of the documents folder whose name starts with the prefix.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        // directory_iterator throws for a folder that does not exist, so a missing folder counts
        // as one without files.
        if (!std::filesystem::exists(Documents()))
            return found;
        for (const auto& entry : std::filesystem::directory_iterator(Documents())) {
            // rfind with position 0 is a starts-with check. "saveData.unreadable-" does not match
            // "saveData.bak.unreadable-", so the copies of the two files can be counted apart.
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry);
        }
        // The order of a directory walk is unspecified; comparing this list with another one is
        // stable only for a single file.
        return found;
    }

    /// The document stored in a file, deciphered when it is AES text.
    static SaveData StoredDocument(const std::filesystem::path& path) {
        std::string text = ReadText(path);
        // The text decides, not the encryption switch, so files written under either setting can
        // be passed. JSON begins with '{', which is no Base64 character. Enciphered files must
        // have been written with kTestKey, because the result is dereferenced unchecked.
        if (AES::IsBase64String(text))
            text = *AES::DecryptWithKey(text, kTestKey).text;
        return SaveData(text);
    }

    engine::LogCapture engineLog_;
    // One entry for each finished write, failed ones included, in the order they happened.
    std::vector<OnSaveFinishEvent> events_;
};

TEST_F(SaveDataHelperTest, AFreshInstallGivesDefaultsAndTheFirstSetterWritesOnTheNextFrame) {
    StartEngineWithContext();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    EXPECT_EQ(helper.LoadedFrom(), SaveDocumentSource::None);
    // Reading a missing key returns the caller's default and must not store it: the event below
    // lists "coins" only because of the setter, and "name" not at all.
    EXPECT_EQ(helper.GetInt("coins", 3), 3);
    EXPECT_EQ(helper.GetString("name", "bird"), "bird");
    EXPECT_EQ(helper.LastUpdateTimeBeforeLaunch(), DateTime::UnixEpoch());
    helper.SetInt("coins", 10);
    EXPECT_TRUE(helper.IsScheduleSaving());
    // With a context the setter only schedules the write; the file must not appear before the next
    // Step().
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
    engine_->Step();
    EXPECT_TRUE(std::filesystem::exists(MainFile()));
    EXPECT_FALSE(helper.IsScheduleSaving());
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].keyList, std::vector<std::string>{"coins"});
    EXPECT_TRUE(events_[0].isSuccess);
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 10);
}

TEST_F(SaveDataHelperTest, TenSettersInOneFrameMakeOneWriteAndOneEventListingEveryKey) {
    StartEngineWithContext();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    // "a" stands at positions 0, 2 and 6. The event keeps repeats and order, so it lists ten
    // names, while the document holds one value for "a", the last one, 6.
    const std::vector<std::string> keys = {"a", "b", "a", "c", "d", "e", "a", "f", "g", "h"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        helper.SetInt(keys[i], static_cast<int>(i));
    }
    EXPECT_TRUE(events_.empty());
    // Three frames instead of one, so that a write repeated on later frames would show up as a
    // second event.
    engine_->RunFrames(3);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].keyList, keys);
    EXPECT_TRUE(helper.CurrentSaveKeyList().empty());
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));  // one write: nothing to back up yet
    EXPECT_EQ(StoredDocument(MainFile()).GetInt("a", -1), 6);
}

TEST_F(SaveDataHelperTest, WithoutAnApplicationContextEveryChangeIsWrittenAtOnce) {
    SaveDataHelper& helper = SaveDataHelper::Instance();
    helper.SetBool("sound", false);
    helper.SetString("name", "Robin");
    ASSERT_EQ(events_.size(), 2u);
    // The list of changed keys starts anew after each write, so the second event names "name"
    // alone and not "sound" as well.
    EXPECT_EQ(events_[1].keyList, std::vector<std::string>{"name"});
    // The default is the opposite of the stored value; a lost entry would read as true and fail.
    EXPECT_FALSE(StoredDocument(MainFile()).GetBool("sound", true));
    EXPECT_EQ(StoredDocument(MainFile()).GetString("name", ""), "Robin");
}

TEST_F(SaveDataHelperTest, TheFileIsAesTextWhenEncipheringIsOnAndPlainJsonWhenOff) {
    SaveDataHelper::Instance().SetInt("coins", 5);
    const std::string enciphered = ReadText(MainFile());
    ASSERT_TRUE(AES::IsBase64String(enciphered));
    EXPECT_EQ(*AES::DecryptWithKey(enciphered, kTestKey).text,
              SaveDataHelper::Instance().CurrentSaveData().Serialize());

    // The switch takes effect at the next write of the same helper; no relaunch is needed.
    UseEnvironment(false);
    SaveDataHelper::Instance().SetInt("coins", 6);
    const std::string plain = ReadText(MainFile());
    EXPECT_EQ(plain, SaveDataHelper::Instance().CurrentSaveData().Serialize());
    EXPECT_EQ(plain.front(), '{');
}

TEST_F(SaveDataHelperTest, APlainFileLoadsWithEncipheringOnAndTheNextWriteEnciphersIt) {
    SaveData plain;
    plain.SetInt("coins", 42);
    // The file is placed before the helper is made, since the document is read when the instance
    // is created.
    WriteText(MainFile(), plain.Serialize());
    SaveDataHelper& helper = Relaunch();
    EXPECT_EQ(helper.LoadedFrom(), SaveDocumentSource::Main);
    EXPECT_EQ(helper.GetInt("coins", 0), 42);
    // The time comes from the loaded document: plain.SetInt stamped it with the fixed clock, and
    // the helper has written nothing yet.
    EXPECT_EQ(helper.LastUpdateTimeBeforeLaunch().Ticks(), kFixedTicks);
    // A write covers the whole document, so setting "gems" enciphers the old "coins" entry with
    // it.
    helper.SetInt("gems", 1);
    EXPECT_TRUE(AES::IsBase64String(ReadText(MainFile())));
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 42);
}

TEST_F(SaveDataHelperTest, AnEncipheredFileStillLoadsAfterEncipheringIsSwitchedOff) {
    SaveDataHelper::Instance().SetInt("coins", 9);
    // Only the switch changes; the key stays the same, as it is still needed to read files written
    // earlier.
    UseEnvironment(false);
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 9);
}

TEST_F(SaveDataHelperTest, EveryWriteKeepsThePreviousDocumentAsTheBackup) {
    SaveDataHelper& helper = SaveDataHelper::Instance();
    helper.SetInt("level", 1);
    helper.SetInt("level", 2);
    helper.SetInt("level", 3);
    // After the first write there is only a main file with 1; after the second main holds 2 and
    // the backup 1; after the third main holds 3 and the backup 2.
    EXPECT_EQ(StoredDocument(MainFile()).GetInt("level", 0), 3);
    EXPECT_EQ(StoredDocument(BackupFile()).GetInt("level", 0), 2);
    EXPECT_NE(std::filesystem::hard_link_count(MainFile()), 2u);  // separate contents
}

// One way to spoil the main file. damage receives its enciphered text and returns what replaces
// it; the result must not load, or the test would see Main as the source.
struct DamageCase {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
};

// GoogleTest finds this by the type's namespace and prints the row's name in place of its raw
// bytes.
void PrintTo(const DamageCase& row, std::ostream* out) {
    *out << row.name;
}

class SaveDataHelperDamageTest : public SaveDataHelperTest,
                                 public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SaveDataHelperDamageTest, AnUnreadableFileLoadsTheBackupAndIsKeptAsideForSupport) {
    // Two writes are needed because the first leaves no backup. Now main holds 2 and the backup 1,
    // so the value read later tells which file was loaded.
    SaveDataHelper::Instance().SetInt("level", 1);
    SaveDataHelper::Instance().SetInt("level", 2);
    const std::string damaged = GetParam().damage(ReadText(MainFile()));
    WriteText(MainFile(), damaged);

    // The capture must exist before the relaunch, because loading is what logs these lines.
    QoDebugCapture log;
    SaveDataHelper& helper = Relaunch();
    EXPECT_EQ(helper.LoadedFrom(), SaveDocumentSource::Backup);
    EXPECT_EQ(helper.GetInt("level", 0), 1);
    EXPECT_TRUE(log.Contains("SaveData> The save file does not read ("));
    EXPECT_TRUE(log.Contains("SaveData> Loaded the backup save file "));
    const auto aside = FilesStartingWith("saveData.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy must equal the damaged text byte for byte; a repaired or rewritten one would be
    // useless as evidence.
    EXPECT_EQ(ReadText(aside[0]), damaged);
    EXPECT_EQ(helper.KeptAsideFiles(), aside);

    helper.SetInt("level", 5);  // the first write after the recovery keeps the backup as it was
    EXPECT_EQ(StoredDocument(MainFile()).GetInt("level", 0), 5);
    // The file that this write replaces was no readable document. Making it the backup would have
    // cost the only good copy, the one with level 1.
    EXPECT_EQ(StoredDocument(BackupFile()).GetInt("level", 0), 1);
}

// The rows fail at different stages: text that is neither Base64 nor JSON, cipher text that gives
// no document, and plain JSON that breaks off. "empty" and "binary garbage" ignore the good text.
INSTANTIATE_TEST_SUITE_P(
    Damages, SaveDataHelperDamageTest,
    ::testing::Values(
        DamageCase{"cut in half",
                   [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        DamageCase{"cut by one block",
                   [](const std::string& good) { return good.substr(0, good.size() - 24); }},
        DamageCase{"empty", [](const std::string&) { return std::string(); }},
        DamageCase{"bytes changed",
                   [](const std::string& good) {
                       std::string bad = good;
                       // Changes every seventh character but spares the first and last four. 'A'
                       // and 'B' are both Base64 letters, so the text still looks enciphered and
                       // the fault shows only after that check. Each touched character really
                       // differs, as an 'A' becomes 'B'. The text must be longer than four
                       // characters, or the unsigned subtraction wraps.
                       for (std::size_t i = 4; i < bad.size() - 4; i += 7)
                           bad[i] = bad[i] == 'A' ? 'B' : 'A';
                       return bad;
                   }},
        DamageCase{"another key",
                   [](const std::string& good) {
                       const std::string plain = *AES::DecryptWithKey(good, kTestKey).text;
                       // The content is a complete document and the key has 32 characters like
                       // kTestKey, so only the mismatch of keys can stop the load.
                       return *AES::EncryptWithKey(plain, "0123456789abcdef0123456789abcdef").text;
                   }},
        DamageCase{"plain text cut short",
                   [](const std::string& good) {
                       const std::string plain = *AES::DecryptWithKey(good, kTestKey).text;
                       // Drops the closing brace: the text still starts like a plain document but
                       // is no longer valid JSON.
                       return plain.substr(0, plain.size() - 1);
                   }},
        DamageCase{"binary garbage",
                   [](const std::string&) { return std::string("\x01\xff\x7f{", 4); }}));

TEST_F(SaveDataHelperTest, WhenNoFileReadsTheDocumentStartsEmptyAndBothFilesAreKeptAside) {
    SaveDataHelper::Instance().SetInt("level", 1);
    SaveDataHelper::Instance().SetInt("level", 2);
    WriteText(MainFile(), "garbage");
    WriteText(BackupFile(), "{\"_level\":");
    QoDebugCapture log;
    SaveDataHelper& helper = Relaunch();
    EXPECT_EQ(helper.LoadedFrom(), SaveDocumentSource::None);
    EXPECT_EQ(helper.GetInt("level", -1), -1);
    EXPECT_TRUE(log.Contains("SaveData> No save file reads; starting with an empty document"));
    EXPECT_EQ(FilesStartingWith("saveData.unreadable-").size(), 1u);
    EXPECT_EQ(FilesStartingWith("saveData.bak.unreadable-").size(), 1u);
    // An unreadable file is moved and not copied, so the next write finds the name free.
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
    // The store must stay usable after losing both files; this value is written and loaded like
    // any other.
    helper.SetInt("level", 7);
    EXPECT_EQ(Relaunch().GetInt("level", 0), 7);
}

TEST_F(SaveDataHelperTest, AMissingFileWithABackupLoadsTheBackupWithoutAnything) {
    SaveDataHelper::Instance().SetInt("level", 1);
    SaveDataHelper::Instance().SetInt("level", 2);
    std::filesystem::remove(MainFile());
    SaveDataHelper& helper = Relaunch();
    // A missing main file is no damage, so there is nothing to keep aside. The backup is one write
    // behind, hence level 1 and not 2.
    EXPECT_EQ(helper.LoadedFrom(), SaveDocumentSource::Backup);
    EXPECT_EQ(helper.GetInt("level", 0), 1);
    EXPECT_TRUE(helper.KeptAsideFiles().empty());
}

TEST_F(SaveDataHelperTest, DeleteSaveFileEmptiesTheDocumentAndRemovesBothFilesWithoutWriting) {
    SaveDataHelper::Instance().SetInt("level", 1);
    SaveDataHelper::Instance().SetInt("level", 2);
    // Forgets the two events of the setters, so the check below sees only what DeleteSaveFile
    // raises.
    events_.clear();
    SaveDataHelper::DeleteSaveFile();
    EXPECT_FALSE(std::filesystem::exists(MainFile()));
    // The backup has to go too; left behind, it would be loaded at the next launch and bring level
    // 1 back.
    EXPECT_FALSE(std::filesystem::exists(BackupFile()));
    EXPECT_TRUE(events_.empty());
    // The document in memory is emptied as well, or the next setter would write the deleted values
    // again.
    EXPECT_FALSE(SaveDataHelper::Instance().HasKey("level"));
    EXPECT_EQ(Relaunch().GetInt("level", -1), -1);
}

TEST_F(SaveDataHelperTest, AFailedWriteIsReportedShowsTheAlertAndIsRepeatedWithTheNextChange) {
    std::vector<std::string> alerts;
    FileHelper::SetAlertPresenter(
        [&](const std::string& title, const std::string& message, const std::string& button) {
            alerts.push_back(title + "|" + message + "|" + button);
        });
    SaveDataHelper& helper = SaveDataHelper::Instance();
    std::filesystem::create_directories(MainFile());  // a folder in the way: the rename fails
    QoDebugCapture log;
    helper.SetInt("coins", 11);
    EXPECT_TRUE(log.Contains("File> SaveFile error "));
    EXPECT_EQ(alerts,
              std::vector<std::string>{"Error|Cannot save data, please check your storage.|OK"});
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_FALSE(events_[0].isSuccess);
    // A failed write does not roll the change back: the value stays in memory, and any later write
    // can still store it.
    EXPECT_EQ(helper.GetInt("coins", 0), 11);

    std::filesystem::remove(MainFile());
    // Writing "gems" stores the whole document, so "coins" reaches the disk without a retry of its
    // own.
    helper.SetInt("gems", 2);
    EXPECT_TRUE(events_.back().isSuccess);
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 11);
}

TEST_F(SaveDataHelperTest, GoingToTheBackgroundWritesAPendingChangeAtOnce) {
    StartEngineWithContext();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    helper.SetInt("coins", 4);
    ApplicationWentBackgroundEvent background;
    // No frame has run since the setter, so the event counted below can come only from this
    // notification.
    ObservingSystem::NotifyObservers(background);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(MainFile()));
    engine_->RunFrames(2);
    EXPECT_EQ(events_.size(), 1u);  // the deferred write was dropped
    helper.SetInt("coins", 5);
    ApplicationCloseEvent close;
    ObservingSystem::NotifyObservers(close);
    EXPECT_EQ(events_.size(), 2u);
}

TEST_F(SaveDataHelperTest, ASaveAfterTheContextWentAwayIsWrittenAtOnce) {
    StartEngineWithContext();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    helper.SetInt("coins", 1);
    // The context and its routines are gone before the frame ran.
    engine::DestroyImmediate(GlobalContext::Instance()->gameObject());
    // The write scheduled by the first setter can no longer run, so this setter must not wait for
    // it. The first change is still pending, which is why one event lists "coins" twice.
    helper.SetInt("coins", 2);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].keyList, (std::vector<std::string>{"coins", "coins"}));
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 2);
}

TEST_F(SaveDataHelperTest, OverrideSaveDataReplacesTheDocumentAndWritesIt) {
    SaveDataHelper::Instance().SetInt("coins", 1);
    SaveData downloaded;
    downloaded.SetInt("coins", 99);
    SaveDataHelper::Instance().OverrideSaveData(downloaded);
    // Memory and file are checked separately: a replacement that was not written would be lost at
    // the next launch.
    EXPECT_EQ(SaveDataHelper::Instance().GetInt("coins", 0), 99);
    EXPECT_EQ(Relaunch().GetInt("coins", 0), 99);
}

TEST_F(SaveDataHelperTest, DeletingAKeyOrEverythingIsWritten) {
    SaveDataHelper& helper = SaveDataHelper::Instance();
    helper.SetInt("a", 1);
    helper.SetInt("b", 2);
    EXPECT_TRUE(helper.DeleteKey("a"));
    EXPECT_FALSE(Relaunch().HasKey("a"));
    EXPECT_TRUE(SaveDataHelper::Instance().HasKey("b"));
    SaveDataHelper::Instance().DeleteAll();
    // Empty means that no masks and no time stamp are left either, unlike DeleteKey, which removes
    // only the value entry.
    EXPECT_TRUE(Relaunch().CurrentSaveData().rawData.empty());
}

}  // namespace
}  // namespace tovrin::test
