/*
 * Checks the save game store from the typed calls down to the files on disk.
 * SaveGameSystem::WriteValue and ReadValue convert a record through to_json and from_json, and
 * SaveGameInternal holds the shared encode, password and serializer settings that Init replaces. A
 * record that exists but cannot be read is moved aside, and the caller gets the default. The last
 * tests cover SaveDataManager, which keeps one record in memory, and the component that calls Init
 * when it wakes.
 */
#include "progress/SaveGameSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/QoDebug.h"
#include "progress/SaveDataManager.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {

struct StoredProgress {
    std::string name = "new";
    int coins = 0;
    std::vector<int> levels;
    // Memberwise equality lets one EXPECT_EQ compare a whole record, levels included.
    bool operator==(const StoredProgress&) const = default;
};

void to_json(engine::JsonRecord& json, const StoredProgress& progress) {
    json["name"] = progress.name;
    json["coins"] = progress.coins;
    json["levels"] = progress.levels;
}
// A missing key or a value of the wrong type throws here, which is how a record that does not fit
// makes ReadValue fall back to the default.
void from_json(const engine::JsonRecord& json, StoredProgress& progress) {
    progress.name = json.at("name").get<std::string>();
    progress.coins = json.at("coins").get<int>();
    progress.levels = json.at("levels").get<std::vector<int>>();
}

namespace {

using tovrin::test::ReadText;
using tovrin::test::SaveStoreTest;
using tovrin::test::WriteText;

const StoredProgress kProgress{"Robin", 120, {1, 2, 3}};

class SaveGameSystemTest : public SaveStoreTest {
  protected:
    std::filesystem::path Store() const { return folder_.path() / "SaveGames"; }

    /// Every file below the data folder, relative to it.
    std::vector<std::string> AllFiles() const {
        std::vector<std::string> files;
        // The walk is recursive because identifiers may create subfolders. Folders themselves are
        // not listed, so an empty list means that no file was written anywhere below the data
        // folder.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.path())) {
            if (entry.is_regular_file()) {
                files.push_back(std::filesystem::relative(entry.path(), folder_.path()).string());
            }
        }
        return files;
    }
};

TEST_F(SaveGameSystemTest, ARecordIsWrittenAsJsonInItsOwnFileAndReadBack) {
    ASSERT_TRUE(SaveGameSystem::WriteValue("USRDATA", kProgress));
    EXPECT_EQ(ReadText(Store() / "USRDATA.sav"),
              R"({"name":"Robin","coins":120,"levels":[1,2,3]})");
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", StoredProgress{}), kProgress);
}

TEST_F(SaveGameSystemTest, AMissingIdentifierGivesTheDefault) {
    // A record that was never written is a normal case, so the default must come back without a
    // log line, unlike a refused or unreadable record.
    QoDebugCapture log;
    EXPECT_EQ(SaveGameSystem::ReadValue("PROGRESSDATA", kProgress), kProgress);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveGameSystemTest, AnIdentifierWithSlashesMakesSubfolders) {
    ASSERT_TRUE(SaveGameSystem::WriteValue("EXPORTED/exported_level_7", kProgress));
    EXPECT_TRUE(std::filesystem::is_regular_file(Store() / "EXPORTED" / "exported_level_7.sav"));
    EXPECT_EQ(SaveGameSystem::ReadValue("EXPORTED/exported_level_7", StoredProgress{}), kProgress);
    // A record and a folder of the same name live side by side.
    ASSERT_TRUE(SaveGameSystem::WriteValue("EXPORTED", kProgress));
    // The record is the file EXPORTED.sav and the folder is plain EXPORTED, so the extension keeps
    // the two names apart.
    EXPECT_EQ(SaveGameSystem::ReadValue("EXPORTED", StoredProgress{}), kProgress);
}

TEST_F(SaveGameSystemTest, IdentifiersThatCouldLeaveTheStoreAreRefusedWithAnError) {
    // The cases cover empty, "." and ".." segments, absolute paths, backslashes, control
    // characters, a colon and a name of 201 characters. The explicit length 8 keeps the text after
    // the embedded null, which a plain literal would cut to "nul".
    const std::string identifiers[] = {"",
                                       "..",
                                       "../escape",
                                       "a/../../escape",
                                       "./a",
                                       "a/./b",
                                       "/tmp/absolute",
                                       "a//b",
                                       "trailing/",
                                       "back\\slash",
                                       "..\\escape",
                                       std::string("nul\0byte", 8),
                                       "line\nbreak",
                                       "c:drive",
                                       std::string(201, 'x')};
    for (const std::string& identifier : identifiers) {
        // A new capture for each identifier makes the count below start from zero.
        QoDebugCapture log;
        EXPECT_FALSE(SaveGameSystem::WriteValue(identifier, kProgress)) << identifier;
        EXPECT_EQ(SaveGameSystem::ReadValue(identifier, StoredProgress{}), StoredProgress{})
            << identifier;
        EXPECT_FALSE(SaveGameInternal::Delete(identifier)) << identifier;
        // Write, read and delete each log one refusal, which gives three lines. The read also
        // returns its default, and the write and delete return false.
        ASSERT_EQ(log.Lines().size(), 3u) << identifier;
        EXPECT_EQ(log.Lines()[0].line.rfind("SaveGame> Refused the save game identifier \"", 0), 0u)
            << log.Lines()[0].line;
        EXPECT_EQ(log.Lines()[0].channel, LogChannel::Error);
    }
    EXPECT_TRUE(AllFiles().empty());
    // From the store, "../escape" would land in the data folder, which AllFiles already covers.
    // This line looks one level higher, outside the folder that AllFiles walks.
    EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "escape.sav"));
    // Dots are refused only when they make up a whole segment, so "..a", "a.." and "a.b" stay
    // valid.
    for (const char* valid : {"USRDATA", "BLT-1234567", "DEBUG_PHYSX", "a.b/c-d_e", "..a", "a.."}) {
        EXPECT_TRUE(SaveGameInternal::IsValidIdentifier(valid)) << valid;
    }
}

