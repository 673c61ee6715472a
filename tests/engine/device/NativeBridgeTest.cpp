/*
 * Drives the bridge to the native side in both directions. Outgoing calls go through CallStatic to
 * the handler registered under a class name and come back as a result with a status, a value and
 * an error text, so a failed call is reported and not thrown. Incoming messages are queued by
 * PostMessage and handed to the installed sender when DeliverMessages runs. A test that needs a
 * class or a sender installs its own first, then checks the result, what the handler saw and what
 * was logged.
 */
#include "engine/device/NativeBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// Serves purely as a lookup key; the tests register handlers of their own under it.
constexpr const char* kToast = "com.quenlo.vessenplugins.ToastUtility";

class NativeBridgeTest : public ::testing::Test {
  protected:
    // Declared before the engine, so it is built first and destroyed last, and the capture covers
    // the engine's whole life.
    LogCapture log_;
    Engine engine_;
};

TEST_F(NativeBridgeTest, ARegisteredClassGetsTheMethodAndArgumentsAndAnswers) {
    std::vector<std::string> seen;
    // A bare handler gets every method name called on the class and has to tell them apart itself.
    // NativeMethodTable, used further down, does that by name.
    NativeBridge::RegisterClass(kToast, [&](std::string_view method, const NativeArgs& args) {
        seen.push_back(std::string(method));
        for (const NativeValue& arg : args) {
            // The text form puts quotes around strings, so the list shows that the first argument
            // arrived as text and the second as a bool.
            seen.push_back(arg.ToString());
        }
        return NativeCallResult::Success(7);
    });

    // The braces build the argument list, each element converting to a NativeValue of its own
    // type.
    NativeCallResult result =
        NativeBridge::CallStatic(kToast, "showToast", {"Unlocked level 3", false});

    EXPECT_TRUE(result);
    EXPECT_EQ(result.value.AsInt(), 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"showToast", "\"Unlocked level 3\"", "false"}));
    EXPECT_TRUE(log_.entries().empty());
}

TEST_F(NativeBridgeTest, ACallToAClassNobodyRegisteredFailsWithMissingClassAndIsLogged) {
    NativeCallResult result = NativeBridge::CallStatic("com.example.Absent", "getRegion");

    EXPECT_FALSE(result);
    EXPECT_EQ(result.status, NativeCallStatus::MissingClass);
    EXPECT_NE(result.error.find("missing class com.example.Absent"), std::string::npos)
        << result.error;
    // The assertion protects the access to the first entry below. The caller gets the missing
    // class in the error text, while the log line also names the method.
    ASSERT_EQ(log_.entries().size(), 1u);
    EXPECT_NE(log_.entries()[0].text.find("com.example.Absent.getRegion"), std::string::npos)
        << log_.entries()[0].text;
}

TEST_F(NativeBridgeTest, AMethodTheClassDoesNotHaveFailsWithMissingMethod) {
    // The table turns named methods into one handler that picks by method name and answers
    // MissingMethod for a name it doesn't hold.
    NativeBridge::RegisterClass(
        kToast, NativeMethodTable()
                    .Add("showToast", [](const NativeArgs&) { return NativeCallResult::Success(); })
                    .Handler());

    EXPECT_TRUE(NativeBridge::CallStatic(kToast, "showToast", {"x", true}));
    NativeCallResult result = NativeBridge::CallStatic(kToast, "hideToast");

    EXPECT_EQ(result.status, NativeCallStatus::MissingMethod);
    EXPECT_NE(result.error.find(std::string(kToast) + ".hideToast"), std::string::npos)
        << result.error;
    // The one entry belongs to hideToast; the successful showToast call before it added nothing.
    EXPECT_EQ(log_.entries().size(), 1u);
}

