#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
  protected:
    fs::path File() const { return temp_.path() / "prefs.json"; }

    TemporaryFolder temp_;
};

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

TEST_F(PreferenceStoreTest, IntegersReadBackExactlyAfterSaveInAFreshStore) {
    const std::int32_t values[] = {0,
                                   1,
                                   -1,
                                   12345,
                                   std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min()};
    for (std::int32_t value : values) {
        SCOPED_TRACE(value);
        PreferenceStore writer(File());
        writer.SetInt("key", value);
        ASSERT_TRUE(writer.Save());
        EXPECT_EQ(PreferenceStore(File()).GetInt("key", 7), value);
    }
}

TEST_F(PreferenceStoreTest, FloatsReadBackBitForBitIncludingSpecialValues) {
    const float values[] = {0.0f,
                            -0.0f,
                            0.1f,
                            -3.75f,
                            1.0e-45f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    for (float value : values) {
        SCOPED_TRACE(value);
        PreferenceStore writer(File());
        writer.SetFloat("key", value);
        ASSERT_TRUE(writer.Save());
        EXPECT_TRUE(SameBits(PreferenceStore(File()).GetFloat("key", 7.0f), value));
    }
}

struct TextCase {
    const char* name;
    std::string key;
    std::string value;
};

TEST_F(PreferenceStoreTest, StringsAndKeysReadBackByteForByteWhateverTheyHold) {
    const TextCase cases[] = {
        {"empty value", "k", ""},
        {"json punctuation", "k", "{\"a\": [1, 2]}\\ \n\t"},
        {"non-latin text", "язык", "日本語 🐦"},
        {"zero byte", "k", std::string("a\0b", 3)},
        {"bytes that are not utf-8", "k", "\xff\xfe\x80 ok"},
        {"key that is not utf-8", "bad\xc3", "v"},
        {"overlong encoding", "k", "\xc0\xaf"},
        {"encoded surrogate", "k", "\xed\xa0\x80"},
        {"empty key", "", "v"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore writer(File());
        writer.DeleteAll();
        writer.SetString(c.key, c.value);
        ASSERT_TRUE(writer.Save());
        PreferenceStore reader(File());
        EXPECT_TRUE(reader.HasKey(c.key));
        EXPECT_EQ(reader.GetString(c.key, "default"), c.value);
    }
}

TEST_F(PreferenceStoreTest, AGetterOfAnotherTypeGivesItsDefaultWhileTheKeyExists) {
    PreferenceStore store(File());
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "7");

    EXPECT_EQ(store.GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.0f), -1.0f);
    for (const char* key : {"int", "float", "string"}) {
        EXPECT_TRUE(store.HasKey(key)) << key;
    }
}

TEST_F(PreferenceStoreTest, MissingKeysGiveTheDefaults) {
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 42), 42);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_EQ(store.GetString("missing", "US"), "US");
}

TEST_F(PreferenceStoreTest, SettingAKeyReplacesItsValueAndItsType) {
    PreferenceStore store(File());
    store.SetInt("key", 1);
    store.SetString("key", "text");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    EXPECT_EQ(store.GetString("key"), "text");

    store.SetFloat("zero", 0.0f);
    store.SetFloat("zero", -0.0f);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(SameBits(PreferenceStore(File()).GetFloat("zero", 1.0f), -0.0f));
}

TEST_F(PreferenceStoreTest, DeletionsLastOnlyOnceSaved) {
    PreferenceStore writer(File());
    writer.SetInt("a", 1);
    writer.SetInt("b", 2);
    writer.SetInt("c", 3);
    ASSERT_TRUE(writer.Save());

    writer.DeleteKey("a");
    EXPECT_FALSE(writer.HasKey("a"));
    EXPECT_TRUE(PreferenceStore(File()).HasKey("a")) << "not saved yet";
    ASSERT_TRUE(writer.Save());
    EXPECT_FALSE(PreferenceStore(File()).HasKey("a"));
    EXPECT_EQ(PreferenceStore(File()).GetInt("b"), 2);

    writer.DeleteAll();
    ASSERT_TRUE(writer.Save());
    PreferenceStore reader(File());
    EXPECT_FALSE(reader.HasKey("b"));
    EXPECT_FALSE(reader.HasKey("c"));
}

TEST_F(PreferenceStoreTest, NothingIsWrittenBeforeSave) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(fs::exists(File()));
}

TEST_F(PreferenceStoreTest, TheFileIsReadAtTheFirstAccessNotAtConstruction) {
    PreferenceStore early(File());
    PreferenceStore writer(File());
    writer.SetString("countryCode", "DE");
    ASSERT_TRUE(writer.Save());
    EXPECT_EQ(early.GetString("countryCode", "US"), "DE");
}

