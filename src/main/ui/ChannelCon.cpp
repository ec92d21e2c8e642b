/*
 * Covers the main window with a dimmed panel holding a bar of channel buttons, and passes a press
 * on one of them to CommandModule. The press itself lights nothing: the highlight moves only when
 * ShowChannel is called, so the buttons follow the channel that was reported as current. ShowMe
 * and HideMe are a pair, as the first disables two neighbouring panels of the browser and the
 * second enables them again. The skin is drawn on the first ShowMe and kept in skin_, which the
 * bar reads by reference.
 */
#include "main/ui/ChannelCon.h"

#include "controls/ui/ButtonChanClass.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/Graphics_Module.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ui/CommandModule.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/CategoryControl.h"
#include "main/ui/FrameViewPrgControl.h"
#include "mixer/ui/MixerP.h"
#include "performance/Mix_Module.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace {

// The layout places the bar's children in the panel's design coordinates,
// with the bar at (8, 115); they are kept relative to the bar so they move
// with it.
constexpr int DesignBarLeft = 8;
constexpr int DesignWidth = 285;
constexpr int DesignHeight = 577;
// Relative to the bar this is 23 - 8 = 15, which centres the buttons: 15 + 237 + 15 = 267, the
// bar's width.
constexpr int ButtonLeft = 23;
constexpr int ChannelButtonWidth = 237;
constexpr int ChannelButtonHeight = 20;
// Four groups of four, 25 apart inside a group.
constexpr int ButtonTops[16] = {145, 170, 195, 220, 248, 273, 298, 323, 351, 376, 401, 426, 454, 479, 504, 529};
constexpr int ShowMixerAction = 0;
constexpr int ReceiveMixerAction = 1;
constexpr int WriteAction = 3;

// The bar: its skin picture, and nothing of its own to do with presses, which
// go on to the panel.
class Bar : public QWidget {
public:
    explicit Bar(QWidget* parent, const QPixmap& skin) : QWidget(parent), skin_(skin) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        if (!skin_.isNull())
            g.drawPixmap(0, 0, skin_);
    }

private:
    // Refers to the panel's own skin_, still null when the bar is built. ShowMe assigns it later
    // and the bar paints the new picture without being told; a copy taken here would stay null.
    const QPixmap& skin_;
};

} // namespace

ChannelCon::ChannelCon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SETCHANNEL"));
    resize(DesignWidth, DesignHeight);

    BarCan4 = new Bar(this, skin_);
    BarCan4->setObjectName(QStringLiteral("BarCan4"));
    BarCan4->setGeometry(DesignBarLeft, BarTop, BarWidth, BarHeight);

    Lab = new QLabel(QStringLiteral("Select Channel:"), BarCan4);
    Lab->setObjectName(QStringLiteral("Lab"));
    Lab->setGeometry(29 - DesignBarLeft, 122 - BarTop, 183, 18);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    Lab->setFont(font);
    Lab->setStyleSheet(QStringLiteral("color: rgb(209, 209, 209); background: transparent;"));
    // Presses on the label go through to what lies under it, so it behaves as part of the bar.
    Lab->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (int channel = 0; channel < 16; ++channel) {
        auto* button = new ButtonChanClass(BarCan4);
        button->setObjectName(QStringLiteral("ChanBut%1").arg(channel));
        button->Index = channel;
        // Channel 4, for example, lands at 23 - 8 = 15 across and 248 - 115 = 133 down inside the
        // bar.
        button->setGeometry(ButtonLeft - DesignBarLeft, ButtonTops[channel] - BarTop, ChannelButtonWidth, ChannelButtonHeight);
        button->NotCentered = true;
        button->FontSize = 12;
        button->RC = 21;
        button->GC = 21;
        button->BC = 30;
        button->Selected = false;
        button->Bold = false;
        connect(button, &ButtonChanClass::Click, this, [this, channel] { ChanButClick(channel); });
        ChanBut[std::size_t(channel)] = button;
    }

    ExitC = new Button_Class(this);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    // A child of the panel, not of the bar, so it does not move with the bar; ShowMe has to place
    // it again each time.
    ExitC->setGeometry(DesignBarLeft + BarWidth + 12, 517, 52, 18);
    ExitC->setCaption(QStringLiteral("OK"));
    ExitC->TextColor = QColor(239, 239, 239);
    ExitC->FontSize = 11;
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &ChannelCon::HideMe);

}

