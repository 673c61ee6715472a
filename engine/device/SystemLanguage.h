#pragma once
// The device's language as the engine names it, read from the POSIX locale.

#include <string>
#include <string_view>

namespace engine {

/// Languages the engine tells apart (names as the engine has always spelled them, including
/// "Hugarian"). Values are fixed: they are stored and compared by number.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

/// The enumerator's name ("English", "ChineseSimplified", "Unknown").
std::string_view SystemLanguageName(SystemLanguage language);

/// A POSIX locale name ("de_DE.UTF-8", "pt_BR", "zh_TW@variant") as a language. "C",
/// "POSIX" and an empty locale are English; a language the engine does not know is Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

/// The locale's language code in lower case ("de", "fil"); "en" for "C", "POSIX" or empty.
std::string LocaleLanguageCode(std::string_view locale);

/// The ISO 639-2 three-letter code of a two- or three-letter language code ("fi" -> "fin",
/// "tl" -> "tgl", "fil" -> "fil"); empty for a two-letter code it does not know.
std::string ThreeLetterLanguageCode(std::string_view languageCode);

}  // namespace engine
