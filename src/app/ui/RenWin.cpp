#include "app/ui/RenWin.h"

#include "app/Declaration_Module.h"
#include "app/KindCodes.h"
#include "app/MacModule.h"
#include "app/Speech_Module.h"
#include "app/ui/NameTyping.h"
#include "device/ProtocolNumbers.h"
#include "device/Write_Module.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

bool isCommitKey(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }
bool isLeaveKey(const QKeyEvent& event) { return event.key() == Qt::Key_Escape; }

// A character as it is said: a blank would be heard as nothing.
QString spokenCharacters(const QString& characters)
{
    return characters == QLatin1String(" ") ? QStringLiteral("space") : characters;
}

using KindCodes::isKind;

// A character typed into a field that holds as many as it takes, with none
// of them selected to be replaced: the field refuses it without a sound,
// which someone working by ear would take for a key that did not arrive.
bool refusedAsFullBy(const QLineEdit& field, const QKeyEvent& key)
{
    const QString typed = key.text();
    const bool character = !typed.isEmpty() && typed.at(0).isPrint()
                           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return character && !field.hasSelectedText() && field.text().size() >= field.maxLength();
}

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
    connect(RenText, &QLineEdit::textEdited, this, &RenWin::sayEdit);
    connect(RenText, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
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
    Speech_Module::TalkAgain(Caption() + QStringLiteral(": ") + NameX);
}

QString RenWin::Named() const
{
    if (isKind(FunctionX, "ProgComRom"))
        return QStringLiteral("Program %1").arg(PrNo);
    if (isKind(FunctionX, "SetupRom"))
        return QStringLiteral("Multi %1").arg(PrNo);
    if (isKind(FunctionX, "ProgComEdit"))
        return QStringLiteral("Channel %1 program").arg(PrNo + 1);
    if (isKind(FunctionX, "LayerEdit"))
        return QStringLiteral("Layer %1").arg(PrNo + 1);
    return QString();
}

QString RenWin::Caption() const
{
    const QString named = Named();
    return named.isEmpty() ? QStringLiteral("Name") : named + QStringLiteral(" name");
}

void RenWin::sayEdit(const QString& text)
{
    // What changed between the text before and after: the characters
    // typed, or else those removed.
    const QString before = shown_;
    qsizetype head = 0;
    while (head < before.size() && head < text.size() && before[head] == text[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < text.size() - head
           && before[before.size() - 1 - tail] == text[text.size() - 1 - tail])
        ++tail;
    const QString typed = text.mid(head, text.size() - head - tail);
    const QString removed = before.mid(head, before.size() - head - tail);
    shown_ = text;
    const QString said = typed.isEmpty() ? removed : typed;
    if (!said.isEmpty())
        Speech_Module::TalkAgain(spokenCharacters(said));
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
    // The name as it opened, unchanged, is not written again: the field
    // shows it trimmed, and the stored name is kept as it stands.
    if (RenText->text() == NameX) {
        LeaveMe();
        return;
    }
    const QByteArray name = CommittedName(RenText->text());
    // A stored rename may ask the keyboard what it holds first, and the user
    // what to rename: the field no longer covers the name meanwhile, and may
    // be gone when it ends.
    const QPointer<RenWin> self(this);
    if (isKind(FunctionX, "ProgComRom") || isKind(FunctionX, "SetupRom"))
        hide();
    bool renamed = true;
    // A stored object takes its name once the keyboard has taken it, and
    // says so then; an edit buffer's name is the editor's at once.
    bool stored = false;
    if (isKind(FunctionX, "ProgComEdit")) {
        Write_Module::Change_ProgNameEdit(PrNo, name);
    } else if (isKind(FunctionX, "ProgComRom") && PrNo > 0) {
        stored = true;
        Write_Module::Change_ProgNameRom(PrNo, name);
    } else if (isKind(FunctionX, "SetupRom") && PrNo > 0) {
        stored = true;
        Write_Module::Change_SetupNameRom(PrNo, name);
    } else if (isKind(FunctionX, "LayerEdit")) {
        Write_Module::Change_ProgLayerNameEdit(Declaration_Module::CUR_CHANNEL, PrNo, name);
    } else {
        renamed = false;
    }
    if (!self)
        return;
    if (renamed) {
        emit Renamed(FunctionX, PrNo, name);
        // The name as it went: cut to what the keyboard holds, without the
        // zero bytes that fill it.
        const qsizetype end = name.indexOf('\0');
        if (!stored)
            Speech_Module::SpeakNowAgain(Named() + QStringLiteral(" renamed: ")
                                         + QString::fromLatin1(end < 0 ? name : name.left(end)));
    }
    close();
}

void RenWin::LeaveMe()
{
    committed_ = true;
    Speech_Module::SpeakNowAgain(Caption() + QStringLiteral(" kept: ") + NameX);
    close();
}

bool RenWin::eventFilter(QObject* watched, QEvent* event)
{
    // The field still handles every key as usual; Return and Enter also
    // commit. Escape leaves, and goes no further.
    if (watched == RenText && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (isCommitKey(key))
            CloseMe();
        else if (refusedAsFullBy(*RenText, key))
            Speech_Module::TalkAgain(QStringLiteral("Full"));
        else if (isLeaveKey(key)) {
            LeaveMe();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RenWin::keyPressEvent(QKeyEvent* event)
{
    if (isCommitKey(*event) && !RenText->hasFocus()) {
        CloseMe();
        return;
    }
    if (isLeaveKey(*event)) {
        LeaveMe();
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
