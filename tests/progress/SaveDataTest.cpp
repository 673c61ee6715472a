/*
 * Pins down how the save document stores its values and how its getters cope with bad entries. The
 * value of key "k" lives in the entry "_k"; numbers and enums are stored with a random mask added
 * and the mask itself in "__k", while strings, collections and records are stored as plain text.
 * The tests reach into rawData to inspect or spoil these entries and then read through the
 * getters. Many repeat their checks on a copy built from the document's own JSON text, since a
 * file load may give entries other number types. Failed reads are judged by the returned default
 * and by the log line.
 */
#include "progress/SaveData.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "engine/core/Math.h"
#include "frame/QoDebug.h"
#include "progress/RecordJson.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {

// A sample record for the class and list tests. The defaulted comparison lets them compare whole
// records.
struct StoredPlayer {
    std::string name;
    int level = 0;
    bool operator==(const StoredPlayer&) const = default;
};

// Stands in the record's own namespace so that argument-dependent lookup finds it. The order of
// the fields shows in the stored text, and the expected strings below rely on "name" coming before
// "level".
void to_json(engine::JsonRecord& json, const StoredPlayer& player) {
    json["name"] = player.name;
    json["level"] = player.level;
}
void from_json(const engine::JsonRecord& json, StoredPlayer& player) {
    // A field of the wrong type must fail here and not be converted: the record {"name":3} is used
    // below to make GetClass fall back to its default.
    player.name = json.at("name").get<std::string>();
    player.level = json.at("level").get<int>();
}

namespace {

using tovrin::test::kFixedTicks;
using tovrin::test::SaveStoreTest;

// The gap before 5 shows that the number behind the enum is stored and not its position: Auto is
// third but is written as 5.
enum class Mode { Off = 0, On = 1, Auto = 5 };

class SaveDataTest : public SaveStoreTest {
  protected:
    /// The document as it reads back from its own text (the types a file load gives).
    SaveData Reloaded() const { return SaveData(document_.Serialize()); }

    // Takes the raw entry name, underscores included, such as "_coins" or "__coins". The reference
    // points into document_, so take it anew after a write.
    const JsonValue& Entry(const std::string& name) const {
        const JsonValue* value = document_.rawData.Find(name);
        // GoogleTest reports the exception as a failure with the entry's name, where dereferencing
        // the null pointer would end the whole run.
        if (!value)
            throw std::runtime_error("no entry " + name);
        return *value;
    }

