/*
 * Turns a server reply into an HttpRequestResult or into the payload its "result" member holds.
 * The small readers throw EnvelopeError at the first thing that does not fit, and FillResult,
 * ParseDictionary and ParseDictionaryList catch it, so it does not reach their callers. FillResult
 * puts the reason into the target, while the two payload functions log it and return an empty
 * container. Each of the three parses the text afresh, so they can be called in any order.
 */
#include "remote/ResultParser.h"

#include "frame/QoDebug.h"
#include "progress/Json.h"

namespace tovrin {
namespace {

// {0} receives the shortened reply and {1} the reason, in the order LogParseFailure passes them.
constexpr std::string_view kParseFailed = "Parse server result failed: response = {0}, error = {1}";

/// A member's type did not match what the envelope needs.
struct EnvelopeError {
    std::string message;
};

std::string WrongType(std::string_view member, std::string_view wanted, const JsonValue& value) {
    return "\"" + std::string(member) + "\" is " + std::string(JsonTypeName(value.Type())) +
           ", not " + std::string(wanted);
}

// Only an absent member throws; one that is present with JSON null is returned like any other
// value. The reference points into `object`, so it must not outlive it.
const JsonValue& Member(const JsonDictionary& object, std::string_view name) {
    const JsonValue* value = object.Find(name);
    if (!value)
        throw EnvelopeError{"no member \"" + std::string(name) + "\""};
    return *value;
}

// The member has to exist, but its type is free: "code": null and "code": 42 both give nullopt,
// while a missing "code" throws through Member.
std::optional<std::string> StringOrNull(const JsonDictionary& object, std::string_view name) {
    const JsonValue& value = Member(object, name);
    if (const std::string* text = value.AsString())
        return *text;
    return std::nullopt;
}

// Both members are checked before the target is written, so a throw leaves its timestamp as it
// was. A null status is accepted and reads as not successful; only the exact text "ok" sets
// isSuccess.
void ReadSuccessEnvelope(HttpRequestResult& target, const JsonDictionary& root) {
    const JsonValue& timestamp = Member(root, "timestamp");
    const auto* ticks = timestamp.TryGet<std::int64_t>();
    if (!ticks)
        throw EnvelopeError{WrongType("timestamp", "an integer", timestamp)};
    const JsonValue& status = Member(root, "status");
    const std::string* statusText = status.AsString();
    if (!statusText && !status.IsNull())
        throw EnvelopeError{WrongType("status", "a string", status)};
    target.timestamp = *ticks;
    target.isSuccess = statusText && *statusText == "ok";
}

void ReadErrorEnvelope(HttpRequestResult& target, const JsonValue& error) {
    const JsonDictionary* object = error.AsDictionary();
    if (!object)
        throw EnvelopeError{WrongType("error", "an object", error)};
    // All three are read before the first is stored. If "details" is missing, the throw comes
    // before any assignment, and the target does not end up with half of an error.
    std::optional<std::string> code = StringOrNull(*object, "code");
    std::optional<std::string> message = StringOrNull(*object, "message");
    std::optional<std::string> details = StringOrNull(*object, "details");
    target.errorCode = std::move(code);
    target.errorMessage = std::move(message);
    target.errorDetails = std::move(details);
}

/// The reply's root object, or an EnvelopeError.
JsonValue ParseRoot(std::string_view response) {
    JsonValue root = Json::Deserialize(response);
    if (!root.IsDictionary())
        throw EnvelopeError{"the reply is not a JSON object"};
    return root;
}

/// Moves the "result" member out of the reply.
JsonValue TakeResultMember(std::string_view response) {
    JsonValue root = ParseRoot(response);
    JsonValue* result = root.AsDictionary()->Find("result");
    if (!result)
        throw EnvelopeError{"no member \"result\""};
    // `*result` is a part of the local `root`, not a local itself, so without the move the whole
    // payload would be copied.
    return std::move(*result);
}

// The reply goes through ShownReply, which keeps a huge one from filling the log.
void LogParseFailure(std::string_view response, std::string_view error) {
    QoDebug::LogErrorFormat(ResultParser::TAG, kParseFailed,
                            {ResultParser::ShownReply(response), error});
}

}  // namespace

std::string ResultParser::ShownReply(std::string_view response) {
    // substr stops at the end of a shorter text. The limit counts bytes: a reply of 2000 is shown
    // whole, one of 2001 as its first 2000 followed by "... (2001 bytes)".
    std::string shown(response.substr(0, kLoggedReplyChars));
    if (response.size() > kLoggedReplyChars) {
        shown += "... (" + std::to_string(response.size()) + " bytes)";
    }
    return shown;
}

void ResultParser::FillResult(HttpRequestResult& target, bool isSuccess, std::string_view result,
                              const std::optional<std::string>& error) {
    // The raw reply and the transfer error are kept whatever happens next, so a caller can still
    // show them after a failed parse. The timestamp and the error texts are not reset here; they
    // change only when an envelope, or the reason for its failure, is stored.
    target.requestResult = std::string(result);
    target.requestError = error;
    target.isSuccess = false;
    if (!isSuccess)
        return;
    try {
        const JsonValue root = ParseRoot(result);
        // Refers into `root`, which has to stay alive until the envelope is read.
        const JsonDictionary& object = *root.AsDictionary();
        // The presence of the three members decides, not their content, so a reply that also has
        // "error" is still read as a success envelope. With only some of the three and no "error",
        // neither branch runs: isSuccess stays false and no reason is stored.
        if (object.Contains("status") && object.Contains("result") &&
            object.Contains("timestamp")) {
            ReadSuccessEnvelope(target, object);
        } else if (const JsonValue* errorObject = object.Find("error")) {
            ReadErrorEnvelope(target, *errorObject);
        }
    } catch (const EnvelopeError& failure) {
        target.isSuccess = false;
        target.errorMessage = failure.message;
    }
}

std::optional<JsonDictionary> ResultParser::ParseDictionary(std::string_view response) {
    try {
        JsonValue result = TakeResultMember(response);
        // A "result" of another type, such as null or an array, is an answer and not a failure: it
        // returns nullopt and logs nothing.
        if (JsonDictionary* object = result.AsDictionary())
            return std::move(*object);
        return std::nullopt;
    } catch (const EnvelopeError& failure) {
        LogParseFailure(response, failure.message);
        return JsonDictionary();
    }
}

std::vector<std::optional<JsonDictionary>> ResultParser::ParseDictionaryList(
    std::string_view response) {
    std::vector<std::optional<JsonDictionary>> list;
    try {
        JsonValue result = TakeResultMember(response);
        JsonList* elements = result.AsList();
        // Stricter than ParseDictionary: a null "result" throws here too, so it is logged and
        // gives an empty list.
        if (!elements)
            throw EnvelopeError{WrongType("result", "an array", result)};
        list.reserve(elements->size());
        for (JsonValue& element : *elements) {
            if (JsonDictionary* object = element.AsDictionary()) {
                list.emplace_back(std::move(*object));
            } else {
                // The placeholder keeps positions in step with the reply: [{...}, 5, {...}] gives
                // three entries, the second of them nullopt.
                list.emplace_back(std::nullopt);
            }
        }
    } catch (const EnvelopeError& failure) {
        LogParseFailure(response, failure.message);
        list.clear();
    }
    return list;
}

}  // namespace tovrin
