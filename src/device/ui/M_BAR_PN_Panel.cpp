#include "device/ui/M_BAR_PN_Panel.h"

#include "device/ReceptionControls.h"
#include "device/SpoolClass.h"
#include "device/ui/ShownControls.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace M_BAR_PN {

Panel::Panel()
{
    setObjectName(QStringLiteral("M_BAR_PN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    PBar = new QProgressBar(this);
    PBar->setObjectName(QStringLiteral("PBar"));
    PBar->setTextVisible(false);
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PBar);
    layout->addWidget(Stat);
    setFixedSize(320, 60);

    StatText = ShownControls::StatusShownBy(Stat);
    StatText->setObjectName(QStringLiteral("Stat"));
    Progress = ShownControls::ProgressShownBy(PBar);
    Progress->setObjectName(QStringLiteral("PBar"));
}

void Panel::RunQueue(SpoolClass& queue)
{
    queue.Attach(this, StatText, Progress);
    Dialogs::backend().runModal(this);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Stat && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace M_BAR_PN