    SaveData document_;
};

TEST_F(SaveDataTest, AnIntegerIsStoredAsTwoEntriesWhoseDifferenceIsTheValue) {
    document_.SetInt("coins", 5);
    const auto stored = *Entry("_coins").TryGet<std::int32_t>();
    const auto mask = *Entry("__coins").TryGet<std::int32_t>();
    // With a mask of 1200, for example, the stored entry is 1205 and the difference gives 5 again.
    EXPECT_EQ(stored - mask, 5);
    EXPECT_GE(mask, 1);
    EXPECT_LE(mask, 9998);
    // The bare key must not appear, or the value would be readable without its mask.
    EXPECT_FALSE(document_.rawData.Contains("coins"));
    EXPECT_EQ(document_.GetInt("coins", 0), 5);
    EXPECT_EQ(Reloaded().GetInt("coins", 0), 5);
}

TEST_F(SaveDataTest, EveryWriteDrawsAFreshMaskInItsRange) {
    std::set<std::int32_t> masks;
    for (int i = 0; i < 200; ++i) {
        document_.SetInt("k", 1);
        const auto mask = *Entry("__k").TryGet<std::int32_t>();
        ASSERT_GE(mask, 1);
        ASSERT_LE(mask, 9998);
        masks.insert(mask);
    }
    // 200 draws from 9998 possible masks should collide only about twice, so 150 leaves a wide
    // margin, while a mask that is reused would give a set of one. The seed makes the outcome
    // repeatable.
    EXPECT_GT(masks.size(), 150u);
}

TEST_F(SaveDataTest, ValuesNearTheMaximumUseANegativeMaskAndReadBackUnchanged) {
    // A positive mask would push these sums past the end of their type. A negative one moves them
    // down: INT_MAX - 9998 still fits.
    document_.SetInt("i", INT_MAX);
    document_.SetLong("l", LLONG_MAX);
    document_.SetFloat("f", FLT_MAX);
    document_.SetDouble("d", DBL_MAX);
    // The largest mask turns this into INT_MAX - 10000 + 9998 = INT_MAX - 2, which does not
    // overflow.
    document_.SetInt("edge", INT_MAX - 10000);  // not above the limit: positive mask
    for (const char* key : {"i", "l", "f", "d"}) {
        const JsonValue& mask = Entry(std::string("__") + key);
        // The mask has the same kind as its value, so the types are tried in turn and the one that
        // fits is widened to double for the range check.
        const double m = mask.TryGet<std::int32_t>() ? *mask.TryGet<std::int32_t>()
                         : mask.TryGet<std::int64_t>()
                             ? static_cast<double>(*mask.TryGet<std::int64_t>())
                         : mask.TryGet<float>() ? *mask.TryGet<float>()
                                                : *mask.TryGet<double>();
        EXPECT_LE(m, -1) << key;
        EXPECT_GE(m, -9998) << key;
    }
    EXPECT_GT(*Entry("__edge").TryGet<std::int32_t>(), 0);
    for (const SaveData& data : {document_, Reloaded()}) {
        EXPECT_EQ(data.GetInt("i", 0), INT_MAX);
        EXPECT_EQ(data.GetLong("l", 0), LLONG_MAX);
        EXPECT_EQ(data.GetInt("edge", 0), INT_MAX - 10000);
        EXPECT_EQ(data.GetInt("i", 0), INT_MAX);
    }
    // The stored number must stay an integer in the JSON text. A double cannot hold every integer
    // above 2^53, and LLONG_MAX would come back changed.
    EXPECT_EQ(Reloaded().GetLong("l", 0), LLONG_MAX);
}

TEST_F(SaveDataTest, EachKindReadsBackWhatWasSetBeforeAndAfterAReload) {
    document_.SetInt("int", -42);
    // Too large for 32 bits, so a getter or a reload that narrows the value would be noticed.
    document_.SetLong("long", 9'000'000'000'123);
    // 0.25 and 1234.5 are exact in binary, and so are their sums with a whole mask of at most
    // 9998; that allows exact comparison here, unlike the 0.1 in the next test.
    document_.SetFloat("float", 0.25f);
    document_.SetDouble("double", 1234.5);
    document_.SetBool("yes", true);
    document_.SetBool("no", false);
    // Holds a two-byte UTF-8 character and quotes, so the text must survive the escaping of the
    // JSON round trip.
    document_.SetString("text", "caf\xc3\xa9 \"quoted\"");
    // One tick past the fixed clock, so the value cannot be confused with the document's own time
    // stamp.
    document_.SetDateTime("when", DateTime(kFixedTicks + 1));
    for (const SaveData& data : {document_, Reloaded()}) {
        EXPECT_EQ(data.GetInt("int", 0), -42);
        EXPECT_EQ(data.GetLong("long", 0), 9'000'000'000'123);
        EXPECT_EQ(data.GetFloat("float", 0), 0.25f);
        EXPECT_EQ(data.GetDouble("double", 0), 1234.5);
        EXPECT_TRUE(data.GetBool("yes", false));
        // The defaults are the opposite of what was stored, so an entry that went missing could
        // not pass by luck.
        EXPECT_FALSE(data.GetBool("no", true));
        EXPECT_TRUE(data.HasKey("no"));
        EXPECT_EQ(data.GetString("text", ""), "caf\xc3\xa9 \"quoted\"");
        EXPECT_EQ(data.GetDateTime("when", DateTime()).Ticks(), kFixedTicks + 1);
    }
    EXPECT_EQ(*Entry("_text").AsString(), "caf\xc3\xa9 \"quoted\"");  // strings are not masked
}

TEST_F(SaveDataTest, AFloatComesBackWithTheRoundingOfTheMaskedSum) {
    document_.SetFloat("f", 0.1f);
    const float stored = *Entry("_f").TryGet<float>();
    const float mask = *Entry("__f").TryGet<float>();
    EXPECT_EQ(document_.GetFloat("f", 0), stored - mask);
    // With a mask of 9000 neighbouring floats lie about 0.00098 apart, so the stored sum can be
    // off by up to 0.00049. Subtracting the mask cannot bring the lost digits back, hence the
    // tolerance of 0.001.
    EXPECT_NEAR(document_.GetFloat("f", 0), 0.1f, 1e-3f);
}

// One getter and the warning it owes. read carries its own expectation about the default; warning
// is the text up to the key, which the test appends.
struct MissingCase {
    const char* kind;
    std::function<void(const SaveData&)> read;
    const char* warning;
};

// Names the row in GoogleTest's output in place of its raw bytes.
void PrintTo(const MissingCase& row, std::ostream* out) {
    *out << row.kind;
}

class SaveDataMissingTest : public SaveDataTest,
                            public ::testing::WithParamInterface<MissingCase> {};

TEST_P(SaveDataMissingTest, AValueEntryWithoutItsMaskGivesTheDefaultWithAWarning) {
    // Without the mask the true value cannot be worked out, so the getter must return its default
    // and not the raw 7.
    document_.rawData.Set("_k", JsonValue(std::int64_t{7}));  // no "__k"
    QoDebugCapture log;
    GetParam().read(document_);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].line, std::string("SaveData> ") + GetParam().warning + "k");
    EXPECT_EQ(log.Lines()[0].channel, LogChannel::Warning);
}

