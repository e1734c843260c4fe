#pragma once

#include <functional>
#include <utility>

#include <QEvent>
#include <QObject>

/// Sees the events of one type that go to a Qt object, for as long as its own parent lives.
class EventFilter : public QObject {
public:
    /// Returns true to keep the event from the object.
    using Function = std::function<bool(QEvent&)>;

    static void install(QObject* target, QEvent::Type type, QObject* parent, Function function) {
        target->installEventFilter(new EventFilter(type, parent, std::move(function)));
    }

private:
    EventFilter(QEvent::Type type, QObject* parent, Function function)
        : QObject(parent), type_(type), function_(std::move(function)) {}

    bool eventFilter(QObject* /*target*/, QEvent* event) override {
        return event->type() == type_ && function_(*event);
    }

    QEvent::Type type_;
    Function function_;
};