void ChannelCon::ShowChannel(int channel, const QString& gridCaption)
{
    if (channel < 0 || channel >= int(ChanBut.size()))
        return;
    ButtonChanClass* current = ChanBut[std::size_t(channel)];
    for (ButtonChanClass* button : ChanBut) {
        // Buttons that are neither bold nor selected are passed over, so only one that was lit is
        // changed.
        if (button != current && (button->Bold || button->Selected))
            ButtonChanClass::MoveCurrentChannel(button, nullptr);
    }
    ButtonChanClass::MoveCurrentChannel(nullptr, current);
    // Under any other parent, or before the grid exists, the button is still lit and only the
    // heading is left out.
    if (auto* browser = qobject_cast<BankCont*>(parentWidget()); browser && browser->PRGGrid) {
        browser->PRGGrid->Heading = gridCaption;
        browser->PRGGrid->PaintMe();
    }
}

void ChannelCon::SetChannelCaption(int channel, const QString& caption)
{
    if (channel >= 0 && channel < int(ChanBut.size()))
        ChanBut[std::size_t(channel)]->setCaption(caption);
}

void ChannelCon::ShowMe()
{
    // window() returns the panel itself when it has no parent window; it then keeps its own size.
    QWidget* main = window();
    move(0, 0);
    resize(main && main != this ? main->width() : width(), main && main != this ? main->height() : height());
    setPanelsEnabled(false);
    // A width of 1000 gives (1000 - 267) / 2 = 366; a width of 800 gives 266, which is raised to
    // 320.
    const int barLeft = std::max((width() - BarWidth) / 2, LeastBarLeft);
    BarCan4->move(barLeft, BarTop);
    ExitC->move(barLeft + BarWidth + 12, ExitC->y());
    if (skin_.isNull()) {
        // The skin painter yields to the event loop between its bands.
        QPointer<ChannelCon> self(this);
        // Drawn into a local pixmap, so a repaint during a yield never shows a half-finished skin
        // and the painter's target outlives the panel.
        QPixmap skin(BarWidth, BarHeight);
        skin.fill(Qt::black);
        Graphics_Module::PunchGroupSkin(skin);
        // The panel may have been deleted during a yield, so this test must come before any member
        // is touched again.
        if (!self)
            return;
        skin_ = skin;
    }
    raise();
    setVisible(true);
}

void ChannelCon::HideMe()
{
    move(-100, -100);
    resize(90, 90);
    setPanelsEnabled(true);
    setVisible(false);
}

void ChannelCon::ChanButClick(int channel)
{
    if (channel < 0 || channel > 15)
        return;
    // ShowChannel moves the highlight, not this method.
    CommandModule::Select_ProgramChannel(channel);
}

// Codes other than 0, 1 and 3 do nothing.
void ChannelCon::BarButClick(int action)
{
    // No button of the bar passes the mixer's two codes today.
    switch (action) {
    case ShowMixerAction: MixerP::showMe(); break;
    case ReceiveMixerAction: Mix_Module::Start_Request_Mixer(); break;
    case WriteAction: Win_Manage_Module::Write_Program(); break;
    default: break;
    }
}

void ChannelCon::setPanelsEnabled(bool enabled)
{
    // A parent that is no BankCont has no such panels, and nothing happens.
    auto* browser = qobject_cast<BankCont*>(parentWidget());
    if (!browser)
        return;
    if (browser->FrameCats)
        browser->FrameCats->setEnabled(enabled);
    if (browser->FrameView_prg)
        browser->FrameView_prg->setEnabled(enabled);
}

void ChannelCon::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.drawPixmap(0, 0, Global_Module::MakeDimmer(width(), height(), 127));
}

void ChannelCon::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QRect bar = BarCan4->geometry();
    // The comparisons are strict: with the bar at 320, x counts as inside from 321 to 586, so a
    // press on its first column or row also hides the panel.
    const bool insideBar = bar.left() < p.x() && p.x() < bar.left() + BarWidth && bar.top() < p.y()
        && p.y() < bar.top() + BarHeight;
    if (!insideBar)
        HideMe();
    // Accepted in both cases, so that no press travels on to the browser behind the panel.
    event->accept();
}
