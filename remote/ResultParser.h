#pragma once
// ResultParser: reads the game-services server's JSON envelope.
//
//   success: {"status": "ok", "result": {...} or [...], "timestamp": 1700000000}
//   failure: {"error": {"code": "...", "message": "...", "details": "..."}}
//
// Callers hand the three arguments of their HttpResponseCallback to ParseResult and read
// their payload from "result" with ParseDictionary or ParseDictionaryList. No input makes
// these functions fail: a reply that is not JSON, has members of the wrong type, is cut off
// or is huge gives a result with isSuccess false (or an empty map or list).

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "progress/JsonValue.h"
#include "remote/HttpRequestResult.h"

namespace tovrin {

class ResultParser {
  public:
    static constexpr const char* TAG = "Server";

    /// A T (HttpRequestResult or a type derived from it) filled from the reply: requestResult
    /// and requestError as given; on a transfer success, timestamp and isSuccess from a
    /// success envelope or the three error texts from a failure envelope; a reply that does
    /// not read as either leaves isSuccess false and, when it is malformed, the reason in
    /// errorMessage.
    template <class T>
    static T ParseResult(bool isSuccess, std::string_view result,
                         const std::optional<std::string>& error) {
        static_assert(std::is_base_of_v<HttpRequestResult, T> && std::is_default_constructible_v<T>,
                      "ParseResult makes types derived from HttpRequestResult");
        T parsed;
        FillResult(parsed, isSuccess, result, error);
        return parsed;
    }

    /// Fills the base fields of `target` as ParseResult describes.
    static void FillResult(HttpRequestResult& target, bool isSuccess, std::string_view result,
                           const std::optional<std::string>& error);

    /// The envelope's "result" object. nullopt when "result" is JSON null or not an object;
    /// an empty map (and a logged failure) when the reply is not a JSON object or has no
    /// "result" member.
    static std::optional<JsonDictionary> ParseDictionary(std::string_view response);

    /// The elements of the envelope's "result" array, in order; an element that is not an
    /// object is nullopt. An empty list (and a logged failure) when the reply is not a JSON
    /// object or "result" is not an array.
    static std::vector<std::optional<JsonDictionary>> ParseDictionaryList(
        std::string_view response);

    /// The reply as log lines show it: at most kLoggedReplyChars, then "... (N bytes)".
    static std::string ShownReply(std::string_view response);
    static constexpr std::size_t kLoggedReplyChars = 2000;
};

}  // namespace tovrin
