/*
 * Turns text codes into text in the player's language. Inject takes the languages and the storage
 * service from the container, then indexes the entries of LocalizationStorage by code. The index
 * points into that asset, so its list must stay alive and unchanged while the service is used. The
 * GetLocalizedText overloads all end in the one that takes a language and a default text. Where
 * the caller names no language, it is read from the storage service on each lookup, so a change
 * holds from the next lookup on; labels already shown follow through onLanguageChange.
 */
#include "common/localization/localization_service.h"

#include <algorithm>
#include <cctype>

#include "common/logging/cvn_logger.h"
#include "common/storage/storage_service.h"
#include "engine/assets/fields.h"
#include "engine/core/build.h"
#include "engine/host/device.h"

namespace Corvane::Common {
namespace {

// Guards the use of a language as an index into texts. Both ends are checked because a language
// can be cast from a stored number.
bool HasTexts(Language language) { return language >= Language::en_US && language < Language::None; }

// Content writes a line break as a backslash and an n. Erasing the backslash leaves the n at the
// same position, where it is overwritten: the four characters a, \, n, b become a, line break, b.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
        text.erase(at, 1)[at] = '\n';
    }
    return text;
}

}  // namespace

// Field names come from the enum names in upper case, so en_US is read from textEN_US. EnumNames
// has to keep the order of Language, or texts land under the wrong language.
void LocalizationElement::Fields(FieldList& fields) {
    fields.Add("code", code);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string suffix(NameOf(static_cast<Language>(i)));
        for (char& letter : suffix) letter = static_cast<char>(std::toupper(letter));
        fields.Add("text" + suffix, texts[i]);
    }
}

std::string LocalizationElement::Localize(Language language) const {
    if (HasTexts(language)) return texts[static_cast<std::size_t>(language)];
    // Players get an empty text without a log line; only development builds report the language.
    if (isDevelopmentBuild) CvnLogger::LogError(FormatText("No localization for language: {0}", NameOf(language)));
    return {};
}

void LocalizationElement::SetText(Language language, std::string value) {
    if (!HasTexts(language)) return CvnLogger::LogError(FormatText("Unsupporeted language: {0}", NameOf(language)));
    texts[static_cast<std::size_t>(language)] = std::move(value);
}

void LocalizationStorage::Fields(FieldList& fields) { fields.Add("localizations", localizations); }

// The storage service and both language settings must be in place before the steps below, which
// read them.
void LocalizationService::Inject(Container& container) {
    container.Fill(_storageService);
    _defaultLanguage = container.Resolve<Language>();
    _supportedLanguages = container.Resolve<std::vector<Language>>();

    _storageService->SetDontSync(saveKey);
    // Without a stored choice the device's language is stored. An unknown locale stores None,
    // which manualLanguage then replaces by the default unless None is itself listed as supported.
    if (!_storageService->HasKey(saveKey)) setManualLanguage(MapSystemLanguage(Device::info().locale));
    RecalculateLocalizationDictionary(container.Resolve<LocalizationStorage>());
}

Language LocalizationService::manualLanguage() const {
    return SupportedLanguage(
        static_cast<Language>(_storageService->GetInt(saveKey, static_cast<int>(_defaultLanguage))));
}

// Stores the choice without telling listeners; setCurrentLanguage does both.
void LocalizationService::setManualLanguage(Language language) {
    _storageService->SetInt(saveKey, static_cast<int>(language));
}

Language LocalizationService::currentLanguage() const {
    const Language manual = manualLanguage();
    // SupportedLanguage yields None only if None is listed as supported or is the default, and
    // only then is the device asked.
    if (manual != Language::None) return manual;
    const Language device = MapSystemLanguage(Device::info().locale);
    return device == Language::None ? _defaultLanguage : SupportedLanguage(device);
}

void LocalizationService::setCurrentLanguage(Language language) {
    // Stored before the event, so that listeners who look texts up again already get the new
    // language.
    setManualLanguage(language);
    onLanguageChange.Invoke();
}

// With en_US and PL supported and en_US as default, PL stays PL and DE becomes en_US. An empty
// list always gives the default.
Language LocalizationService::SupportedLanguage(Language language) const {
    return std::ranges::count(_supportedLanguages, language) > 0 ? language : _defaultLanguage;
}