// The date-time row expects the text for long, since dates are read as 64-bit ticks. Enums have a
// warning of their own here, although a failed conversion reports them as int.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SaveDataMissingTest,
    ::testing::Values(
        MissingCase{"bool", [](const SaveData& d) { EXPECT_TRUE(d.GetBool("k", true)); },
                    "Get bool data failed! key="},
        MissingCase{"int", [](const SaveData& d) { EXPECT_EQ(d.GetInt("k", 3), 3); },
                    "Get int data failed! key="},
        MissingCase{"long", [](const SaveData& d) { EXPECT_EQ(d.GetLong("k", 3), 3); },
                    "Get long data failed! key="},
        MissingCase{
            "date-time",
            [](const SaveData& d) { EXPECT_EQ(d.GetDateTime("k", DateTime(9)).Ticks(), 9); },
            "Get long data failed! key="},
        MissingCase{"float", [](const SaveData& d) { EXPECT_EQ(d.GetFloat("k", 1.5f), 1.5f); },
                    "Get float data failed! key="},
        MissingCase{"double", [](const SaveData& d) { EXPECT_EQ(d.GetDouble("k", 2.5), 2.5); },
                    "Get double data failed! key="},
        MissingCase{"enum",
                    [](const SaveData& d) { EXPECT_EQ(d.GetEnum("k", Mode::Auto), Mode::Auto); },
                    "Get enum data failed! key="}));

TEST_F(SaveDataTest, MissingCollectionsAndRecordsGiveTheirDefaultsWithTheirWarnings) {
    struct Row {
        std::function<void()> read;
        const char* warning;
    };
    // The key "m" is never set. Arrays and lists both come back as vectors, but each getter names
    // its own kind in the warning.
    const Row rows[] = {
        {[&] { EXPECT_EQ(document_.GetString("m", "d"), "d"); }, "Get string data failed! key=m"},
        {[&] { EXPECT_EQ(document_.GetArray<int>("m", {1}), std::vector<int>{1}); },
         "Get array data failed! key=m"},
        {[&] { EXPECT_EQ(document_.GetList<int>("m", {2}), std::vector<int>{2}); },
         "Get list data failed! key=m"},
        {[&] { EXPECT_TRUE((document_.GetDictionary<std::string, int>("m", {}).empty())); },
         "Get dictionary data failed! key=m"},
        {[&] { EXPECT_EQ(document_.GetSerializableArray<int>("m", {}).Length(), 0); },
         "Get serializable array data failed! key=m"},
        {[&] { EXPECT_EQ(document_.GetSerializableList<int>("m", {}).Count(), 0); },
         "Get serializable list data failed! key=m"},
        {[&] { EXPECT_EQ((document_.GetSerializableDictionary<int, int>("m", {}).Count()), 0); },
         "Get serializable dictionary data failed! key=m"},
        {[&] {
             EXPECT_EQ(document_.GetClass("m", StoredPlayer{"d", 1}), (StoredPlayer{"d", 1}));
         },
         "Get struct/class data failed! key=m"},
    };
    for (const Row& row : rows) {
        // A new capture for each row keeps the count of one line per getter.
        QoDebugCapture log;
        row.read();
        ASSERT_EQ(log.Lines().size(), 1u) << row.warning;
        EXPECT_EQ(log.Lines()[0].line, std::string("SaveData> ") + row.warning);
        EXPECT_EQ(log.Lines()[0].channel, LogChannel::Warning) << row.warning;
    }
}

