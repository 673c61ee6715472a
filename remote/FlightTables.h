#pragma once
// Names of the Flight tables and columns that the framework itself reads.

namespace tovrin {

struct FlightTables {
    static constexpr const char* GAME_CONFIG = "GameConfig";
    static constexpr const char* ENABLE_FEATURES = "EnableFeatures";
};

struct FlightColumns {
    static constexpr const char* VALUE = "value";
};

}  // namespace tovrin
