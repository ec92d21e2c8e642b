#include "controls/ui/RenameContainer.h"

#include "app/ui/NameTyping.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/SkinCard.h"
#include "main/ui/WindowKeys.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kButtonTop = 60;
constexpr int kButtonWidth = 52;
constexpr int kButtonHeight = 20;
// The buttons stand this far left of the card's right edge.
constexpr int kCancelFromRight = 140;
constexpr int kOKFromRight = 76;

Button_Class* makeButton(QWidget* card, const QString& caption)
{
    auto* button = SkinCard::MakeButton(card, caption);
    button->resize(kButtonWidth, kButtonHeight);
    return button;
}

} // namespace

RenameContainer::RenameContainer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RenameContainer"));
    BarCan4 = new SkinCard(this);
    BarCan4->setGeometry(0, CardTop, cardWidth_, CardHeight);

    StaticText1 = new QLabel(QStringLiteral("Rename"), BarCan4);
    StaticText1->setGeometry(19, 6, 183, 18);
    StaticText1->setFont(DrawingHelpers::PixelFont(11, false));
    StaticText1->setStyleSheet(QStringLiteral("color: #D1D1D1; background: transparent;"));

    EditF = new QLineEdit(BarCan4);
    EditF->setGeometry(20, 27, cardWidth_ - 40, 22);
    EditF->setFont(DrawingHelpers::PixelFont(14, false));
    EditF->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: white; border: 1px solid gray; }"));
    // What it renames the keyboard stores: only what a keyboard name holds
    // is taken as it is typed.
    NameTyping::TakeKeyboardName(*EditF, EditF->maxLength());

    ExitCancel = makeButton(BarCan4, QStringLiteral("Cancel"));
    ExitOK = makeButton(BarCan4, QStringLiteral("OK"));
    connect(ExitOK, &Button_Class::Click, this, &RenameContainer::ExecuteMe);
    connect(ExitCancel, &Button_Class::Click, this, &RenameContainer::HideMe);

    // Created hidden, parked out of the host's way.
    move(-1000, -1000);
    resize(100, 100);
    EditF->hide();
    setVisible(false);
}

void RenameContainer::ShowMe(const QString& kind, const QString& text, int left, int top, int width, int height,
                             int number, int cardWidth)
{
    setGeometry(left, top, width, height);
    PatchNum = number;
    nText = text.trimmed();
    EditF->setText(nText);
    TypeX = kind;

    cardWidth_ = cardWidth;
    BarCan4->resize(cardWidth_, CardHeight);
    EditF->resize(cardWidth_ - 40, EditF->height());
    ExitCancel->move(cardWidth_ - kCancelFromRight, kButtonTop);
    ExitOK->move(cardWidth_ - kOKFromRight, kButtonTop);
    ExitOK->setCaption(QStringLiteral("OK"));
    ExitCancel->setCaption(QStringLiteral("Cancel"));
    EditF->setVisible(true);

    int cardLeft = (width - cardWidth_) / 2;
    if (kind != QLatin1String("FXMod") && cardLeft < LeastCardLeft)
        cardLeft = LeastCardLeft;
    BarCan4->move(cardLeft, CardTop);

    static_cast<SkinCard*>(BarCan4)->PunchSkin();

    EditF->selectAll();
    emit OnShow();
    raise();
    setVisible(true);
    // A hidden field cannot take the focus, so it is given once shown.
    EditF->setFocus(Qt::OtherFocusReason);
}

void RenameContainer::HideMe()
{
    move(-1000, -1000);
    resize(100, 100);
    EditF->hide();
    emit OnHide();
    setVisible(false);
}

void RenameContainer::ExecuteMe()
{
    // Exact comparison: a change of letter case alone is a rename too.
    const QString typed = EditF->text();
    const QPointer<RenameContainer> alive(this);
    if (typed != nText)
        emit RenameObj(TypeX, PatchNum, typed);
    if (alive)
        HideMe();
}

void RenameContainer::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, Global_Module::MakeDimmer(width(), height(), 127));
}

void RenameContainer::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QRect card = BarCan4->geometry();
    const bool insideCard = card.left() < p.x() && p.x() < card.left() + cardWidth_ && card.top() < p.y()
        && p.y() < card.top() + CardHeight;
    event->accept();
    if (!insideCard)
        HideMe();
}

void RenameContainer::keyPressEvent(QKeyEvent* event)
{
    // The field does not take Return or Enter, so they arrive here from it as
    // well as from the panel; the key goes on to the host either way.
    const QString key = Win_Manage_Module::KeyText(*event);
    event->ignore();
    if (isVisible() && (key == QString(QChar(13)) || key == QString(QChar(3))))
        ExecuteMe();
}
