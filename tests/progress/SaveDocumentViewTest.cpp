/*
 * Checks that SaveDocumentView lists the stored entries of a SaveData as a reader of the save
 * would expect them. Values go in through the setters or straight into rawData, and Entries then
 * reports a key, a value and the masked and raw flags for each one.
 */
#include "progress/SaveDocumentView.h"

#include <gtest/gtest.h>

#include "progress/Json.h"
#include "progress/SaveData.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin::test {
namespace {

using tovrin::test::SaveStoreTest;

class SaveDocumentViewTest : public SaveStoreTest {};

TEST_F(SaveDocumentViewTest, ShowsEveryCallerKeyUnmaskedAsItsGetterWouldRead) {
    SaveData document;
    document.SetInt("coins", 5);
    document.SetLong("best", 9'000'000'000);
    document.SetFloat("volume", 0.75f);
    document.SetDouble("ratio", 0.5);
    document.SetDouble("tenth", 0.1);  // comes back with the rounding of 0.1 + mask
    document.SetBool("muted", true);
    document.SetString("name", "Robin");
    document.SetList<int>("levels", {1, 2});
    document.SetInt("_odd", 3);  // a caller key that starts with "_"
    document.rawData.Set("legacy", JsonValue("x"));
    // The second document is parsed back from serialised text, so the view must give the same
    // result for loaded data as for data built in memory.
    for (const SaveData& data : {document, SaveData(document.Serialize())}) {
        const auto entries = SaveDocumentView::Entries(data.rawData);
        // Bools come out as numbers and lists as JSON text, because that is how they are stored.
        // "legacy" bypassed the setters, so the caller object leaves it out.
        EXPECT_EQ(Json::Serialize(SaveDocumentView::CallerKeyObject(entries)),
                  R"({"coins":5,"best":9000000000,"volume":0.75,"ratio":0.5,"tenth":)" +
                      Json::Serialize(JsonValue(data.GetDouble("tenth", 0))) +
                      R"(,"muted":1,"name":"Robin","levels":"[1,2]","_odd":3})");
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().key, "legacy");
        EXPECT_TRUE(entries.back().raw);
        EXPECT_TRUE(entries.front().masked);
    }
}

TEST_F(SaveDocumentViewTest, AValueWithoutItsMaskIsShownAsStored) {
    SaveData document;
    // A plain 7 put straight into rawData carries no mask, so removing one would show a wrong
    // number.
    document.rawData.Set("_k", JsonValue(std::int64_t{7}));
    const auto entries = SaveDocumentView::Entries(document.rawData);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(entries[0].masked);
    EXPECT_EQ(entries[0].value, JsonValue(std::int64_t{7}));
}

}  // namespace
}  // namespace tovrin::test