TEST_F(SaveGameSystemTest, EncodedRecordsAreSealedWithAKeyFromThePassword) {
    SaveGameInternal::Init(true, "Hq7ZbX2wLm4R", SaveGameSerializationTechnique::Json);
    ASSERT_TRUE(SaveGameSystem::WriteValue("USRDATA", kProgress));
    const std::string bytes = ReadText(Store() / "USRDATA.sav");
    // A sealed file starts with a readable four-character marker, while the content after it must
    // not show the player's name.
    EXPECT_EQ(bytes.substr(0, 4), "TSG1");
    EXPECT_EQ(bytes.find("Robin"), std::string::npos);
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", StoredProgress{}), kProgress);

    // Init replaces the settings for the whole store, so the file sealed with the first password
    // is now opened with a different one.
    SaveGameInternal::Init(true, "another password", SaveGameSerializationTechnique::Json);
    QoDebugCapture log;
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", StoredProgress{}), StoredProgress{});
    EXPECT_TRUE(log.Contains("does not decode with the configured password"));
    // The failure is logged, but neither the configured password nor the one that sealed the
    // record may appear in any line.
    for (const CapturedLogLine& line : log.Lines()) {
        EXPECT_EQ(line.line.find("another password"), std::string::npos) << line.line;
        EXPECT_EQ(line.line.find("Hq7ZbX2wLm4R"), std::string::npos) << line.line;
    }
    // Kept aside, so the next write cannot destroy it; the right password reads it again.
    EXPECT_FALSE(SaveGameInternal::Exists("USRDATA"));
    std::filesystem::path aside;
    // The name it is kept under has an ending the test does not know in advance, so the folder is
    // scanned. It holds just this one file, so the last entry seen is the right one.
    for (const auto& entry : std::filesystem::directory_iterator(Store())) aside = entry.path();
    ASSERT_NE(aside.filename().string().find("USRDATA.sav.unreadable-"), std::string::npos);
    // Exists and ReadValue look only for the .sav name, so the file has to get its old name back
    // before it can be read again.
    std::filesystem::rename(aside, Store() / "USRDATA.sav");
    SaveGameInternal::Init(true, "Hq7ZbX2wLm4R", SaveGameSerializationTechnique::Json);
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", StoredProgress{}), kProgress);
}

TEST_F(SaveGameSystemTest, AChangedByteOfASealedRecordIsDetected) {
    SaveGameInternal::Init(true, "Hq7ZbX2wLm4R", SaveGameSerializationTechnique::Json);
    ASSERT_TRUE(SaveGameSystem::WriteValue("USRDATA", kProgress));
    std::string bytes = ReadText(Store() / "USRDATA.sav");
    // Flipping the lowest bit changes the middle byte whatever its value and keeps the file
    // length, so the damage has to be found from the content and not from the size.
    bytes[bytes.size() / 2] ^= 0x01;
    WriteText(Store() / "USRDATA.sav", bytes);
    QoDebugCapture log;
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", StoredProgress{}), StoredProgress{});
    EXPECT_TRUE(log.Contains("SaveGame> The record USRDATA does not read ("));
}

TEST_F(SaveGameSystemTest, RecordsOfEveryFormReadWhateverTheCurrentSettings) {
    // Each record is written under different settings and the last Init leaves plain Json active.
    // The binary and sealed records can therefore read back only if the form is recognised from
    // the file itself.
    SaveGameInternal::Init(false, "p", SaveGameSerializationTechnique::Binary);
    ASSERT_TRUE(SaveGameSystem::WriteValue("binary", kProgress));
    // The JSON text of this record starts with a brace, so any other first character shows that
    // the binary form was really used.
    EXPECT_NE(ReadText(Store() / "binary.sav").front(), '{');
    SaveGameInternal::Init(true, "p", SaveGameSerializationTechnique::Binary);
    ASSERT_TRUE(SaveGameSystem::WriteValue("sealed", kProgress));
    SaveGameInternal::Init(false, "p", SaveGameSerializationTechnique::Json);
    ASSERT_TRUE(SaveGameSystem::WriteValue("json", kProgress));
    for (const char* identifier : {"binary", "sealed", "json"}) {
        EXPECT_EQ(SaveGameSystem::ReadValue(identifier, StoredProgress{}), kProgress) << identifier;
    }
}

