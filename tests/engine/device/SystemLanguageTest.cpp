#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage language;
    const char* code;
    const char* threeLetters;
};

TEST(SystemLanguageTest, ALocaleNameGivesItsLanguageCodeAndThreeLetterCode) {
    const LocaleCase cases[] = {
        {"en_US.UTF-8", SystemLanguage::English, "en", "eng"},
        {"de_DE.UTF-8", SystemLanguage::German, "de", "deu"},
        {"pt_BR", SystemLanguage::Portuguese, "pt", "por"},
        {"fi_FI.UTF-8", SystemLanguage::Finnish, "fi", "fin"},
        {"hu_HU", SystemLanguage::Hugarian, "hu", "hun"},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian, "nb", "nob"},
        {"sr_RS@latin", SystemLanguage::SerboCroatian, "sr", "srp"},
        {"he_IL", SystemLanguage::Hebrew, "he", "heb"},
        {"hi_IN", SystemLanguage::Hindi, "hi", "hin"},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified, "zh", "zho"},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional, "zh", "zho"},
        {"zh_hk", SystemLanguage::ChineseTraditional, "zh", "zho"},
        {"zh", SystemLanguage::Chinese, "zh", "zho"},
        {"ms_MY", SystemLanguage::Unknown, "ms", "msa"},
        {"tl_PH", SystemLanguage::Unknown, "tl", "tgl"},
        {"fil_PH.UTF-8", SystemLanguage::Unknown, "fil", "fil"},
        {"xx_YY", SystemLanguage::Unknown, "xx", ""},
        {"DE_de", SystemLanguage::German, "de", "deu"},
        {"C", SystemLanguage::English, "en", "eng"},
        {"C.UTF-8", SystemLanguage::English, "en", "eng"},
        {"POSIX", SystemLanguage::English, "en", "eng"},
        {"", SystemLanguage::English, "en", "eng"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language);
        EXPECT_EQ(LocaleLanguageCode(c.locale), c.code);
        EXPECT_EQ(ThreeLetterLanguageCode(LocaleLanguageCode(c.locale)), c.threeLetters);
    }
}

TEST(SystemLanguageTest, EveryLanguageHasItsEnumeratorsNameAndItsFixedNumber) {
    struct NameCase {
        SystemLanguage language;
        int number;
        const char* name;
    };
    const NameCase cases[] = {
        {SystemLanguage::Afrikaans, 0, "Afrikaans"},
        {SystemLanguage::English, 10, "English"},
        {SystemLanguage::Finnish, 13, "Finnish"},
        {SystemLanguage::Hugarian, 18, "Hugarian"},
        {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
        {SystemLanguage::Vietnamese, 39, "Vietnamese"},
        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
        {SystemLanguage::Unknown, 42, "Unknown"},
        {SystemLanguage::Hindi, 43, "Hindi"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.language), c.number);
        EXPECT_EQ(SystemLanguageName(c.language), c.name);
    }
    EXPECT_EQ(SystemLanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

}  // namespace
}  // namespace engine::test
