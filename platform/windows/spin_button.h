#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/windows/window.h"

class SpinBox;

/// A read-only spin button of a loaded dialog, with a range of numbers or a list of texts. Steps wrap around
/// at the ends; up is the larger number or the next text. Only the user's steps are told to the dialog.
class ISpinButton : public IWindow {
public:
    /// Names one of the texts.
    struct Cursor {
        int index = 0;
    };

    ISpinButton(IResourceId id, IWindow* dialog);
    ~ISpinButton() override;

    /// The master's arrows step this spin button while it has the focus.
    void setMaster(ISpinButton& master);
    /// The most characters shown; numbers are padded to it if the template says so.
    void setLimit(int characters);
    IString text() const;
    void spinUp() { spin(true); }
    void spinDown() { spin(false); }

    void setRange(IRange range) { range_ = range; }
    IRange range() const { return range_; }
    /// The value stays within the range.
    void setValue(int value);
    int value() const { return value_; }

    /// The texts take effect with `refreshText`.
    Cursor addAsLast(const IString& text);
    void refreshText();
    void setCurrent(const Cursor& cursor) { setValue(cursor.index); }
    /// Selects the item that bears the text. Any other text is shown all the same, until the next step.
    void setText(const IString& text);

private:
    bool defaultProcedure(IEvent& event) override;
    SpinBox& box() const;
    void spin(bool up);

    /// If there are any, range and value count them from 0.
    std::vector<IString> texts_;
    IRange range_;
    int value_ = 0;
};
