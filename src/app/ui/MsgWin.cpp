#include "app/ui/MsgWin.h"

#include "app/Declaration_Module.h"
#include "app/Speech_Module.h"
#include "app/ui/SpokenFocus.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

MsgWin::MsgWin() : ViewWindow<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("MsgWin"));
    setWindowTitle(QStringLiteral("-"));
    setFixedSize(453, 87);
    setModal(true);
    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setObjectName(QStringLiteral("Stat"));
    Stat->setGeometry(20, 6, 413, 35);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setWordWrap(true);
    QFont font = Stat->font();
    font.setPointSize(12);
    Stat->setFont(font);
    Stat->setStyleSheet(QStringLiteral("color: black;"));
    const struct {
        int index, left;
        const char* caption;
    } buttons[] = {{2, 162, "No"}, {1, 254, "Yes"}, {0, 346, "Cancel"}};
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption), this);
        button->setObjectName(QStringLiteral("PushB%1").arg(b.index));
        button->setGeometry(b.left, 54, 80, 20);
        // Return presses the button with the focus, which says itself as
        // Tab reaches it: what is heard is what Return gives, as in the
        // desktop's own questions.
        button->setAutoDefault(true);
        const int index = b.index;
        connect(button, &QPushButton::clicked, this, [this, index] { PushB_Action(index); });
        PushB[b.index] = button;
    }
    // Return presses "Cancel" where the focus is on no button.
    PushB[0]->setDefault(true);
}

void MsgWin::PushB_Action(int index)
{
    // The answer is said as it is given: someone working by ear hears which
    // answer went, also for a click.
    Speech_Module::SpeakNowAgain(SpokenFocus::SpokenPlace(*PushB[std::size_t(index)]));
    Declaration_Module::OKSelect = index;
    done(index);
}

void MsgWin::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button: Escape presses none.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

int MsgWin::Run(const QString& text, bool withNo, Dialogs::Answer defaultButton, Dialogs::Withdrawal* withdrawal,
                const std::function<void(QDialog&)>& beforeShow)
{
    if (withdrawal && withdrawal->withdrawn())
        return Dialogs::Cancel;
    MsgWin window;
    window.PushB[2]->setVisible(withNo);
    if (defaultButton != Dialogs::No || withNo)
        window.PushB[defaultButton]->setDefault(true);
    window.Stat->setText(text);
    // The focus starts on the button Return presses, which the question says
    // as it opens: what is heard is what a key gives.
    for (QPushButton* button : window.PushB) {
        if (button->isDefault())
            button->setFocus(Qt::OtherFocusReason);
    }
    // A window closed without a button (only the system can do that: it has
    // no close box) answers Cancel, never a stale earlier answer.
    Declaration_Module::OKSelect = Dialogs::Cancel;
    if (withdrawal) {
        withdrawal->close = [&window] {
            Declaration_Module::OKSelect = Dialogs::Cancel;
            window.done(Dialogs::Cancel);
        };
    }
    if (beforeShow)
        beforeShow(window);
    window.exec();
    if (withdrawal)
        withdrawal->close = nullptr;
    return Declaration_Module::OKSelect;
}

void MsgWin::Message(const QString& text)
{
    Declaration_Module::OKSelect = Dialogs::ask(text, Dialogs::Buttons::YesNoCancel);
}

void MsgWin::Ask(const QString& text)
{
    Declaration_Module::OKSelect = Dialogs::ask(text, Dialogs::Buttons::YesCancel);
}
