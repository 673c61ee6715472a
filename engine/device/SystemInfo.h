#pragma once
// What the game may know about the device it runs on. On the desktop: the machine's
// model from its firmware tables, the kernel and distribution, the locale's language, and an
// identifier made up once per data folder.

#include <string>

#include "engine/device/SystemLanguage.h"

namespace engine {

class SystemInfo {
  public:
    /// "Product (Vendor)" from the firmware tables, or "PC" when they cannot be read.
    /// Read once per process.
    static std::string deviceModel();

    /// "Linux <kernel release> <distribution name> 64bit". Read once per process.
    static std::string operatingSystem();

    /// The language of the locale in force now: LC_ALL, then LC_MESSAGES, then LANG.
    static SystemLanguage systemLanguage();
    /// SystemLanguageName(systemLanguage()), e.g. "English".
    static std::string systemLanguageName();
    /// The locale's language code ("de"; "en" when no locale is set).
    static std::string localeLanguageCode();
    /// Its three-letter form ("deu"), empty when unknown.
    static std::string localeThreeLetterLanguageCode();
    /// The locale name in force (LC_ALL, then LC_MESSAGES, then LANG); empty when none.
    static std::string localeName();

    /// 32 lower-case hexadecimal digits, made from the system's random source the first time
    /// and kept in the data folder ("device-id"), so every later run gives the same text. A
    /// file that does not hold such an identifier is replaced. Cached for the live Engine.
    static std::string deviceUniqueIdentifier();

    /// The identifier's file name in the data folder.
    static constexpr const char* kDeviceIdFileName = "device-id";
};

}  // namespace engine
