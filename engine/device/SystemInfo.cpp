/*
 * Reports facts about the machine and the user's locale, and hands out an identifier that lasts as
 * long as the data folder keeps it. Model and system texts are built on first use and kept in
 * function statics, whereas the locale is looked up in the environment on every call, and the
 * language methods all start from localeName. The identifier passes through three stages: the
 * current engine's cache, then the file in the data folder, then a newly made one that is written
 * back.
 */
#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/Hex.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"

namespace engine {
namespace {

// Blank text needs the early return, because substr throws when it starts at npos. For "  ab\n"
// first is 2 and the last kept character is at 3, so the length is 3 - 2 + 1 = 2.
std::string Trim(std::string text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// An unreadable file and a blank one both give empty text, so callers test only for empty.
std::string ReadTrimmed(const char* path) {
    return Trim(ReadFile(path).value_or(""));
}

/// PRETTY_NAME of os-release, without its quotes.
std::string DistributionName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::optional<std::string> text = ReadFile(path);
        if (!text) {
            continue;
        }
        size_t at = text->find("PRETTY_NAME=");
        if (at == std::string::npos) {
            continue;
        }
        // 12 is the length of "PRETTY_NAME=". When no newline follows, find returns npos, the
        // count stays huge and substr stops at the end of the text.
        std::string value = text->substr(at + 12, text->find('\n', at) - at - 12);
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        return Trim(value);
    }
    return {};
}

// Has to accept exactly what NewDeviceIdentifier makes; if the two drifted apart, each run would
// reject the stored file and change the identifier.
bool IsDeviceIdentifier(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string NewDeviceIdentifier() {
    std::random_device source;
    std::string id;
    for (int word = 0; word < 4; ++word) {
        // Four words of eight nibbles give the 32 digits, with the lowest nibble of each word
        // written first.
        std::uint32_t bits = source();
        for (int nibble = 0; nibble < 8; ++nibble) {
            id += HexDigit(bits >> (nibble * 4));
        }
    }
    return id;
}

/// The identifier read or made for this engine's data folder.
struct DeviceIdentifier {
    std::optional<std::string> id;
};

// Returns a reference to the slot itself, so deviceUniqueIdentifier fills the cache by assigning
// through it.
std::optional<std::string>& CachedDeviceIdentifier() {
    return CurrentExtension<DeviceIdentifier>().id;
}

}  // namespace

// The machine's model and system do not change while the process runs: read once.
std::string SystemInfo::deviceModel() {
    static const std::string model = [] {
        std::string product = ReadTrimmed("/sys/class/dmi/id/product_name");
        std::string vendor = ReadTrimmed("/sys/class/dmi/id/sys_vendor");
        if (product.empty()) {
            return std::string("PC");
        }
        return vendor.empty() ? product : product + " (" + vendor + ")";
    }();
    return model;
}

std::string SystemInfo::operatingSystem() {
    static const std::string text = [] {
        utsname names{};
        std::string description = "Linux";
        if (uname(&names) == 0) {
            description += " " + std::string(names.release);
        }
        if (std::string distribution = DistributionName(); !distribution.empty()) {
            description += " " + distribution;
        }
        // The pointer size tells how this process was built, so a 32-bit build says "32bit" on a
        // 64-bit kernel too.
        return description + (sizeof(void*) == 8 ? " 64bit" : " 32bit");
    }();
    return text;
}

std::string SystemInfo::localeName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset: with LC_ALL="" and LANG="de_DE.UTF-8"
        // the result comes from LANG.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

SystemLanguage SystemInfo::systemLanguage() {
    return SystemLanguageFromLocale(localeName());
}

std::string SystemInfo::systemLanguageName() {
    return std::string(SystemLanguageName(systemLanguage()));
}

std::string SystemInfo::localeLanguageCode() {
    return LocaleLanguageCode(localeName());
}

std::string SystemInfo::localeThreeLetterLanguageCode() {
    return ThreeLetterLanguageCode(localeLanguageCode());
}

std::string SystemInfo::deviceUniqueIdentifier() {
    std::optional<std::string>& cached = CachedDeviceIdentifier();
    if (cached) {
        return *cached;
    }
    std::filesystem::path file = DataPaths::PersistentDataPath() / kDeviceIdFileName;
    std::string stored = Trim(ReadFile(file).value_or(""));
    if (IsDeviceIdentifier(stored)) {
        cached = stored;
        return stored;
    }
    std::string id = NewDeviceIdentifier();
    // A failed write is only logged. The identifier is still cached below, so callers get the same
    // text for as long as this engine's cache lives. The added newline is trimmed off again on
    // reading.
    if (FileResult written = WriteFileAtomically(file, id + "\n"); !written) {
        Log::Warning("Device identifier not stored, it changes next run: " + written.error);
    }
    cached = id;
    return id;
}

}  // namespace engine
