#pragma once

#include <optional>

#include "platform/base/string.h"

class IWindow;

/// A modal box with a plain text.
class IMessageBox {
public:
    enum class Style {
        error,        ///< the error icon; OK
        information,  ///< the information icon; OK
        confirmation  ///< the information icon; OK, the default, and Cancel
    };
    enum class Response { ok, cancel };

    /// Without an owner the box belongs to the desktop. Without a title it shows its owner's.
    explicit IMessageBox(IWindow* owner, std::optional<IString> title = std::nullopt);

    Response show(const IString& text, Style style) const;
    void showError(const IString& text) const { show(text, Style::error); }

private:
    IWindow* owner_;
    std::optional<IString> title_;
};
