/*
 * Reads the per-language font settings from JSON files in the built-in resources. LoadBuiltIn
 * walks the folder and gives each file's text to FromJsonText, whose empty result marks a file to
 * skip, so one bad file does not stop the others from loading.
 */
#include "ui/localization/LocalizationSettings.h"

#include "engine/storage/Resources.h"
#include "frame/QoDebug.h"
#include "progress/Json.h"

namespace tovrin {

std::optional<LocalizationSettings> LocalizationSettings::FromJsonText(std::string_view text) {
    const JsonValue value = Json::Deserialize(text);
    const JsonDictionary* object = value.AsDictionary();
    if (!object)
        return std::nullopt;
    const JsonValue* language = object->Find("language");
    // The language is the key under which LocalizationHelper files the settings, so a missing,
    // non-text or empty one rejects the whole file.
    if (!language || !language->AsString() || language->AsString()->empty())
        return std::nullopt;
    LocalizationSettings settings;
    settings.language = *language->AsString();
    // The font is optional: without a text value it stays empty, HasFont() is false and the font
    // lookup moves on to English.
    if (const JsonValue* font = object->Find("languageFont"); font && font->AsString())
        settings.languageFont = *font->AsString();
    return settings;
}

std::vector<LocalizationSettings> LocalizationSettings::LoadBuiltIn() {
    std::vector<LocalizationSettings> loaded;
    for (const std::string& file : engine::Resources::ListFolder(RESOURCE_FOLDER)) {
        const std::string path = std::string(RESOURCE_FOLDER) + "/" + file;
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        std::optional<LocalizationSettings> settings =
            text ? FromJsonText(*text) : std::optional<LocalizationSettings>();
        if (!settings) {
            QoDebug::LogWarning("Localization", "Skipped unreadable language settings " + path);
            continue;
        }
        loaded.push_back(std::move(*settings));
    }
    return loaded;
}

}  // namespace tovrin