TEST_F(SaveGameSystemTest, XmlLeavesTheSerializerAsItWas) {
    // Starting from Binary makes the check meaningful: a fallback to Json after the refused call
    // would show up as a changed technique.
    SaveGameInternal::Init(false, "p", SaveGameSerializationTechnique::Binary);
    QoDebugCapture log;
    SaveGameInternal::Init(false, "p", SaveGameSerializationTechnique::Xml);
    EXPECT_EQ(SaveGameInternal::Technique(), SaveGameSerializationTechnique::Binary);
    EXPECT_TRUE(log.Contains("is not available; the serializer stays as it was"));
    // A number cast to the enum gets the same treatment as Xml and leaves Binary in place.
    SaveGameInternal::Init(false, "p", static_cast<SaveGameSerializationTechnique>(9));
    EXPECT_EQ(SaveGameInternal::Technique(), SaveGameSerializationTechnique::Binary);
}

TEST_F(SaveGameSystemTest, ARecordThatDoesNotFitIsKeptAsideAndTheDefaultReturned) {
    // The name is a number where from_json asks for a string, so the text is valid JSON but cannot
    // become a StoredProgress.
    WriteText(Store() / "USRDATA.sav", R"({"name":5})");
    QoDebugCapture log;
    EXPECT_EQ(SaveGameSystem::ReadValue("USRDATA", kProgress), kProgress);
    EXPECT_TRUE(log.Contains("SaveGame> The record USRDATA does not read ("));
    EXPECT_FALSE(SaveGameInternal::Exists("USRDATA"));
    ASSERT_TRUE(SaveGameSystem::WriteValue("USRDATA", kProgress));
    // A default-constructed directory_iterator is the end of the range, so the distance is the
    // number of entries in the store. A count of 1 would mean that the write had replaced the
    // unreadable record.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Store()),
                            std::filesystem::directory_iterator()),
              2);  // the new record and the one kept aside
}

TEST_F(SaveGameSystemTest, ADataManagerKeepsOneRecordInMemory) {
    SaveDataManager<StoredProgress> manager("USRDATA");
    EXPECT_EQ(manager.Path(), "USRDATA");
    StoredProgress& loaded = manager.LoadData(StoredProgress{"fresh", 5, {}});
    EXPECT_EQ(loaded.name, "fresh");
    // LoadData returns a reference to the record the manager holds, so changes made through Data
    // are what SaveData later writes.
    EXPECT_EQ(&loaded, &manager.Data());
    manager.Data().coins += 10;
    ASSERT_TRUE(manager.SaveData());
    // The second manager has nothing in memory and can only get its value from the file: the
    // default 5 plus 10 gives 15, while its own default would give 0.
    SaveDataManager<StoredProgress> again("USRDATA");
    EXPECT_EQ(again.LoadData(StoredProgress{}).coins, 15);
}

TEST_F(SaveGameSystemTest, TheComponentConfiguresTheStoreWhenCreatedWithThePasswordFromSettings) {
    engine::LogCapture engineLog;
    engine::EngineSettings settings;
    // Registered scenes and start hooks stay off, so the settings checked below come from the
    // components added in this test.
    settings.useRegisteredScenes = false;
    settings.runRegisteredStartHooks = false;
    engine::Engine& engine = StartEngine(settings);
    engine.Start();
    engine::GameObject& boot = engine::GameObject::Create("SaveGame");
    SaveGameSystem& system = boot.AddComponent<SaveGameSystem>();
    // On an active object Awake has already run when AddComponent returns, so the password is
    // filled in and the store configured by now.
    EXPECT_EQ(system.Password_, EnvironmentVariables::Current().SaveGamePassword());
    EXPECT_FALSE(system.Password_.empty());
    EXPECT_FALSE(SaveGameInternal::Encode());

    engine::GameObject& encoded = engine::GameObject::Create("Encoded");
    // The object is made inactive before the component is added, which holds Awake back until the
    // fields are set. On an active object Awake would run first and pass the default Encode_ and
    // technique to the store.
    encoded.SetActive(false);
    SaveGameSystem& second = encoded.AddComponent<SaveGameSystem>();
    second.Encode_ = true;
    second.SerializationTechnique_ = SaveGameSerializationTechnique::Binary;
    encoded.SetActive(true);  // created: Awake runs now
    EXPECT_TRUE(SaveGameInternal::Encode());
    EXPECT_EQ(SaveGameInternal::Technique(), SaveGameSerializationTechnique::Binary);
}

}  // namespace
}  // namespace tovrin::test