TEST_F(NativeBridgeTest, AMethodsOwnFailureReachesTheCallerWithItsText) {
    NativeBridge::RegisterClass(
        "com.example.Mail",
        NativeMethodTable()
            .Add("sendMail",
                 [](const NativeArgs&) { return NativeCallResult::Failure("no mail app"); })
            .Add("silent", [](const NativeArgs&) { return NativeCallResult::Failure(""); })
            .Handler());
    NativeCallResult failed = NativeBridge::CallStatic("com.example.Mail", "sendMail");
    EXPECT_EQ(failed.status, NativeCallStatus::Failed);
    // The method's own text comes through unchanged, with no class name or prefix added.
    EXPECT_EQ(failed.error, "no mail app");
    // A failure that brings no text of its own gets one made from the class and method names, so
    // the caller still has something to show.
    EXPECT_EQ(NativeBridge::CallStatic("com.example.Mail", "silent").error,
              "com.example.Mail.silent failed");
}

TEST_F(NativeBridgeTest, ATypedCallGivesTheValueOrSaysWhyNot) {
    NativeBridge::RegisterClass(
        "com.example.Recorder",
        NativeMethodTable()
            .Add("isRecording", [](const NativeArgs&) { return NativeCallResult::Success(true); })
            .Add("getPath",
                 [](const NativeArgs&) { return NativeCallResult::Success("/tmp/v.mp4"); })
            .Handler());

    NativeTypedResult<bool> recording =
        NativeBridge::CallStatic<bool>("com.example.Recorder", "isRecording");
    EXPECT_TRUE(recording);
    EXPECT_EQ(recording.value, true);

    // The call itself succeeds, but its answer is text and not a bool. The typed call turns that
    // into WrongResultType, quotes the refused value in the error, and leaves value_or to supply
    // the fallback.
    NativeTypedResult<bool> wrongType =
        NativeBridge::CallStatic<bool>("com.example.Recorder", "getPath");
    EXPECT_EQ(wrongType.status, NativeCallStatus::WrongResultType);
    EXPECT_EQ(wrongType.value_or(false), false);
    EXPECT_NE(wrongType.error.find("/tmp/v.mp4"), std::string::npos) << wrongType.error;

    // Nothing is registered under this name, so the typed call passes on the same MissingClass
    // status as an untyped one.
    NativeTypedResult<std::string> missing =
        NativeBridge::CallStatic<std::string>("com.example.Region", "getRegion");
    EXPECT_EQ(missing.status, NativeCallStatus::MissingClass);
    EXPECT_EQ(missing.value_or("US"), "US");
    EXPECT_EQ(log_.entries().size(), 2u) << "the wrong type and the missing class";
}

TEST_F(NativeBridgeTest, AHandlerMayUnregisterItsOwnClassWhileItRuns) {
    int calls = 0;
    NativeBridge::RegisterClass("com.example.Once", [&](std::string_view, const NativeArgs&) {
        ++calls;
        // Takes the handler out of the registry while its body is still running, so the bridge has
        // to keep the callable alive until it returns.
        NativeBridge::UnregisterClass("com.example.Once");
        // A hundred characters exceed the inline buffer of common std::string implementations, so
        // this allocates memory after the class has been unregistered.
        return NativeCallResult::Success(std::string(100, 'x'));  // uses the handler's state
    });
    EXPECT_TRUE(NativeBridge::CallStatic("com.example.Once", "run"));
    EXPECT_FALSE(NativeBridge::HasClass("com.example.Once"));
    // The second call finds no class and never enters the handler, which is why the count stays at
    // 1.
    EXPECT_EQ(NativeBridge::CallStatic("com.example.Once", "run").status,
              NativeCallStatus::MissingClass);
    EXPECT_EQ(calls, 1);
}

TEST_F(NativeBridgeTest, RegisteringAClassAgainReplacesItsImplementation) {
    NativeBridge::RegisterClass("com.example.C", [](std::string_view, const NativeArgs&) {
        return NativeCallResult::Success(1);
    });
    // Registering under a name already in use needs no unregistering first; the later handler
    // takes over and the typed call below gets 2.
    NativeBridge::RegisterClass("com.example.C", [](std::string_view, const NativeArgs&) {
        return NativeCallResult::Success(2);
    });
    EXPECT_EQ(NativeBridge::CallStatic<int>("com.example.C", "m").value, 2);
}

