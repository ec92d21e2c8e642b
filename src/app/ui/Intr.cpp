#include "app/ui/Intr.h"

#include "app/Miscellaneous.h"
#include "app/StartUpOrder.h"
#include "app/ui/App.h"
#include "controls/ui/Pictures.h"
#include "files/NQ4_File_Module.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QRect& place, int pointSize, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setItalic(true);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255); background: transparent;"));
    return label;
}

} // namespace

Intr::Intr() : ViewWindow<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Intr"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(500, 377);
    setMinimumSize(64, 64);
    VerLab = makeLabel(this, "VerLab", QRect(10, 0, 204, 16), 12, Qt::AlignLeft);
    LabelDS = makeLabel(this, "LabelDS", QRect(169, 342, 305, 16), 11, Qt::AlignHCenter);
    LabelDS->setText(QStringLiteral("A sound editor and librarian for the RT9"));
    LabCp = makeLabel(this, "LabCp", QRect(179, 357, 305, 16), 11, Qt::AlignHCenter);
    LabCp->setText(QStringLiteral("Free software, made by its contributors"));
    Timer3.setInterval(180);
    connect(&Timer3, &QTimer::timeout, this, &Intr::Timer3_Action);
}

void Intr::showEvent(QShowEvent* event)
{
    if (!opened_) {
        opened_ = true;
        try {
            Event_Open();
        } catch (...) {
            // The splash shows what it could set up; the timer is what matters.
        }
        if (!Timer3.isActive())
            Timer3.start();
    }
    QWidget::showEvent(event);
}

void Intr::Event_Open()
{
    resize(Pictures::Splash_new().size());
    Miscellaneous::CenterWithSize(this);
    LabelDS->move(LabelDS->x(), 342);
    LabCp->move(LabCp->x(), 357);
    QFont font = LabCp->font();
    font.setBold(false);
    LabCp->setFont(font);
    VerLab->setText(QStringLiteral("Version ") + App::LongVersion());
    Timer3.setSingleShot(false);
    Timer3.start();
}

void Intr::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, Pictures::Splash_new());
}

void Intr::Timer3_Action()
{
    // The ticks count from the end of start-up: one that a nested event loop
    // delivers while start-up or the data load still runs is not one of them.
    if (!StartUpOrder::Done(StartUpOrder::Step::Open) || StartUpOrder::Running())
        return;
    ++g3;
    if (g3 == 1) {
        StartUpOrder::Run(StartUpOrder::Step::LoadData, LoadData);
    } else if (g3 == 7) {
        Timer3.stop();
        StartUpOrder::Run(StartUpOrder::Step::ShowMain, &App::ShowStartWindows);
        close();
        // What start-up had to say shows now, above the main window, from the
        // event loop rather than inside this tick.
        QTimer::singleShot(0, qApp, &App::ShowStartMessages);
    }
}
