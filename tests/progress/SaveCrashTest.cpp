// A writer process is killed at random moments while it rewrites the save document over and
// over; after every kill the document must read back whole, old or new, never a mix.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "progress/SaveDataHelper.h"
#include "tests/progress/ProgressTestSupport.h"

namespace tovrin {
namespace {

using progress_testing::kTestKey;
using progress_testing::SaveStoreTest;

/// The text written with counter n: its own check that it is complete.
std::string RecordFor(int n) {
    std::string text = std::to_string(n) + ":";
    for (int i = 0; i < 4000; ++i) text += static_cast<char>('a' + (n + i) % 26);
    return text;
}

/// The counter of a complete record, or -1.
int CounterOf(const std::string& record) {
    const std::size_t colon = record.find(':');
    if (colon == std::string::npos)
        return -1;
    const int n = std::stoi(record.substr(0, colon));
    return record == RecordFor(n) ? n : -1;
}

/// The child: continues from the document it loads and writes one record per write, forever.
[[noreturn]] void RunWriter() {
    SaveDataHelper::ResetInstanceForTests();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    int n = std::max(0, CounterOf(helper.GetString("record", "")));
    for (;;) {
        ++n;
        helper.SetString("record", RecordFor(n));  // no application context: written at once
    }
}

class SaveCrashTest : public SaveStoreTest {
  protected:
    ~SaveCrashTest() override { SaveDataHelper::ResetInstanceForTests(); }
};

TEST_F(SaveCrashTest, AWriterKilledAtRandomMomentsAlwaysLeavesACompleteDocument) {
    std::mt19937 random(20240301);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int lastCounter = -1;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunWriter();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const SaveDocumentRead read = SaveDataHelper::File().Read(kTestKey);
        ASSERT_FALSE(read.MainUnreadable()) << "round " << round << ": " << read.main.problem;
        if (read.source == SaveDocumentSource::None) {
            ASSERT_EQ(lastCounter, -1) << "round " << round << ": the document disappeared";
            continue;
        }
        const int counter = CounterOf(SaveData(read.document).GetString("record", ""));
        ASSERT_GE(counter, 1) << "round " << round << ": the record is not complete";
        ASSERT_GE(counter, lastCounter) << "round " << round << ": an older document came back";
        lastCounter = counter;

        SaveDataHelper::ResetInstanceForTests();
        EXPECT_EQ(CounterOf(SaveDataHelper::Instance().GetString("record", "")), counter);
        EXPECT_TRUE(SaveDataHelper::Instance().KeptAsideFiles().empty()) << "round " << round;
        SaveDataHelper::ResetInstanceForTests();
    }
    EXPECT_GT(lastCounter, 40) << "the writer hardly wrote: the test did not exercise much";
}

}  // namespace
}  // namespace tovrin