TEST_F(SaveDataTest, ValuesThatDoNotConvertGiveTheDefaultWithTheirErrors) {
    // The mask is present, so the lookup succeeds and the failure comes from converting "abc".
    // That makes it an error and not the warning for a missing entry.
    document_.rawData.Set("_bad", JsonValue("abc"));
    document_.rawData.Set("__bad", JsonValue(std::int64_t{1}));
    // The entry exists but holds null, which counts as a failed conversion and not as a missing
    // key.
    document_.rawData.Set("_null", JsonValue());
    // Valid JSON whose second element is no integer. The whole list is rejected: the getter
    // returns the default {9} and not a partial {1}.
    document_.rawData.Set("_notjson", JsonValue("[1,\"x\"]"));
    document_.rawData.Set("_notrecord", JsonValue("{\"name\":3}"));
    struct Row {
        std::function<void()> read;
        const char* prefix;
    };
    // The enum row expects the int text, because the stored number is read as an integer first.
    const Row rows[] = {
        {[&] { EXPECT_FALSE(document_.GetBool("bad", false)); },
         "Parse bool data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetInt("bad", 4), 4); },
         "Parse int data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetLong("bad", 4), 4); },
         "Parse long data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetFloat("bad", 4), 4); },
         "Parse float data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetDouble("bad", 4), 4); },
         "Parse double data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetEnum("bad", Mode::On), Mode::On); },
         "Parse int data failed! key=bad,error="},
        {[&] { EXPECT_EQ(document_.GetString("null", "d"), "d"); },
         "Parse string data failed! key=null,error="},
        {[&] { EXPECT_EQ(document_.GetList<int>("notjson", {9}), std::vector<int>{9}); },
         "Get list data failed! key=notjson,error="},
        {[&] { EXPECT_EQ(document_.GetArray<int>("notjson", {9}), std::vector<int>{9}); },
         "Get array data failed! key=notjson,error="},
        {[&] {
             EXPECT_EQ(document_.GetClass("notrecord", StoredPlayer{"d", 1}).name, "d");
         },
         "Get struct/class data failed! key=notrecord,error="},
        {[&] { EXPECT_EQ(document_.GetSerializableArray<int>("bad", {}).Length(), 0); },
         "Get serializable array data failed! key=bad,error="},
    };
    for (const Row& row : rows) {
        QoDebugCapture log;
        row.read();
        ASSERT_EQ(log.Lines().size(), 1u) << row.prefix;
        // Only the start of the line is compared, since the error text after "error=" depends on
        // the failure.
        EXPECT_EQ(log.Lines()[0].line.rfind(std::string("SaveData> ") + row.prefix, 0), 0u)
            << log.Lines()[0].line;
        // The line must be longer than its fixed part, so an empty error text fails the test.
        EXPECT_GT(log.Lines()[0].line.size(),
                  std::string("SaveData> ").size() + std::string(row.prefix).size())
            << "the error text is missing: " << row.prefix;
        EXPECT_EQ(log.Lines()[0].channel, LogChannel::Error) << row.prefix;
    }
}

