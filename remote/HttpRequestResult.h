#pragma once
// HttpRequestResult: the base record of every parsed game-services reply (ResultParser).
// Callers derive their own result types from it and add the payload fields they read.

#include <cstdint>
#include <optional>
#include <string>

namespace tovrin {

struct HttpRequestResult {
    /// True only when the transfer succeeded and the envelope's "status" is "ok".
    bool isSuccess = false;
    /// The envelope's server timestamp.
    std::int64_t timestamp = 0;
    /// From the envelope's "error" object; errorMessage also carries a parse failure.
    std::optional<std::string> errorCode;
    std::optional<std::string> errorMessage;
    std::optional<std::string> errorDetails;
    /// The raw reply body as received.
    std::string requestResult;
    /// The transfer error as received (nullopt on success).
    std::optional<std::string> requestError;

    virtual ~HttpRequestResult() = default;

    /// "isSuccess={0},requestResult={1},requestError={2},errorCode={3},errorMessage={4},
    /// errorDetails={5}" (absent texts print empty).
    std::string ToString() const;
};

}  // namespace tovrin