TEST_F(NativeBridgeTest, AProxyPassedToTheNativeSideIsCalledBackThroughIt) {
    NativeBridge::RegisterClass(
        "com.example.AlertViewPlugin", [](std::string_view, const NativeArgs& args) {
            // Arguments are taken by position: the data object first, the listener second.
            auto data = args.at(0).AsObject();
            auto listener = args.at(1).AsProxy();
            // The listener is called back inside CallStatic, so the answer is already there when
            // that call returns. The title "Rate" leads to OnAccept, any other to OnCancel.
            listener->Invoke(data->Get("title").AsString() == "Rate" ? "OnAccept" : "OnCancel");
            return NativeCallResult::Success();
        });
    auto data = std::make_shared<NativeObject>("com.example.AlertViewPluginData");
    data->Set("title", "Rate");
    std::string answered;
    auto listener = std::make_shared<NativeProxy>("com.example.AlertViewPluginListener",
                                                  [&](std::string_view method, const NativeArgs&) {
                                                      // Copies the view into a string that outlives the
                                                      // callback.
                                                      answered = method;
                                                      // An empty value stands for a callback with nothing
                                                      // to return.
                                                      return NativeValue();
                                                  });

    EXPECT_TRUE(
        NativeBridge::CallStatic("com.example.AlertViewPlugin", "showAlertView", {data, listener}));
    EXPECT_EQ(answered, "OnAccept");
}

TEST_F(NativeBridgeTest, MessagesWaitForTheNextDeliveryAndArriveInOrder) {
    std::vector<std::string> received;
    // The sender receives views, so the parts are copied into one string before they are stored.
    NativeBridge::SetMessageSender(
        [&](std::string_view object, std::string_view method, std::string_view arg) {
            received.push_back(std::string(object) + ":" + std::string(method) + ":" +
                               std::string(arg));
        });
    NativeBridge::PostMessage("RIZozezodarReceiver", "OnScreenRecordingVideoAvailable", "/v.mp4");
    // Posted without an argument, which arrives as empty text: nothing follows the last colon in
    // the expected entry.
    NativeBridge::PostMessage("RIZozezodarReceiver", "OnScreenRecordingVideoSaving");
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(NativeBridge::PendingMessageCount(), 2u);

    EXPECT_EQ(NativeBridge::DeliverMessages(), 2);
    EXPECT_EQ(received, (std::vector<std::string>{
                            "RIZozezodarReceiver:OnScreenRecordingVideoAvailable:/v.mp4",
                            "RIZozezodarReceiver:OnScreenRecordingVideoSaving:"}));
    // The first delivery emptied the queue, so a second one has nothing to hand over.
    EXPECT_EQ(NativeBridge::DeliverMessages(), 0);
}

TEST_F(NativeBridgeTest, AMessagePostedWhileDeliveringWaitsForTheNextFrame) {
    int delivered = 0;
    NativeBridge::SetMessageSender(
        [&](std::string_view, std::string_view method, std::string_view) {
            ++delivered;
            if (method == "first") {
                // Goes to the next delivery, not the current one, so a receiver that answers each
                // message with another can't keep DeliverMessages from returning.
                NativeBridge::PostMessage("Receiver", "second");
            }
        });
    NativeBridge::PostMessage("Receiver", "first");
    // Counts "first" alone; "second" is left pending and goes out with the next call, which makes
    // two in total.
    EXPECT_EQ(NativeBridge::DeliverMessages(), 1);
    EXPECT_EQ(NativeBridge::PendingMessageCount(), 1u);
    EXPECT_EQ(NativeBridge::DeliverMessages(), 1);
    EXPECT_EQ(delivered, 2);
}

TEST_F(NativeBridgeTest, WithoutASenderMessagesAreDroppedWithAWarningEach) {
    // Removes any sender, so the two messages posted below have nowhere to go.
    NativeBridge::SetMessageSender(nullptr);
    NativeBridge::PostMessage("Receiver", "OnShareScreenComplete", "{}");
    NativeBridge::PostMessage("Receiver", "OnShareVideoComplete", "{}");
    // The count covers messages handed to a sender, not those removed. Both are dropped, so it is
    // 0 while the queue is empty and the log holds two entries.
    EXPECT_EQ(NativeBridge::DeliverMessages(), 0);
    EXPECT_EQ(NativeBridge::PendingMessageCount(), 0u);
    EXPECT_EQ(log_.entries().size(), 2u);
}

}  // namespace
}  // namespace engine::test
