#pragma once

// Each of these stands for a control of a dialog that is already loaded, and tells that dialog what happens
// to it. An id that names no such control raises an `IException`.

#include "platform/windows/window.h"

class IPushButton : public IWindow {
public:
    IPushButton(IResourceId id, IWindow* dialog);

    /// Makes it the one button that Enter presses.
    void enableDefault();
    void click();
};

/// A button that is selected or not.
class ISettingButton : public IWindow {
public:
    void select(bool selected = true);
    bool isSelected() const;

protected:
    using IWindow::IWindow;
};

class ICheckBox : public ISettingButton {
public:
    ICheckBox(IResourceId id, IWindow* dialog);
};

/// Selecting it clears the others of its group.
class IRadioButton : public ISettingButton {
public:
    IRadioButton(IResourceId id, IWindow* dialog);
};

class IEntryField : public IWindow {
public:
    IEntryField(IResourceId id, IWindow* dialog);
    /// For the entry field inside another control.
    IEntryField(IWindowHandle field, IWindow* owner);

    IString text() const;
    void setText(const IString& text);

private:
    void reportEvents();
};

class IListBox : public IWindow {
public:
    static constexpr int noSelection = -1;

    IListBox(IResourceId id, IWindow* dialog);

    void addAsLast(const IString& text);
    void select(int index);
    int selection() const;
    /// Empty if there is no such line.
    IString itemText(int index) const;
};

class ISlider : public IWindow {
public:
    ISlider(IResourceId id, IWindow* dialog);

    /// Counted from 0 at the left.
    int armPosition() const;
    void moveArmTo(int position);
};
