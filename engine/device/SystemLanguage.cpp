/*
 * Turns a locale name into a SystemLanguage or a language code by searching constant tables, so
 * nothing here keeps state between calls. LocaleLanguageCode is the shared first step: it cuts the
 * code off the locale name, and SystemLanguageFromLocale looks that code up, asking for the region
 * only when the result is Chinese. ThreeLetterLanguageCode starts from a code instead of a locale
 * and has its own table, which also covers languages without an enumerator, such as "fa".
 * SystemLanguageName goes from an enumerator to its text by position.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

// One row of the lookup table. The code must be in lower case, since it is compared as is with the
// lowered code of the locale. Several rows may share a language: "he" and the older "iw" both give
// Hebrew.
struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes of the engine's languages. Chinese is refined by region below.
constexpr std::array kLanguageCodes = {
    LanguageCode{"af", SystemLanguage::Afrikaans},
    LanguageCode{"ar", SystemLanguage::Arabic},
    LanguageCode{"eu", SystemLanguage::Basque},
    LanguageCode{"be", SystemLanguage::Belarusian},
    LanguageCode{"bg", SystemLanguage::Bulgarian},
    LanguageCode{"ca", SystemLanguage::Catalan},
    LanguageCode{"zh", SystemLanguage::Chinese},
    LanguageCode{"cs", SystemLanguage::Czech},
    LanguageCode{"da", SystemLanguage::Danish},
    LanguageCode{"nl", SystemLanguage::Dutch},
    LanguageCode{"en", SystemLanguage::English},
    LanguageCode{"et", SystemLanguage::Estonian},
    LanguageCode{"fo", SystemLanguage::Faroese},
    LanguageCode{"fi", SystemLanguage::Finnish},
    LanguageCode{"fr", SystemLanguage::French},
    LanguageCode{"de", SystemLanguage::German},
    LanguageCode{"el", SystemLanguage::Greek},
    LanguageCode{"he", SystemLanguage::Hebrew},
    LanguageCode{"iw", SystemLanguage::Hebrew},
    LanguageCode{"hu", SystemLanguage::Hugarian},
    LanguageCode{"is", SystemLanguage::Icelandic},
    LanguageCode{"id", SystemLanguage::Indonesian},
    LanguageCode{"in", SystemLanguage::Indonesian},
    LanguageCode{"it", SystemLanguage::Italian},
    LanguageCode{"ja", SystemLanguage::Japanese},
    LanguageCode{"ko", SystemLanguage::Korean},
    LanguageCode{"lv", SystemLanguage::Latvian},
    LanguageCode{"lt", SystemLanguage::Lithuanian},
    LanguageCode{"no", SystemLanguage::Norwegian},
    LanguageCode{"nb", SystemLanguage::Norwegian},
    LanguageCode{"nn", SystemLanguage::Norwegian},
    LanguageCode{"pl", SystemLanguage::Polish},
    LanguageCode{"pt", SystemLanguage::Portuguese},
    LanguageCode{"ro", SystemLanguage::Romanian},
    LanguageCode{"ru", SystemLanguage::Russian},
    LanguageCode{"sh", SystemLanguage::SerboCroatian},
    LanguageCode{"sr", SystemLanguage::SerboCroatian},
    LanguageCode{"hr", SystemLanguage::SerboCroatian},
    LanguageCode{"bs", SystemLanguage::SerboCroatian},
    LanguageCode{"sk", SystemLanguage::Slovak},
    LanguageCode{"sl", SystemLanguage::Slovenian},
    LanguageCode{"es", SystemLanguage::Spanish},
    LanguageCode{"sv", SystemLanguage::Swedish},
    LanguageCode{"th", SystemLanguage::Thai},
    LanguageCode{"tr", SystemLanguage::Turkish},
    LanguageCode{"uk", SystemLanguage::Ukrainian},
    LanguageCode{"vi", SystemLanguage::Vietnamese},
    LanguageCode{"hi", SystemLanguage::Hindi},
};

// Indexed by the enumerator's number, so the order must follow SystemLanguage exactly: Unknown is
// at 42 and Hindi after it at 43. A new language belongs at the end of both, with the array size
// raised; a name inserted in the middle would shift all names behind it.
constexpr std::array<std::string_view, 44> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hugarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
    "Hindi",
};

// ISO 639-1 to ISO 639-2/T (the terminology codes that locale libraries report).
constexpr std::array<std::pair<std::string_view, std::string_view>, 56> kThreeLetterCodes = {{
    {"af", "afr"}, {"ar", "ara"}, {"be", "bel"}, {"bg", "bul"}, {"bn", "ben"}, {"bs", "bos"},
    {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"}, {"el", "ell"}, {"en", "eng"},
    {"es", "spa"}, {"et", "est"}, {"eu", "eus"}, {"fa", "fas"}, {"fi", "fin"}, {"fo", "fao"},
    {"fr", "fra"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"hy", "hye"},
    {"id", "ind"}, {"in", "ind"}, {"is", "isl"}, {"it", "ita"}, {"iw", "heb"}, {"ja", "jpn"},
    {"ka", "kat"}, {"kk", "kaz"}, {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"ms", "msa"},
    {"nb", "nob"}, {"nl", "nld"}, {"nn", "nno"}, {"no", "nor"}, {"pl", "pol"}, {"pt", "por"},
    {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"}, {"sq", "sqi"}, {"sr", "srp"},
    {"sv", "swe"}, {"sw", "swa"}, {"th", "tha"}, {"tl", "tgl"}, {"tr", "tur"}, {"uk", "ukr"},
    {"vi", "vie"}, {"zh", "zho"},
}};

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The dot in "C." matters: it catches "C.UTF-8" without taking every name that starts with a
// capital C for the neutral locale.
bool IsNeutralLocale(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

/// The region part of "ll_RR.codeset@modifier", upper-cased; empty when there is none.
std::string Region(std::string_view locale) {
    size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return {};
    }
    std::string_view rest = locale.substr(underscore + 1);
    // Cuts at the codeset or the modifier, whichever comes first: "zh_tw.UTF-8@x" leaves "tw",
    // which becomes "TW". With neither mark the search gives npos and substr keeps the whole rest.
    rest = rest.substr(0, rest.find_first_of(".@"));
    std::string region(rest);
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return region;
}

// Expects the upper-case text that Region returns. A missing or unlisted region, as in plain "zh",
// stays the general Chinese value instead of guessing a script.
SystemLanguage ChineseForRegion(std::string_view region) {
    if (region == "TW" || region == "HK" || region == "MO")
        return SystemLanguage::ChineseTraditional;
    if (region == "CN" || region == "SG")
        return SystemLanguage::ChineseSimplified;
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
    // A negative value turns into a huge index in this cast, so the single upper bound check below
    // covers numbers out of range on both sides.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

std::string LocaleLanguageCode(std::string_view locale) {
    if (IsNeutralLocale(locale)) {
        return "en";
    }
    // "pt_BR.UTF-8" is cut at the underscore and gives "pt"; a bare "de" has no separator and is
    // kept whole. The code is not checked against any table, so an unknown language still comes
    // back as its own code.
    return Lower(locale.substr(0, locale.find_first_of("_.@")));
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    std::string code = LocaleLanguageCode(locale);
    for (const LanguageCode& entry : kLanguageCodes) {
        if (entry.code == code) {
            // The region is read from the full locale because the code no longer holds it: "zh_TW"
            // gives ChineseTraditional, "zh_CN" ChineseSimplified.
            return entry.language == SystemLanguage::Chinese ? ChineseForRegion(Region(locale))
                                                             : entry.language;
        }
    }
    // Reached by codes without a row, such as "fil"; neutral locales never get here, as they have
    // become "en" already.
    return SystemLanguage::Unknown;
}

std::string ThreeLetterLanguageCode(std::string_view languageCode) {
    std::string code = Lower(languageCode);
    // Three letters are taken as already being the answer and are not looked up, so "FIL" gives
    // "fil" and even a made-up code passes through. Only other lengths go on to the table.
    if (code.size() == 3) {
        return code;
    }
    for (const auto& [twoLetters, threeLetters] : kThreeLetterCodes) {
        if (twoLetters == code) {
            return std::string(threeLetters);
        }
    }
    return {};
}

}  // namespace engine
