#pragma once

#include "common/behaviours/base.h"

namespace Corvane::Common {

class LocalizationService;

class IGameRestartListener {
public:
    virtual ~IGameRestartListener() = default;
    virtual void OnGameRestart() = 0;
};

/// Keeps the label on its object in the current language. The code, which is the label's own text unless one is
/// given, can join several codes and quoted texts: stage + " 1".
class LocalizeLabel : public BaseInitializable, public IGameRestartListener {
public:
    bool uppercaseMode = true;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void Init() override { ChangeText(); }
    void SetLocalizedText(std::string code);
    void ChangeText();
    void OnGameRestart() override;

private:
    void OnFirstUpdate() override;

    std::string Resolve(std::string_view part) const;

    std::string _localizeCode;
    LocalizationService* _localization = nullptr;
};

}  // namespace Corvane::Common
