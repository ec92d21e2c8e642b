#include "platform/ui/DesktopBrowser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

DesktopBrowser::~DesktopBrowser()
{
    // Destroying a running process would end it, and a browser that the
    // opener waits on with it; each is let go instead.
    for (QProcess* process : running_.findChildren<QProcess*>()) {
        process->disconnect();
        process->setParent(nullptr);
    }
}

void DesktopBrowser::open(const QString& address)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty()) {
        auto* process = new QProcess(&running_);
        process->setProgram(opener);
        process->setArguments({address});
        process->setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::errorOccurred, process, [process, address](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                Browser::NotOpened(address);
                process->deleteLater();
            }
        });
        // Any end but success is a browser that did not show the address:
        // none found, one that started and failed, the opener itself broken.
        QObject::connect(process, &QProcess::finished, process,
                         [process, address](int code, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || code != 0)
                                 Browser::NotOpened(address);
                             process->deleteLater();
                         });
        process->start();
        return;
    }
#endif
    if (!QDesktopServices::openUrl(QUrl(address)))
        Browser::NotOpened(address);
}
