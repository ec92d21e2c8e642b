/*
 * Builds six buttons that choose what the browser's program grid lists. Five of them hand the
 * choice straight to KMAIN_Module, while "All Programs" sets the grid's mode itself. An event
 * filter on those five recolours their captions as the pointer enters and leaves. Sizes come from
 * layOut, which runs in the constructor and once more at the first show.
 */
#include "main/ui/FrameViewPrgControl.h"

#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_PrgViews.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int ProgramButtonWidth = 92;
constexpr int ProgramButtonHeight = 25;
constexpr int ProgramRT9Look = 102;
constexpr int ProgramCount = 2048;

Button_Class* makeButton(QWidget* panel, const char* name, const QString& caption, const QString& help, int left,
                         int top)
{
    auto* button = new Button_Class(panel);
    button->setObjectName(QString::fromLatin1(name));
    button->FontSize = 11;
    button->Bold = false;
    // QColor takes an QRgb as opaque and ignores its alpha byte, so the six-digit constants are
    // enough.
    button->TextColor = QColor(FrameViewPrgControl::RestColour);
    button->Style = ProgramRT9Look;
    button->setCaption(caption);
    if (!help.isEmpty())
        button->setToolTip(help);
    // Only the place is set here; the size waits for layOut.
    button->move(left, top);
    return button;
}

} // namespace

FrameViewPrgControl::FrameViewPrgControl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameView_prg"));
    BUser = makeButton(this, "BUser", QStringLiteral("USER"), {}, 12, 24);
    ButAZ = makeButton(this, "ButAZ", QStringLiteral("A...Z"), {}, 112, 24);
    ButSEARCH = makeButton(this, "ButSEARCH", QStringLiteral("By Name"), QStringLiteral("Search by Name"), 212, 24);
    BBank3 = makeButton(this, "BBank3", QStringLiteral("All Programs"), {}, 12, 60);
    ButFOUND = makeButton(this, "ButFOUND", QStringLiteral("Found"), {}, 112, 60);
    ButSEARCHID = makeButton(this, "ButSEARCHID", QStringLiteral("By ID"), QStringLiteral("Search by ID#"), 212, 60);
    layOut();

    connect(BUser, &Button_Class::Click, this, [] { KMAIN_Module::Org_User_Prg(); });
    // The number passed is the view: 1 to 4 for these four buttons. "USER" has a call of its own.
    connect(ButAZ, &Button_Class::Click, this, [] { KMAIN_Module::BOrgClick_prg(1); });
    connect(ButFOUND, &Button_Class::Click, this, [] { KMAIN_Module::BOrgClick_prg(2); });
    connect(ButSEARCH, &Button_Class::Click, this, [] { KMAIN_Module::BOrgClick_prg(3); });
    connect(ButSEARCHID, &Button_Class::Click, this, [] { KMAIN_Module::BOrgClick_prg(4); });
    connect(BBank3, &Button_Class::Click, this, &FrameViewPrgControl::BBank3_Click);

    // "All Programs" has no hover handlers: its caption keeps its colour.
    for (Button_Class* button : {BUser, ButAZ, ButFOUND, ButSEARCH, ButSEARCHID})
        button->installEventFilter(this);
}

FrameViewPrgControl::~FrameViewPrgControl() = default;

void FrameViewPrgControl::layOut()
{
    // Three columns 100 apart from Left 12, two rows 36 apart from Top 24.
    for (Button_Class* button : {BUser, ButAZ, ButSEARCH, BBank3, ButFOUND, ButSEARCHID})
        button->resize(ProgramButtonWidth, ProgramButtonHeight);
    resize(PanelWidth, PanelHeight);
}

void FrameViewPrgControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show restores the sizes; one that the host sets later is kept when the panel
    // is hidden and shown again.
    if (!opened_) {
        opened_ = true;
        layOut();
    }
}

void FrameViewPrgControl::BBank3_Click()
{
    // One call does two things: it puts the search box away and returns the browser whose grid is
    // to be changed. With no browser there is nothing to list.
    BankCont* bank = KMAIN_Module::HideProgramSearchBox();
    if (!bank)
        return;
    if (bank->PRGGrid)
        bank->PRGGrid->ChangeMode(0, {0}, ProgramCount, QString());
}

bool FrameViewPrgControl::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::Enter;
    // ChannelCon disables this panel while the channel selector is open; the captions then keep
    // their colours whatever the pointer does.
    if ((enter || event->type() == QEvent::Leave) && isEnabled()) {
        if (auto* button = qobject_cast<Button_Class*>(watched)) {
            button->TextColor = QColor(enter ? HoverColour : RestColour);
            button->PicUP();
        }
    }
    // The base filter returns false, so the button still receives the event after its caption has
    // changed.
    return QWidget::eventFilter(watched, event);
}

void FrameViewPrgControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    KMAIN_Module::RT9_Frame_It(painter, width(), height(), QStringLiteral("VIEW"));
}
