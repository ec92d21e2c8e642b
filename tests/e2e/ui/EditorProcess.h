#pragma once

// The built editor run as a program of its own: a copy of it in a temporary
// folder (the data folder stands beside the executable), its configuration
// folder there too, offscreen.
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace editor_process {

// Copies the editor into the folder and starts it there with the arguments,
// under the program and its arguments in under where given (a tracer);
// false when it could not be copied.
inline bool start(QProcess& editor, const QString& folder, const QStringList& arguments = {},
                  const QStringList& under = {})
{
    const QString exe = folder + "/rt9-editor";
    if (!QFile::exists(exe) && !QFile::copy(QStringLiteral(RT9_EDITOR_EXE), exe))
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", folder + "/config");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    editor.setProcessEnvironment(env);
    editor.setProcessChannelMode(QProcess::MergedChannels);
    if (under.isEmpty())
        editor.start(exe, arguments);
    else
        editor.start(under.first(), under.mid(1) + QStringList{exe} + arguments);
    return true;
}

} // namespace editor_process