TEST_F(SaveDataTest, A64BitValueReadAsAnIntegerFails) {
    document_.SetLong("big", 5'000'000'000);
    QoDebugCapture log;
    // 5,000,000,000 is above INT_MAX. Cutting it to 32 bits would give 705,032,704, a plausible
    // but wrong number, so the read has to fail and return the default.
    EXPECT_EQ(document_.GetInt("big", -1), -1);
    EXPECT_TRUE(log.Contains("Parse int data failed! key=big,error="));
    // A failed read leaves the entries as they are; the right getter still finds the value.
    EXPECT_EQ(document_.GetLong("big", -1), 5'000'000'000);
}

TEST_F(SaveDataTest, DeletingAKeyRemovesOnlyItsValueEntry) {
    document_.SetInt("coins", 5);
    EXPECT_TRUE(document_.DeleteKey("coins"));
    // The value entry is already gone, so a second delete reports that nothing was removed.
    EXPECT_FALSE(document_.DeleteKey("coins"));
    EXPECT_FALSE(document_.HasKey("coins"));
    // The mask stays behind. It does no harm, as a read needs both entries, and the next SetInt
    // replaces it with a new one.
    EXPECT_TRUE(document_.rawData.Contains("__coins"));
    EXPECT_EQ(document_.GetInt("coins", 11), 11);
    // Clears the leftover mask and the time stamp too, which DeleteKey does not.
    document_.DeleteAll();
    EXPECT_TRUE(document_.rawData.empty());
}

TEST_F(SaveDataTest, EveryWriteStampsTheLastUpdateTimeUnlessDisabled) {
    // A document that was never written to reports 1970 as its last update.
    EXPECT_EQ(document_.LastUpdateTime(), DateTime::UnixEpoch());
    document_.SetString("s", "x");
    // The stamp is stored under its full name with no underscore in front and no mask, so the
    // entry holds the raw ticks.
    EXPECT_EQ(*Entry("Quenlo_SaveData_LAST_UPDATE_TIME").TryGet<std::int64_t>(), kFixedTicks);
    EXPECT_EQ(document_.LastUpdateTime().Ticks(), kFixedTicks);
    EXPECT_EQ(Reloaded().LastUpdateTime().Ticks(), kFixedTicks);

    SaveData untimed;
    // Has to come before the first setter, as that call would already add the stamp.
    untimed.SetEnableLastUpdateTime(false);
    untimed.SetInt("i", 1);
    EXPECT_FALSE(untimed.rawData.Contains("Quenlo_SaveData_LAST_UPDATE_TIME"));
}

TEST_F(SaveDataTest, AnUnreadableLastUpdateTimeIs1970WithAnError) {
    // Text where ticks are expected. The reader must log the failure and fall back to 1970, so a
    // spoiled stamp does not block the document.
    document_.rawData.Set("Quenlo_SaveData_LAST_UPDATE_TIME", JsonValue("yesterday"));
    QoDebugCapture log;
    EXPECT_EQ(document_.LastUpdateTime(), DateTime::UnixEpoch());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].line.rfind("SaveData> Parse last update time failed, error = ", 0),
              0u);
}

TEST_F(SaveDataTest, TheConstructorTakesAJsonObjectAndNothingElse) {
    EXPECT_EQ(SaveData("{\"_a\":\"x\"}").GetString("a", ""), "x");
    // Covers empty text, valid JSON of other kinds (array, string, null), an object that breaks
    // off and text that is no JSON. Each leaves an empty document, without an exception.
    for (const char* text : {"", "[1,2]", "\"text\"", "{\"_a\":1", "garbage", "null"}) {
        EXPECT_TRUE(SaveData(text).rawData.empty()) << text;
    }
}

