#pragma once

#include <QObject>
#include <QString>

// The status text and progress bar a window lends to a reception. They hold
// what the window shows; the window's own label and bar follow their signals.
// Both are QObjects so that the engines keep guarded pointers to them: a
// window closed during a reception takes its controls with it.
class StaticText : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption)
    {
        caption_ = caption;
        emit captionChanged(caption_);
    }

signals:
    void captionChanged(const QString& caption);

private:
    QString caption_;
};

class ProgressBar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    int Maximum() const { return maximum_; }
    int Value() const { return value_; }
    void SetMaximum(int maximum)
    {
        maximum_ = maximum;
        emit changed(value_, maximum_);
    }
    void SetValue(int value)
    {
        value_ = value;
        emit changed(value_, maximum_);
    }

signals:
    void changed(int value, int maximum);

private:
    int maximum_ = 100;
    int value_ = 0;
};
