#pragma once

#include "support/ScriptedSeams.h"

#include <QStringList>

// Scripted file dialogs that also keep each dialog's title and filter, for the
// tests of what a dialog of each file kind shows.
class FileDialogRecorder : public ScriptedDialogs {
public:
    QString openFile(const QString& caption, const QString& filter) override
    {
        titles << caption;
        filters << filter;
        return ScriptedDialogs::openFile(caption, filter);
    }
    QString saveFile(const QString& caption, const QString& proposedName, const QString& filter) override
    {
        titles << caption;
        filters << filter;
        return ScriptedDialogs::saveFile(caption, proposedName, filter);
    }

    QStringList titles;
    QStringList filters;
};
