#pragma once

#include <functional>
#include <utility>

#include <QAbstractSpinBox>

/// The widget of a read-only spin button. Its entry field, not itself, takes the focus, so a click on a
/// master's arrows leaves the focus with whichever member of the group has it.
class SpinBox : public QAbstractSpinBox {
public:
    explicit SpinBox(QWidget* parent);

    QLineEdit* entryField() const { return lineEdit(); }
    void setMaster(const SpinBox* master) { master_ = master; }

    /// Is told of each step that the user asks of this spin box; true is up.
    void setStepFunction(std::function<void(bool)> step) { step_ = std::move(step); }

    void setZeroPadded(bool padded) { zeroPadded_ = padded; }
    bool isZeroPadded() const { return zeroPadded_; }

private:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void initStyleOption(QStyleOptionSpinBox* option) const override;

    const SpinBox* master_ = nullptr;
    std::function<void(bool)> step_;
    bool zeroPadded_ = false;
};