TEST_F(PreferenceStoreTest, AHandWrittenFileInTheDocumentedFormatIsRead) {
    ASSERT_TRUE(WriteFileAtomically(File(), R"({"format": "tovrin-preferences", "version": 1,
        "entries": [{"key": "score", "int": 12}, {"key": "volume", "float": 0.5},
                    {"key": "lang", "string": "en"}, {"keyHex": "ff", "stringHex": "00ff"},
                    {"key": "big", "float": 3}, {"key": "nan", "float": "NaN"}]})"));
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("score"), 12);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetString("lang"), "en");
    EXPECT_EQ(store.GetString("\xff"), std::string("\0\xff", 2));
    EXPECT_EQ(store.GetFloat("big"), 3.0f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

struct BadFileCase {
    const char* name;
    std::string content;
};

TEST_F(PreferenceStoreTest, AnUnreadableFileGivesDefaultsWithOneWarningAndIsReplacedAtSave) {
    const std::string good =
        R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","int":1}]})";
    const BadFileCase cases[] = {
        {"empty file", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not json", "score=12"},
        {"json of another kind", R"({"score": 12})"},
        {"a json array", "[1, 2]"},
        {"another version", R"({"format":"tovrin-preferences","version":2,"entries":[]})"},
        {"entries not a list", R"({"format":"tovrin-preferences","version":1,"entries":{}})"},
        {"entry without value",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a"}]})"},
        {"entry without key",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"int":1}]})"},
        {"integer beyond 32 bits",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","int":2147483648}]})"},
        {"fractional integer",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","int":1.5}]})"},
        {"float beyond float range",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","float":1e39}]})"},
        {"string of wrong type",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","string":5}]})"},
        {"odd hexadecimal",
         R"({"format":"tovrin-preferences","version":1,"entries":[{"key":"a","stringHex":"abc"}]})"},
        {"binary garbage", std::string("\x00\x01\x02\xff", 4)},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomically(File(), c.content));
        LogCapture log;
        PreferenceStore store(File());

        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", 9), 9);
        EXPECT_EQ(store.GetString("other", "d"), "d");
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_NE(log.entries()[0].text.find(File().string()), std::string::npos)
            << log.entries()[0].text;

        ASSERT_TRUE(store.Save()) << "an untouched store still replaces the bad file";
        EXPECT_FALSE(PreferenceStore(File()).HasKey("a"));
        EXPECT_EQ(log.entries().size(), 1u) << "the replacement reads back without a warning";
    }
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheValuesAndTheNextSaveWritesThem) {
    fs::create_directory(File());  // a folder where the file should go
    LogCapture log;
    PreferenceStore store(File());
    store.SetInt("score", 5);

    FileResult failed = store.Save();

    EXPECT_FALSE(failed);
    EXPECT_EQ(log.entries().size(), 2u) << "the unreadable file, then the failed save";
    EXPECT_EQ(store.GetInt("score"), 5);
    fs::remove(File());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("score"), 5);
}

/// The engine's store, on a temporary data folder.
class PreferenceStoreInstanceTest : public PreferenceStoreTest {
  protected:
    void SetUp() override {
        DataPaths::SetPersistentDataPath(temp_.path());
        engine_ = std::make_unique<Engine>(Settings());
    }
    void TearDown() override {
        engine_.reset();
        DataPaths::SetPersistentDataPath({});
    }
    static EngineSettings Settings() {
        EngineSettings settings;
        settings.useRegisteredScenes = false;
        settings.runRegisteredStartHooks = false;
        return settings;
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(PreferenceStoreInstanceTest, TheSharedStoreLivesInTheDataFolder) {
    PreferenceStore::Instance().SetInt("Quenlo_Logging_IS_FIRST_LAUNCH", 1);
    ASSERT_TRUE(PreferenceStore::Instance().Save());
    EXPECT_EQ(PreferenceStore::Instance().FilePath(), temp_.path() / "prefs.json");
    EXPECT_EQ(PreferenceStore(File()).GetInt("Quenlo_Logging_IS_FIRST_LAUNCH"), 1);
}

TEST_F(PreferenceStoreInstanceTest, ANewEngineReadsTheStoreOfTheDataFolderInForceThen) {
    PreferenceStore::Instance().SetInt("unsaved", 1);
    TemporaryFolder other;
    PreferenceStore writer(other.path() / "prefs.json");
    writer.SetString("lang", "fr");
    ASSERT_TRUE(writer.Save());

    engine_.reset();
    DataPaths::SetPersistentDataPath(other.path());
    engine_ = std::make_unique<Engine>(Settings());

    EXPECT_FALSE(PreferenceStore::Instance().HasKey("unsaved"));
    EXPECT_EQ(PreferenceStore::Instance().GetString("lang"), "fr");
}

TEST_F(PreferenceStoreInstanceTest, TheQuitSaveWritesOnlyAStoreThatWasUsed) {
    PreferenceStore::SaveInstanceIfLoaded();
    EXPECT_FALSE(fs::exists(File()));

    PreferenceStore::Instance().SetInt("wins", 3);
    PreferenceStore::SaveInstanceIfLoaded();
    EXPECT_EQ(PreferenceStore(File()).GetInt("wins"), 3);
}

TEST_F(PreferenceStoreInstanceTest, TheSharedStoreIsSavedWhenTheEngineEnds) {
    PreferenceStore::Instance().SetInt("Quenlo_Ads_WON_GAMES", 4);
    EXPECT_FALSE(fs::exists(File()));
    engine_.reset();
    EXPECT_EQ(PreferenceStore(File()).GetInt("Quenlo_Ads_WON_GAMES"), 4);
}

}  // namespace
}  // namespace engine::test
