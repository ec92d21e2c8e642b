#pragma once

#include "app/ViewSlot.h"

#include <QObject>
#include <QString>

#include <functional>

// The status text and progress bar a window lends to a reception. They hold
// what the window shows; the widget that shows one installs its hook in the
// control's slot, as a window installs its hooks in its own. Both are
// QObjects so that the engines keep guarded pointers to them: a window closed
// during a reception takes its controls with it.
class StaticText : public QObject {
public:
    using QObject::QObject;
    struct Hooks {
        std::function<void(const QString& caption)> ShowCaption;
    };
    ViewSlot<Hooks> View;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption)
    {
        caption_ = caption;
        View.run(&Hooks::ShowCaption, caption_);
    }

private:
    QString caption_;
};

class ProgressBar : public QObject {
public:
    using QObject::QObject;
    struct Hooks {
        std::function<void(int value, int maximum)> ShowProgress;
    };
    ViewSlot<Hooks> View;

    int Maximum() const { return maximum_; }
    int Value() const { return value_; }
    void SetMaximum(int maximum)
    {
        maximum_ = maximum;
        View.run(&Hooks::ShowProgress, value_, maximum_);
    }
    void SetValue(int value)
    {
        value_ = value;
        View.run(&Hooks::ShowProgress, value_, maximum_);
    }

private:
    int maximum_ = 100;
    int value_ = 0;
};
