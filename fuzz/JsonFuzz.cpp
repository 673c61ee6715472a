// Fuzzes the game's JSON reader and writer: any input must read without a crash, the
// writer's text must be well-formed JSON, and writing is a fixed point (reading the
// written text and writing it again gives the same text).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "progress/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string once = tovrin::Json::Serialize(tovrin::Json::Deserialize(input));
    if (!nlohmann::json::accept(once))
        std::abort();
    const std::string twice = tovrin::Json::Serialize(tovrin::Json::Deserialize(once));
    if (once != twice)
        std::abort();
    return 0;
}
