#pragma once

#include "platform/Dialogs.h"

#include <QDialog>

// Modal windows run as the desktop runs them, for a benchmark of a road that
// shows one; a question or a message means the road did not go as measured
// (counted in `told`, questions answered No).
class RunningDialogs : public Dialogs::Backend {
public:
    int ask(const QString&, Dialogs::Buttons, Dialogs::Answer) override
    {
        ++told;
        return Dialogs::No;
    }
    void message(const QString&) override { ++told; }
    QString openFile(const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    int runModal(QObject* window) override
    {
        auto* dialog = qobject_cast<QDialog*>(window);
        return dialog ? dialog->exec() : 0;
    }
    int told = 0;
};
