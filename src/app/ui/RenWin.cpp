#include "app/ui/RenWin.h"

#include "app/Declaration_Module.h"
#include "app/KindCodes.h"
#include "app/MacModule.h"
#include "app/ui/NameTyping.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool isCommitKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

using KindCodes::isKind;

} // namespace

RenWin::RenWin() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("RenWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(397, 64);

    RenText = new QLineEdit(this);
    RenText->setObjectName(QStringLiteral("RenText"));
    RenText->setGeometry(0, 0, 353, 38);
    RenText->setMaxLength(NameBytes::Typed);
    // Only what a keyboard name holds is taken as it is typed.
    NameTyping::TakeKeyboardName(*RenText, NameBytes::Typed);
    QFont font = RenText->font();
    font.setBold(true);
    font.setPointSize(12);
    RenText->setFont(font);
    RenText->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid gray; }"));
    RenText->installEventFilter(this);

    BevelB = new QPushButton(QStringLiteral("OK"), this);
    BevelB->setObjectName(QStringLiteral("BevelB"));
    BevelB->setGeometry(357, 0, 30, 20);
    BevelB->setFocusPolicy(Qt::NoFocus);
    QFont buttonFont = BevelB->font();
    buttonFont.setPointSize(11);
    BevelB->setFont(buttonFont);
    connect(BevelB, &QPushButton::clicked, this, &RenWin::CloseMe);
}

void RenWin::ShowMe(const QString& kind, int index, const QString& text, int textSize, const QColor& back,
                    const QColor& textColor, int left, int top, int width, int height)
{
    PrNo = index;
    FunctionX = kind;
    NameX = text.trimmed();
    committed_ = false;

    // The field covers the display but its rightmost 30 pixels, where "OK"
    // stands at full height.
    BevelB->setGeometry(width - 30, BevelB->y(), BevelB->width(), height);
    RenText->setGeometry(RenText->x(), RenText->y(), width - 30, height);
    RenText->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid gray; }")
                               .arg(back.name(), textColor.name()));
    QFont font = RenText->font();
    font.setPointSize(std::max(1, textSize));
    RenText->setFont(font);
    RenText->setText(NameX);

    setGeometry(left, top, width, height);
    show();
    raise();
    activateWindow();
    RenText->setFocus(Qt::OtherFocusReason);
}

QByteArray RenWin::CommittedName(const QString& text)
{
    // The keyboard stores names in its single-byte character set (ISO
    // 8859-1), one byte per character, so the cut falls between characters;
    // a character it cannot show is stored as "?".
    QByteArray name;
    for (const char32_t code : text.toUcs4()) {
        if (name.size() == NameBytes::Typed)
            break;
        name.append(code <= 0xFF ? char(code) : '?');
    }
    MacModule::NameStrN(name, NameBytes::Field);
    return name;
}

void RenWin::CloseMe()
{
    // Return reaches both the field and the window; the name is committed
    // once.
    if (committed_)
        return;
    committed_ = true;
    const QByteArray name = CommittedName(RenText->text());
    bool renamed = true;
    if (isKind(FunctionX, "ProgComEdit")) {
        Write_Module::Change_ProgNameEdit(PrNo, name);
    } else if (isKind(FunctionX, "ProgComRom") && PrNo > 0) {
        Write_Module::Change_ProgNameRom(PrNo, name);
    } else if (isKind(FunctionX, "SetupRom") && PrNo > 0) {
        Write_Module::Change_SetupNameRom(PrNo, name);
    } else if (isKind(FunctionX, "LayerEdit")) {
        Write_Module::Change_ProgLayerNameEdit(Declaration_Module::CUR_CHANNEL, PrNo, name);
    } else {
        renamed = false;
    }
    if (renamed)
        emit Renamed(FunctionX, PrNo, name);
    close();
}

bool RenWin::eventFilter(QObject* watched, QEvent* event)
{
    // The field still handles every key as usual; Return and Enter also
    // commit.
    if (watched == RenText && event->type() == QEvent::KeyPress && isCommitKey(*static_cast<QKeyEvent*>(event)))
        CloseMe();
    return QWidget::eventFilter(watched, event);
}

void RenWin::keyPressEvent(QKeyEvent* event)
{
    if (isCommitKey(*event) && !RenText->hasFocus()) {
        CloseMe();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RenWin::event(QEvent* event)
{
    // Another window became active: the edit is abandoned.
    if (event->type() == QEvent::WindowDeactivate && !committed_)
        hide();
    return ViewWindow<QWidget>::event(event);
}
