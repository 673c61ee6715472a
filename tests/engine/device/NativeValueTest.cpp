/*
 * Fixes which native values convert to which C++ types and how they print. A getter gives an empty
 * optional, or a null pointer for a proxy, when the value is of another kind or doesn't fit, so
 * text isn't parsed as a number and a long isn't cut down to an int. Objects and proxies travel
 * inside a value as shared pointers and are reached again through their own getters.
 */
#include "engine/device/NativeValue.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::test {
namespace {

// One value and what each getter must answer; an empty optional means that the getter has to
// refuse.
struct ConversionCase {
    const char* name;
    NativeValue value;
    std::optional<bool> asBool;
    std::optional<std::int32_t> asInt;
    std::optional<std::int64_t> asLong;
    std::optional<double> asDouble;
    std::optional<std::string> asString;
};

TEST(NativeValueTest, TypedGettersConvertOnlyValuesThatFit) {
    // 2^40 is 1,099,511,627,776, far beyond the 32-bit maximum of 2,147,483,647, yet a double
    // holds it exactly.
    const std::int64_t big = std::int64_t{1} << 40;
    // Integers widen to long and double, but a bool is no number and 0.5 gives no integer. The
    // text literal guards against C++ turning a char pointer into a bool. The std::string row
    // passes its length of 3, since the constructor would otherwise stop at the zero byte.
    const ConversionCase cases[] = {
        {"empty", NativeValue(), {}, {}, {}, {}, {}},
        {"bool", true, true, {}, {}, {}, {}},
        {"int", 42, {}, 42, 42, 42.0, {}},
        {"negative int", -7, {}, -7, -7, -7.0, {}},
        {"long beyond 32 bits", big, {}, {}, big, static_cast<double>(big), {}},
        {"double", 0.5, {}, {}, {}, 0.5, {}},
        {"float", 2.25f, {}, {}, {}, 2.25, {}},
        {"text literal", "12", {}, {}, {}, {}, "12"},
        {"std::string", std::string("a\0b", 3), {}, {}, {}, {}, std::string("a\0b", 3)},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.AsBool(), c.asBool);
        EXPECT_EQ(c.value.AsInt(), c.asInt);
        EXPECT_EQ(c.value.AsLong(), c.asLong);
        EXPECT_EQ(c.value.AsDouble(), c.asDouble);
        EXPECT_EQ(c.value.AsString(), c.asString);
        // Tied to the row's name, so renaming the "empty" row breaks this check.
        EXPECT_EQ(c.value.IsEmpty(), std::string(c.name) == "empty");
    }
}

TEST(NativeValueTest, AFloatIsRefusedWhenTheNumberIsBeyondFloatRange) {
    // The largest float is about 3.4e38, so 1e39 doesn't fit. Infinity is accepted below because
    // float has one too.
    EXPECT_EQ(NativeValue(1e39).AsFloat(), std::nullopt);
    EXPECT_EQ(NativeValue(3.5).AsFloat(), 3.5f);
    EXPECT_EQ(NativeValue(std::numeric_limits<double>::infinity()).AsFloat(),
              std::numeric_limits<float>::infinity());
}

TEST(NativeValueTest, ObjectsCarryNamedFieldsAndProxiesForwardCalls) {
    auto data = std::make_shared<NativeObject>("com.example.AlertData");
    data->Set("title", "Error");
    // Setting a field again replaces its value.
    data->Set("title", "Warning");
    NativeValue asValue(data);
    EXPECT_EQ(asValue.AsObject()->Get("title").AsString(), "Warning");
    // An unknown field gives an empty value instead of an error.
    EXPECT_TRUE(asValue.AsObject()->Get("missing").IsEmpty());
    EXPECT_EQ(asValue.AsProxy(), nullptr);

    std::vector<std::string> calls;
    auto listener = std::make_shared<NativeProxy>(
        "com.example.Listener", [&](std::string_view method, const NativeArgs& args) {
            // Invoke is called with a name alone, so the argument list is empty and the entry
            // reads "OnAccept/0".
            calls.push_back(std::string(method) + "/" + std::to_string(args.size()));
            return NativeValue(true);
        });
    EXPECT_EQ(NativeValue(listener).AsProxy()->Invoke("OnAccept").AsBool(), true);
    EXPECT_EQ(calls, std::vector<std::string>{"OnAccept/0"});
}

TEST(NativeValueTest, TheTextFormNamesTheValue) {
    EXPECT_EQ(NativeValue().ToString(), "void");
    EXPECT_EQ(NativeValue(false).ToString(), "false");
    EXPECT_EQ(NativeValue(12).ToString(), "12");
    EXPECT_EQ(NativeValue(0.5).ToString(), "0.5");
    // The quotes keep text apart from other values: the string "12" and the number 12 print
    // differently.
    EXPECT_EQ(NativeValue("hi").ToString(), "\"hi\"");
    EXPECT_EQ(NativeValue(std::make_shared<NativeObject>("X")).ToString(), "<object X>");
}

}  // namespace
}  // namespace engine::test
