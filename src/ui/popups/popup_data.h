#pragma once

#include <functional>
#include <string>

#include "common/events/better_event.h"

namespace Corvane {

/// Base of the descriptions that the PopupService shows.
class PopupData {
public:
    virtual ~PopupData() = default;
};

/// A message with one button.
class PopupGeneralInfoData : public PopupData {
public:
    PopupGeneralInfoData(std::string title, std::string content, std::string buttonText,
                         std::function<void()> closeCallback = {})
        : title(std::move(title)),
          content(std::move(content)),
          buttonText(std::move(buttonText)),
          closeCallback(std::move(closeCallback)) {}

    std::string title;
    std::string content;
    std::string buttonText;
    std::function<void()> closeCallback;
};

/// A question that is accepted or cancelled. The button text is that of the accepting button.
class PopupPromptData : public PopupData {
public:
    PopupPromptData(std::string title, std::string content, std::string buttonText,
                    std::function<void()> acceptCallback = {}, std::function<void()> cancelCallback = {})
        : title(std::move(title)),
          content(std::move(content)),
          buttonText(std::move(buttonText)),
          acceptCallback(std::move(acceptCallback)),
          cancelCallback(std::move(cancelCallback)) {}

    std::string title;
    std::string content;
    std::string buttonText;
    std::function<void()> acceptCallback;
    std::function<void()> cancelCallback;
};

/// Raised when any popup begins to close, and when it has faded out.
struct PopupEvents {
    static inline BetterEvent<> OnPopupClosing;
    static inline BetterEvent<const PopupData&> OnPopupClosed;
};

}  // namespace Corvane
