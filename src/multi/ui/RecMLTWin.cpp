/*
 * Shows a modal status line for a multi job and passes keys, clicks and closing on to RecMLT. The
 * callbacks that install places in RecMLTView::Slot open the window, close it and change its text.
 * They reach it through one file-level pointer, so a window is made only when none is tracked.
 */
#include "multi/ui/RecMLTWin.h"

#include "multi/NewMLTModule.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Empties itself when the window is deleted on close, so a later callback finds null instead of a
// dead pointer.
QPointer<RecMLTWin> current;

} // namespace

RecMLTWin::RecMLTWin()
{
    setObjectName(QStringLiteral("RecMLT"));
    setWindowTitle(QStringLiteral("Receiving"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // A title bar with a close box, which ends the job as Esc does, and no
    // minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(64, 64);
    setFixedSize(302, 36);
    setFocusPolicy(Qt::StrongFocus);

    Stat = new QLabel(QStringLiteral("Receiving"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    QFont font = Stat->font();
    font.setPointSize(11);
    Stat->setFont(font);
    Stat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Stat->setGeometry(10, 10, 292, 20);
    Stat->installEventFilter(this);
}

RecMLTWin* RecMLTWin::existing() { return current.data(); }

void RecMLTWin::install()
{
    RecMLTView::Slot.install(&staticMetaObject,
                             {[] {
                                  if (!current)
                                      current = new RecMLTWin;
                                  // Filled before the modal run starts, so a reused window does
                                  // not open with its previous text.
                                  current->Stat->setText(RecMLT::Stat);
                                  Dialogs::backend().runModal(current.data());
                              },
                              [] {
                                  if (current)
                                      current->close();
                              },
                              [](const QString& text) {
                                  if (current)
                                      current->Stat->setText(text);
                              }});
}

void RecMLTWin::uninstall() { RecMLTView::Slot.remove(&staticMetaObject); }

void RecMLTWin::keyPressEvent(QKeyEvent* event)
{
    // Escape goes to the job as character 27, and QDialog's own Escape handling is not called.
    const QString text = event->key() == Qt::Key_Escape ? QString(QChar(27)) : event->text();
    // Keys such as Shift give no text, and at(0) needs at least one character.
    if (!text.isEmpty())
        RecMLT::Event_KeyDown(text.at(0));
    event->ignore();
}

void RecMLTWin::mousePressEvent(QMouseEvent* event)
{
    RecMLT::Close();
    event->ignore();
}

bool RecMLTWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Stat && event->type() == QEvent::MouseButtonPress)
        RecMLT::Close();
    return QDialog::eventFilter(watched, event);
}

void RecMLTWin::closeEvent(QCloseEvent* event)
{
    // Deletion comes later, so the pointer is cleared by hand: a close callback arriving during
    // Event_Close then finds no window.
    if (current == this)
        current = nullptr;
    RecMLT::Event_Close();
    QDialog::closeEvent(event);
}
