/*
 * Checks how a CommandProcessor runs its queue of commands. Process() starts a command, and the
 * command's completion calls its callback and then starts the next one; when none is left, the
 * complete callback runs. Commands that complete while executing therefore all finish within one
 * Process() call, while one that waits holds back the rest. The hooks and callbacks write to one
 * shared log, so comparing it checks what ran and in which order. Other tests cover disposal,
 * exceptions and who owns a command.
 */
#include "frame/CommandProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tovrin::test {
namespace {

using Log = std::vector<std::string>;

/// Records its hooks; completes inside ExecuteImpl when `synchronous`, else when told.
class RecordingCommand : public CommandBase {
  public:
    // The log is kept by reference and must outlive the command.
    RecordingCommand(Log& log, std::string name, bool synchronous)
        : log_(log), name_(std::move(name)), synchronous_(synchronous) {}

  protected:
    void PreExecuteImpl() override { log_.push_back(name_ + ".pre"); }
    void ExecuteImpl() override {
        log_.push_back(name_ + ".execute");
        if (synchronous_)
            Complete();
    }
    void PostExecuteImpl() override { log_.push_back(name_ + ".post"); }

  private:
    Log& log_;
    std::string name_;
    bool synchronous_;
};

// Throws before completing and writes no log entry, so an empty log shows that nothing after it
// ran.
class FailingCommand : public CommandBase {
  protected:
    void ExecuteImpl() override { throw std::runtime_error("command failed"); }
};

/// The per-command callback and the complete callback record into the same log.
struct Owner {
    Log* log;
    void OnCommand(CommandBase&) { log->push_back("callback"); }
    // Disposes of the processor from inside its own callback, so the processor has to tolerate
    // that while it is still finishing.
    void OnComplete(CommandProcessor& processor) {
        log->push_back("complete");
        processor.Dispose();
    }
};

std::shared_ptr<RecordingCommand> Sync(Log& log, const char* name) {
    return std::make_shared<RecordingCommand>(log, name, true);
}

TEST(CommandProcessorTest, AnEmptyProcessorCompletesAtOnce) {
    Log log;
    Owner owner{&log};
    CommandProcessor processor;
    processor.SetCompleteCallback({&owner, &Owner::OnComplete}).Process();
    EXPECT_EQ(log, Log{"complete"});
}

TEST(CommandProcessorTest, SynchronousCommandsRunInOrderWithinTheFirstProcessCall) {
    Log log;
    CommandProcessor processor;
    int calls = 0;
    // The second argument is the callback's token, not a count of calls. The three callbacks share
    // the target &log, and the rising numbers 1, 2 and 3 keep them from being equal to one
    // another.
    auto record = [&](const char* text) {
        return CommandBase::CompletedCallback(&log, ++calls,
                                              [&log, text](CommandBase&) { log.push_back(text); });
    };
    processor.Add(Sync(log, "1"), record("cb1"))
        .Add(Sync(log, "2"), record("cb2"))
        .Add(Sync(log, "3"), record("cb3"))
        .SetCompleteCallback(CommandProcessor::CompleteCallback(
            [&log](CommandProcessor&) { log.push_back("complete"); }));
    processor.Process();
    // PostExecuteImpl never runs under the processor: the command is completed by then.
    EXPECT_EQ(log, (Log{"1.pre", "1.execute", "cb1", "2.pre", "2.execute", "cb2", "3.pre",
                        "3.execute", "cb3", "complete"}));
}

TEST(CommandProcessorTest, AnAsynchronousCommandHoldsTheListUntilItCompletes) {
    Log log;
    Owner owner{&log};
    auto waiting = std::make_shared<RecordingCommand>(log, "wait", false);
    CommandProcessor processor;
    processor.Add(waiting, {&owner, &Owner::OnCommand})
        .Add(Sync(log, "after"))
        .SetCompleteCallback({&owner, &Owner::OnComplete});
    processor.Process();
    EXPECT_EQ(log, (Log{"wait.pre", "wait.execute"}));
    // The started command is no longer counted as pending; the 1 is "after".
    EXPECT_EQ(processor.PendingCount(), 1u);
    log.clear();
    // Completing from outside resumes the list within this call: first the command's own callback,
    // then the next command, then the complete callback.
    waiting->Complete();
    EXPECT_EQ(log, (Log{"callback", "after.pre", "after.execute", "complete"}));
}

TEST(CommandProcessorTest, ACommandThatNeverCompletesStopsTheList) {
    Log log;
    Owner owner{&log};
    CommandProcessor processor;
    processor.Add(std::make_shared<RecordingCommand>(log, "stuck", false))
        .Add(Sync(log, "never"))
        .SetCompleteCallback({&owner, &Owner::OnComplete});
    processor.Process();
    // Without a completion neither "never" nor the complete callback is reached; there is no
    // timeout or skipping here.
    EXPECT_EQ(log, (Log{"stuck.pre", "stuck.execute"}));
}

TEST(CommandProcessorTest, CompletingTwiceCallsTheCallbacksOnce) {
    Log log;
    Owner owner{&log};
    auto command = std::make_shared<RecordingCommand>(log, "c", false);
    command->AddCompleted({&owner, &Owner::OnCommand});
    command->Complete();
    command->Complete();
    EXPECT_EQ(log, Log{"callback"});
    EXPECT_TRUE(command->IsCompleted());
}

TEST(CommandProcessorTest, ACompletedCommandSkipsItsHooksAndTheProcessorWaitsForever) {
    Log log;
    Owner owner{&log};
    auto done = std::make_shared<RecordingCommand>(log, "done", true);
    // Completed before it is queued, so its hooks are skipped. Its completion has already happened
    // and cannot advance the list, which is why "next" is not started either. Queue only commands
    // that are still open.
    done->Complete();
    CommandProcessor processor;
    processor.Add(done).Add(Sync(log, "next")).SetCompleteCallback({&owner, &Owner::OnComplete});
    processor.Process();
    EXPECT_TRUE(log.empty());
}

TEST(CommandProcessorTest, InvokeRunsTheActionOnlyBeforeCompletion) {
    Log log;
    auto command = std::make_shared<RecordingCommand>(log, "c", false);
    int calls = 0;
    // This first call is the one that counts. The null action is accepted and ignored, and the
    // last call comes after completion and does nothing.
    command->Invoke([&] { ++calls; });
    command->Invoke(nullptr);
    command->Complete();
    command->Invoke([&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(CommandProcessorTest, DisposeDetachesTheQueueAndALaterProcessCompletesAgain) {
    Log log;
    Owner owner{&log};
    auto queued = Sync(log, "queued");
    // Attached directly to the command and not through the processor, so the check after Dispose()
    // shows that such callbacks are removed as well.
    queued->AddCompleted({&owner, &Owner::OnCommand});
    CommandProcessor processor;
    processor.Add(queued).SetCompleteCallback(CommandProcessor::CompleteCallback(
        [&log](CommandProcessor&) { log.push_back("complete"); }));
    processor.Dispose();
    EXPECT_TRUE(queued->Completed().Empty());
    // The queue is now empty, so each call completes at once. The complete callback survives
    // Dispose(), and the missing "queued.pre" shows that the dropped command did not run.
    processor.Process();
    processor.Process();
    EXPECT_EQ(log, (Log{"complete", "complete"}));
}

TEST(CommandProcessorTest, AFailingHookPropagatesAndStopsTheList) {
    Log log;
    Owner owner{&log};
    CommandProcessor processor;
    processor.Add(std::make_shared<FailingCommand>())
        .Add(Sync(log, "after"))
        .SetCompleteCallback({&owner, &Owner::OnComplete});
    // The exception passes through Process() to its caller. Neither "after" nor the complete
    // callback follows.
    EXPECT_THROW(processor.Process(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST(CommandProcessorTest, ADestroyedProcessorIsNotCalledWhenItsCommandCompletesLater) {
    Log log;
    auto waiting = std::make_shared<RecordingCommand>(log, "wait", false);
    {
        CommandProcessor processor;
        // The test holds its own pointer to the command, so the command outlives the processor at
        // the end of this block.
        processor.Add(waiting).Process();
    }
    waiting->Complete();  // must not reach the destroyed processor (ASan would report it)
    EXPECT_TRUE(waiting->Completed().Empty());
}

TEST(CommandProcessorTest, TheProcessorOwnsItsCommandsUntilTheyComplete) {
    Log log;
    CommandProcessor processor;
    // Watches the command without keeping it alive. Once the inner block ends, the processor holds
    // the remaining owning pointer.
    std::weak_ptr<CommandBase> watched;
    {
        auto command = std::make_shared<RecordingCommand>(log, "a", false);
        watched = command;
        processor.Add(command).Add(Sync(log, "b"));
    }
    processor.Process();
    ASSERT_FALSE(watched.expired());
    // The temporary from lock() keeps the command alive until this statement ends. After that no
    // owner is left, so the processor must have let go of it during completion.
    watched.lock()->Complete();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(log.back(), "b.execute");
}

}  // namespace
}  // namespace tovrin::test