TEST_F(SaveDataTest, ListsAndArraysOfValuesEnumsAndRecordsRoundTrip) {
    EXPECT_TRUE(document_.SetList<int>("ints", {3, 1, 2}));
    // The quote in the second name is escaped twice: once in the list's text and again when the
    // document is serialised.
    EXPECT_TRUE(document_.SetArray<std::string>("names", {"a", "b\"c"}));
    EXPECT_TRUE(document_.SetList<Mode>("modes", {Mode::On, Mode::Auto}));
    EXPECT_TRUE(document_.SetList<StoredPlayer>("players", {{"ann", 3}, {"bo", 1}}));
    EXPECT_TRUE(document_.SetList<float>("floats", {0.1f, 2.5f}));
    EXPECT_TRUE(document_.SetList<DateTime>("times", {DateTime(kFixedTicks), DateTime(1)}));
    // Times in a list are written as bare tick numbers, not as date text.
    EXPECT_EQ(*Entry("_times").AsString(), "[" + std::to_string(kFixedTicks) + ",1]");
    EXPECT_EQ(*Entry("_ints").AsString(), "[3,1,2]");
    EXPECT_EQ(*Entry("_modes").AsString(), "[1,5]");
    // Each record is a JSON string inside the array and not a nested object, which is why its
    // quotes are escaped.
    EXPECT_EQ(*Entry("_players").AsString(),
              R"(["{\"name\":\"ann\",\"level\":3}","{\"name\":\"bo\",\"level\":1}"])");
    for (const SaveData& data : {document_, Reloaded()}) {
        EXPECT_EQ(data.GetList<int>("ints", {}), (std::vector<int>{3, 1, 2}));
        EXPECT_EQ(data.GetArray<std::string>("names", {}), (std::vector<std::string>{"a", "b\"c"}));
        EXPECT_EQ(data.GetList<Mode>("modes", {}), (std::vector<Mode>{Mode::On, Mode::Auto}));
        EXPECT_EQ(data.GetList<StoredPlayer>("players", {}),
                  (std::vector<StoredPlayer>{{"ann", 3}, {"bo", 1}}));
        // Floats in a list carry no mask, so 0.1f comes back exactly, unlike a single float set
        // with SetFloat.
        EXPECT_EQ(data.GetList<float>("floats", {}), (std::vector<float>{0.1f, 2.5f}));
        EXPECT_EQ(data.GetList<DateTime>("times", {}),
                  (std::vector<DateTime>{DateTime(kFixedTicks), DateTime(1)}));
    }
    // "5" is valid JSON, but a lone number must not be taken for a list of one element.
    document_.SetString("scalar", "5");
    EXPECT_EQ(document_.GetList<int>("scalar", {7}), std::vector<int>{7});  // not a list
}

TEST_F(SaveDataTest, DictionariesRoundTripWithTheirKeysAsText) {
    EXPECT_TRUE((document_.SetDictionary<int, std::string>("names", {{2, "two"}, {10, "ten"}})));
    // JSON allows only text as a key, so 2 is written as "2" and parsed back on reading. The order
    // follows the integer keys; sorted as text, "10" would come first.
    EXPECT_EQ(*Entry("_names").AsString(), R"({"2":"two","10":"ten"})");
    EXPECT_EQ((Reloaded().GetDictionary<int, std::string>("names", {})),
              (std::map<int, std::string>{{2, "two"}, {10, "ten"}}));
    // An array where an object is needed: the getter gives its default and logs the key.
    document_.SetString("list", "[1]");
    QoDebugCapture log;
    EXPECT_EQ((document_.GetDictionary<std::string, int>("list", {{"d", 1}})),
              (std::map<std::string, int>{{"d", 1}}));
    EXPECT_TRUE(log.Contains("SaveData> Get dictionary data failed! key=list"));
}

TEST_F(SaveDataTest, SerializableContainersAndClassesUseTheEngineJsonUtilitysMemberNames) {
    EXPECT_TRUE(document_.SetSerializableArray("arr", SerializableArray<int>{4, 5}));
    SerializableList<std::string> list{"x", "y"};
    EXPECT_TRUE(document_.SetSerializableList("list", list));
    // The pairs keep the order in which they were added, so "b" stays ahead of "a". Keys and
    // values go into two parallel lists, where equal positions belong together.
    SerializableDictionary<std::string, int> dictionary{{"b", 2}, {"a", 1}};
    EXPECT_TRUE(document_.SetSerializableDictionary("dict", dictionary));
    EXPECT_TRUE(document_.SetClass("player", StoredPlayer{"ann", 3}));
    // These member names are part of the stored format; with other names, text written earlier
    // would no longer match.
    EXPECT_EQ(*Entry("_arr").AsString(), R"({"array":[4,5]})");
    EXPECT_EQ(*Entry("_list").AsString(), R"({"list":["x","y"]})");
    EXPECT_EQ(*Entry("_dict").AsString(), R"({"keys":["b","a"],"values":[2,1]})");
    EXPECT_EQ(*Entry("_player").AsString(), R"({"name":"ann","level":3})");
    const SaveData data = Reloaded();
    EXPECT_EQ(data.GetSerializableArray<int>("arr", {}), (SerializableArray<int>{4, 5}));
    EXPECT_EQ(data.GetSerializableList<std::string>("list", {}), list);
    EXPECT_EQ((data.GetSerializableDictionary<std::string, int>("dict", {})), dictionary);
    EXPECT_EQ(data.GetClass("player", StoredPlayer{}), (StoredPlayer{"ann", 3}));
}

