#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

// Watches how the editor ends: which windows were open when the quit came,
// and whether each of them was sent its close. A quit that only ends the
// event loops leaves the windows unclosed, and what a window keeps only in
// its close (the layer mixer's favourites) is lost.
class WindowCloses : public QObject {
public:
    WindowCloses() { qApp->installEventFilter(this); }
    ~WindowCloses() override { qApp->removeEventFilter(this); }

    // Takes note of the windows shown now: the ones the quit must close.
    void noteOpenWindows()
    {
        open_.clear();
        closed_.clear();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::Popup)
                open_.push_back({window, describe(window)});
        }
    }

    // The windows noted open that got no close, by class and title: empty
    // when each got its own.
    std::string unclosed() const { return names([this](const Noted& noted) { return !closed_.contains(noted.id); }); }
    // The windows noted open.
    std::string noted() const { return names([](const Noted&) { return true; }); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType())
            closed_.insert(watched);
        return false;
    }

private:
    struct Noted {
        const QObject* id;
        QString name;
    };
    template <typename Which>
    std::string names(Which which) const
    {
        QStringList names;
        for (const Noted& noted : open_) {
            if (which(noted))
                names << noted.name;
        }
        return names.join(QStringLiteral(", ")).toStdString();
    }
    static QString describe(const QWidget* window)
    {
        return QString::fromLatin1(window->metaObject()->className()) + " \"" + window->windowTitle() + "\"";
    }

    std::vector<Noted> open_;
    // Windows that got a close: compared by address only, as some are gone
    // by the time the run has ended.
    QSet<const QObject*> closed_;
};
