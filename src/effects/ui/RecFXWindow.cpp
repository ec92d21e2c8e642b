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
    // A dialog frame with a close box, and no minimise or maximise buttons:
    // a keyboard that never answers must not hold the editor, and the close
    // box is the way out a musician looks for besides Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFocusPolicy(Qt::StrongFocus);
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
                                       // Active, so that Esc reaches it even over a
                                       // modal window (the chain window).
                                       window.activateWindow();
                                   },
                                   [] {
                                       if (RecFXWindow* window = existing())
                                           window->hide();
                                   }});
}

bool RecFXWindow::event(QEvent* event)
{
    // The window itself takes the keys; its one line takes none.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QDialog>::event(event);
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