std::string LocalizationService::GetLocalizedText(const std::string& code) const {
    // An empty code means no text here, whereas the overload that takes only a language answers it
    // with the "[no code]" mark.
    return code.empty() ? "" : GetLocalizedText(code, currentLanguage());
}

std::string LocalizationService::GetLocalizedText(const std::string& code, Language language) const {
    return GetLocalizedText(code, language, "[no code]" + code);
}

std::string LocalizationService::GetLocalizedText(const std::string& code, const std::string& defaultText) const {
    return code.empty() ? "" : GetLocalizedText(code, currentLanguage(), defaultText);
}

std::string LocalizationService::GetLocalizedText(const std::string& code, Language language,
                                                  const std::string& defaultText) const {
    const auto known = _localizations.find(code);
    // The default text stands in for an unknown code only. A known code whose text is empty in
    // this language gives an empty string.
    return known == _localizations.end() ? defaultText : WithLineBreaks(known->second->Localize(language));
}

std::vector<std::string> LocalizationService::tags() const {
    std::vector<std::string> codes;
    codes.reserve(_localizations.size());
    for (const auto& [code, element] : _localizations) codes.push_back(code);
    return codes;
}

// The names are indexed by Language and have to follow its order.
std::string_view LocalizationService::GetLanguageText(Language language) {
    constexpr std::array names{"ENGLISH",    "POLSKI", "DEUTSCH", "FRANÇAIS", "ESPAŃOL",  "PORTUGUÊS",
                               "中國傳統的", "한국어", "Русский", "日本語",   "ITALIANO", "中文简体"};
    return HasTexts(language) ? names.at(static_cast<std::size_t>(language)) : "NONE";
}

Language LocalizationService::MapSystemLanguage(std::string_view locale) {
    using enum Common::Language;
    // The first match wins, so the zh entries with a region must stand before plain zh: zh_TW
    // gives ZHT, while zh_CN falls through to zh and gives ZHS.
    constexpr std::pair<std::string_view, Language> locales[] = {
        {"en", en_US}, {"pl", PL}, {"de", DE}, {"fr", FR},     {"es", ES},     {"pt", PTBR},   {"ko", KO},
        {"ru", RU},    {"ja", JA}, {"it", IT}, {"zh_TW", ZHT}, {"zh_HK", ZHT}, {"zh_MO", ZHT}, {"zh", ZHS}};
    for (const auto& [name, language] : locales) {
        // Compares the whole locale, then the part before the underscore: pt_BR is found as pt.
        // Without an underscore both are the same.
        if (locale == name || locale.substr(0, locale.find('_')) == name) return language;
    }
    return None;
}

void LocalizationService::RecalculateLocalizationDictionary(const LocalizationStorage& storage) {
    for (std::size_t i = 0; i < storage.localizations.size(); ++i) {
        // A reference, not a copy, since its address goes into the index.
        const LocalizationElement& element = storage.localizations[i];
        if (element.code.empty()) {
            CvnLogger::LogWarning(
                FormatText("Empty key for an entry in localizations! Text:{0} {1}", element.Localize(Language::PL), i));
        } else if (!_localizations.emplace(element.code, &element).second) {
            // The emplace above leaves an existing entry alone, so the first element with a code
            // wins.
            CvnLogger::LogError("Duplicate code: " + element.code);
        }
    }
}

void LocalizationInstaller::Fields(FieldList& fields) {
    fields.Add("defaultLanguage", defaultLanguage)
        .Add("supportedLanguages", supportedLanguages)
        .Require("localizationStorage", localizationStorage);
}

// The languages are bound by their bare types, which is how Inject asks for them. The storage is
// dereferenced here and must be set by then.
void LocalizationInstaller::InstallBindings(Container& container) {
    container.Bind<std::vector<Language>>().ToInstance(supportedLanguages);
    container.Bind<Language>().ToInstance(defaultLanguage);
    container.Bind<LocalizationService>().ToSingle();
    container.Bind<LocalizationStorage>().ToInstance(*localizationStorage);
}

}  // namespace Corvane::Common
