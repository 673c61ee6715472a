#pragma once
// Test support: Flight reply texts written by hand (not by the writer under test).

#include <string>
#include <utility>
#include <vector>

namespace tovrin::test {

/// {"status":"ok","result":{"flight":N,"summaryData":[...],"lastUpdateHash":H},"timestamp":1}
/// with one {"dataType": table, "dataValue": row} per element. Texts are used as given.
inline std::string FlightReply(const std::vector<std::pair<std::string, std::string>>& elements,
                               int flight = 7, const std::string& lastUpdateHash = "h1") {
    std::string summary;
    for (const auto& [table, row] : elements) {
        if (!summary.empty())
            summary += ",";
        summary += R"({"dataType":")" + table + R"(","dataValue":")" + row + R"("})";
    }
    return R"({"status":"ok","result":{"flight":)" + std::to_string(flight) +
           R"(,"summaryData":[)" + summary + R"(],"lastUpdateHash":")" + lastUpdateHash +
           R"("},"timestamp":1})";
}

}  // namespace tovrin::test
