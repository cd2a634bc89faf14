/*
 * Fills the label on its object with localized text. Init, the first update, a new code and a
 * language change all lead to ChangeText, which splits the code at '+', resolves each part and
 * joins the results.
 */
#include "common/localization/localize_label.h"

#include "common/localization/localization_service.h"
#include "engine/assets/fields.h"
#include "engine/widgets/label.h"

namespace Corvane::Common {
namespace {

// Text made up only of the given characters gives an empty view: the first search is capped at the
// size, and the second returns npos, which plus 1 is 0.
std::string_view Trimmed(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

}  // namespace

void LocalizeLabel::Fields(FieldList& fields) {
    fields.Add("uppercaseMode", uppercaseMode).Add("localizeCode", _localizeCode);
}

void LocalizeLabel::Inject(Container& container) { container.Fill(_localization); }

void LocalizeLabel::SetLocalizedText(std::string code) {
    _localizeCode = std::move(code);
    ChangeText();
}

void LocalizeLabel::ChangeText() {
    Label* label = object().Find<Label>();
    if (!label) return CvnLogger::Log("!!!", &object());
    // Taken only while no code is kept, because afterwards the label shows the translation and no
    // longer the code.
    if (_localizeCode.empty()) _localizeCode = label->text();

    // The parts are joined by '+'; an empty code has none.
    std::string text;
    const std::string_view code = _localizeCode;
    for (std::size_t start = 0, plus = 0; !code.empty() && plus != code.npos; start = plus + 1) {
        // For stage + " 1" the first pass ends at the plus sign; the second finds none, so plus is
        // npos, the part runs to the end and the loop stops.
        plus = code.find('+', start);
        text += Resolve(code.substr(start, plus - start));
    }
    // An empty result leaves the label as it was.
    if (!text.empty()) label->setText(uppercaseMode ? ToUpperCase(text) : text);
}

void LocalizeLabel::OnGameRestart() { _localization->onLanguageChange.Remove(this, &LocalizeLabel::ChangeText); }

void LocalizeLabel::OnFirstUpdate() {
    ChangeText();
    // A pooled label is first updated on each use.
    BetterEvent<>& changed = _localization->onLanguageChange;
    // Without this check a reused label could be registered twice.
    if (!changed.Contains(this, &LocalizeLabel::ChangeText)) changed.Add(this, &LocalizeLabel::ChangeText);
}

// A quote anywhere makes the part literal. Spaces outside the quotes are trimmed first, so those
// inside survive. The split comes earlier, so quoted text cannot hold a '+'.
std::string LocalizeLabel::Resolve(std::string_view part) const {
    part = Trimmed(part, " \t\r\n");
    if (part.find('"') != part.npos) return std::string(Trimmed(part, "\""));
    return _localization->GetLocalizedText(std::string(part));
}

}  // namespace Corvane::Common
