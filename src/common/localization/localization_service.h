#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/events/better_event.h"
#include "common/utilities/text_format.h"
#include "engine/core/enum_names.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

class IStorageService;

/// The numbers are stored in the save file.
enum class Language { en_US, PL, DE, FR, ES, PTBR, ZHT, KO, RU, JA, IT, ZHS, None };
constexpr auto EnumNames(Language) {
    return std::array{"en_US", "PL", "DE", "FR", "ES", "PTBR", "ZHT", "KO", "RU", "JA", "IT", "ZHS", "None"};
}

/// One text in every language. Content names them textEN_US, textPL, textDE and so on.
struct LocalizationElement {
    std::string code;
    std::array<std::string, static_cast<std::size_t>(Language::None)> texts;

    void Fields(FieldList& fields);
    std::string Localize(Language language) const;
    void SetText(Language language, std::string value);
};

/// All texts of the game.
class LocalizationStorage : public Asset {
public:
    std::vector<LocalizationElement> localizations;

    void Fields(FieldList& fields) override;
};

/// Looks texts up by their code, in the player's stored language or else the device's.
class LocalizationService : public Injectable {
public:
    using Language = Common::Language;

    static constexpr const char* saveKey = "cvn.language.current";

    BetterEvent<> onLanguageChange;

    void Inject(Container& container) override;

    Language manualLanguage() const;
    void setManualLanguage(Language language);
    Language currentLanguage() const;
    void setCurrentLanguage(Language language);
    /// The language itself when it is supported, else the default one.
    Language SupportedLanguage(Language language) const;

    /// An unknown code gives "[no code]" and the code, or the default text where there is one.
    std::string GetLocalizedText(const std::string& code) const;
    std::string GetLocalizedText(const std::string& code, Language language) const;
    std::string GetLocalizedText(const std::string& code, const std::string& defaultText) const;
    std::string GetLocalizedText(const std::string& code, Language language, const std::string& defaultText) const;

    template <class... Args>
    std::string GetLocalizedTextFormatted(const std::string& code, const Args&... arguments) const {
        return FormatText(GetLocalizedText(code), arguments...);
    }

    /// All known codes.
    std::vector<std::string> tags() const;

    /// A language's name for itself.
    static std::string_view GetLanguageText(Language language);
    static Language MapSystemLanguage(std::string_view locale);

private:
    void RecalculateLocalizationDictionary(const LocalizationStorage& storage);

    IStorageService* _storageService = nullptr;
    std::map<std::string, const LocalizationElement*> _localizations;
    Language _defaultLanguage = Language::en_US;
    std::vector<Language> _supportedLanguages;
};

/// Binds LocalizationService with its languages and texts.
class LocalizationInstaller : public AssetInstaller {
public:
    Language defaultLanguage = Language::en_US;
    std::vector<Language> supportedLanguages;
    LocalizationStorage* localizationStorage = nullptr;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