TEST_F(SaveDataTest, EnumsAreMaskedIntegers) {
    EXPECT_TRUE(document_.SetEnum("mode", Mode::Auto));
    EXPECT_EQ(*Entry("_mode").TryGet<std::int32_t>() - *Entry("__mode").TryGet<std::int32_t>(), 5);
    EXPECT_EQ(Reloaded().GetEnum("mode", Mode::Off), Mode::Auto);
    // Nothing in the entry marks it as an enum, so GetInt can read the same number.
    EXPECT_EQ(Reloaded().GetInt("mode", 0), 5);
}

TEST_F(SaveDataTest, RefusedTypesAreLoggedAndNothingIsStored) {
    struct Row {
        std::function<bool()> set;
        const char* message;
    };
    // Some rows pass an empty container, so the refusal must rest on the type and not on the
    // content. The dictionary rows vary the key type and the value type separately, as T1 and T2.
    // The spelled-out std:: names are those of libstdc++ and change with another standard library.
    const Row rows[] = {
        {[&] {
             return document_.SetArray<engine::Vector2>("x", {{1, 2}});
         },
         "SetArray unsupported engine::Vector2 type!"},
        {[&] { return document_.SetList<JsonValue>("x", {JsonValue(1)}); },
         "SetList unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetDictionary<engine::Vector2, int>("x", {}); },
         "SetDictionary T1 unsupported engine::Vector2 type!"},
        {[&] { return document_.SetDictionary<int, JsonValue>("x", {}); },
         "SetDictionary T2 unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetSerializableArray<JsonValue>("x", {}); },
         "SetSerializableArray unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetSerializableList<JsonValue>("x", {}); },
         "SetSerializableList unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetSerializableDictionary<JsonValue, int>("x", {}); },
         "SetSerializableDictionary T1 unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetSerializableDictionary<int, JsonValue>("x", {}); },
         "SetSerializableDictionary T2 unsupported tovrin::JsonValue type!"},
        {[&] { return document_.SetClass("x", std::vector<int>{1}); },
         "SetClass unsupported std::vector<int, std::allocator<int> > type!"},
        {[&] { return document_.SetClass("x", std::string("s")); },
         "SetClass unsupported std::__cxx11::basic_string<char, std::char_traits<char>, "
         "std::allocator<char> > type!"},
        {[&] { return document_.SetEnum("x", 3); }, "SetEnum unsupported int type!"},
    };
    for (const Row& row : rows) {
        QoDebugCapture log;
        EXPECT_FALSE(row.set()) << row.message;
        ASSERT_EQ(log.Lines().size(), 1u) << row.message;
        EXPECT_EQ(log.Lines()[0].line, std::string("SaveData> ") + row.message);
    }
    // Not even the time stamp may appear: a refused setter does not count as a write.
    EXPECT_TRUE(document_.rawData.empty());
}

TEST_F(SaveDataTest, GetClassAndGetEnumRefuseTheTypesTheirSettersRefuse) {
    // "[1]" would parse as a vector of int. Getting {7} back shows that GetClass refuses the type
    // itself and does not fail on the text.
    document_.SetString("x", "[1]");
    QoDebugCapture log;
    EXPECT_EQ(document_.GetClass("x", std::vector<int>{7}), std::vector<int>{7});
    EXPECT_EQ(document_.GetEnum("x", 4), 4);
    // One capture covers both getters, so the lines must come in the order of the calls.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].line,
              "SaveData> Unsupported struct/class type: std::vector<int, std::allocator<int> >");
    EXPECT_EQ(log.Lines()[1].line, "SaveData> Unsupported enum type: int");
}

}  // namespace
}  // namespace tovrin::test
