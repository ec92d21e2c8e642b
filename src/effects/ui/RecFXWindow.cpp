#include "effects/ui/RecFXWindow.h"

#include "effects/New_FXModule.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

RecFXWindow::RecFXWindow()
{
    setObjectName(QStringLiteral("RecFX"));
    setWindowTitle(QStringLiteral("Receiving"));
    // A dialog frame without close, minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(302, 36);

    Stat = new QLabel(QStringLiteral("Receiving"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(10, 10, 292, 20);
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Stat->setStyleSheet(QStringLiteral("color: black;"));
    Stat->installEventFilter(this);
}

RecFXWindow::~RecFXWindow() = default;

void RecFXWindow::Install()
{
    static const int owner = 0;
    RecFX::Window.install(&owner, {[](const QString& text) { instance().Stat->setText(text); },
                                   [] {
                                       // Shown without a nested event loop: the
                                       // replies go on through the main one.
                                       RecFXWindow& window = instance();
                                       window.show();
                                       window.raise();
                                   },
                                   [] {
                                       if (RecFXWindow* window = existing())
                                           window->hide();
                                   }});
}

void RecFXWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        RecFX::Close();
}

void RecFXWindow::mousePressEvent(QMouseEvent*) { RecFX::Close(); }

bool RecFXWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Stat && event->type() == QEvent::MouseButtonPress) {
        RecFX::Close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void RecFXWindow::closeEvent(QCloseEvent* event)
{
    // However the window goes, the transfer ends with it.
    if (New_FXModule::RecFX_ON)
        RecFX::Close();
    event->accept();
}
