// A writer process is killed at random moments while it rewrites the save document over and
// over; after every kill the document must read back whole, old or new, never a mix. The
// parent waits for the writer's first write of each round, so every round moves forward.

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

namespace tovrin::test {
namespace {

using tovrin::test::kTestKey;
using tovrin::test::SaveStoreTest;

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
/// After its first write it tells the parent through the pipe.
[[noreturn]] void RunWriter(int firstWriteDone) {
    SaveDataHelper::ResetInstanceForTests();
    SaveDataHelper& helper = SaveDataHelper::Instance();
    int n = std::max(0, CounterOf(helper.GetString("record", "")));
    for (bool first = true;; first = false) {
        ++n;
        helper.SetString("record", RecordFor(n));  // no application context: written at once
        if (first && write(firstWriteDone, "w", 1) != 1)
            _exit(2);
    }
}

class SaveCrashTest : public SaveStoreTest {
  protected:
    ~SaveCrashTest() override { SaveDataHelper::ResetInstanceForTests(); }
};

TEST_F(SaveCrashTest, AWriterKilledAtRandomMomentsAlwaysLeavesACompleteDocument) {
    std::mt19937 random(20240301);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int lastCounter = 0;
    for (int round = 0; round < 40; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunWriter(pipeEnds[1]);
        char written = 0;
        ASSERT_EQ(read(pipeEnds[0], &written, 1), 1) << "round " << round;
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        const SaveDocumentRead read = SaveDataHelper::File().Read(kTestKey);
        ASSERT_FALSE(read.MainUnreadable()) << "round " << round << ": " << read.main.problem;
        ASSERT_EQ(read.source, SaveDocumentSource::Main) << "round " << round;
        const int counter = CounterOf(SaveData(read.document).GetString("record", ""));
        ASSERT_GE(counter, 1) << "round " << round << ": the record is not complete";
        ASSERT_GT(counter, lastCounter) << "round " << round << ": an older document came back";
        lastCounter = counter;

        SaveDataHelper::ResetInstanceForTests();
        EXPECT_EQ(CounterOf(SaveDataHelper::Instance().GetString("record", "")), counter);
        EXPECT_TRUE(SaveDataHelper::Instance().KeptAsideFiles().empty()) << "round " << round;
        SaveDataHelper::ResetInstanceForTests();
    }
}

}  // namespace
}  // namespace tovrin::test
