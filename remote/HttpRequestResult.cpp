/*
 * Formats a parsed reply as a single line of text, with the transfer outcome first and the error
 * fields after it.
 */
#include "remote/HttpRequestResult.h"

#include "frame/TextFormat.h"

namespace tovrin {

std::string HttpRequestResult::ToString() const {
    // Yields views into the record's own strings, so nothing is copied.
    const auto text = [](const std::optional<std::string>& value) -> std::string_view {
        return value ? std::string_view(*value) : std::string_view();
    };
    return FormatText(
        "isSuccess={0},requestResult={1},requestError={2},errorCode={3},errorMessage={4},"
        "errorDetails={5}",
        {isSuccess, requestResult, text(requestError), text(errorCode), text(errorMessage),
         text(errorDetails)});
}

}  // namespace tovrin
