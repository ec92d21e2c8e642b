/*
 * Builds the buttons that choose a view of the multi grid and forwards their presses to
 * KMAIN_Module. Each button starts with provisional sizes and looks, which are replaced in two
 * separate steps: Event_Open sets widths and places at the panel's first show, and each button's
 * OpenMe signal sets its height and final look. An event filter on all six turns Enter and Leave
 * into caption colours.
 */
#include "main/ui/FrameViewStpControl.h"

#include "controls/ui/Button_Class.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_MltViews.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int ButtonWidth = 92;
constexpr int ButtonHeight = 25;
// The layout's own sizes, which the open step replaces.
constexpr int LayoutButtonWidth = 88;
constexpr int LayoutButtonHeight = 20;
constexpr int LayoutLook = 101;
constexpr int LayoutUserLook = 100;

Button_Class* makeButton(QWidget* panel, const QString& name, const QString& caption, const QString& help, int look,
                         QRgb colour)
{
    auto* button = new Button_Class(panel);
    button->setObjectName(name);
    button->FontSize = 11;
    button->Bold = false;
    button->NotCentered = false;
    button->Style = look;
    button->TextColor = QColor(colour);
    button->setCaption(caption);
    if (!help.isEmpty())
        button->setToolTip(help);
    // Provisional: the width becomes 92 in Event_Open and the height 25 in the OpenMe handlers.
    button->resize(LayoutButtonWidth, LayoutButtonHeight);
    return button;
}

} // namespace

FrameViewStpControl::FrameViewStpControl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameView_mlt"));
    resize(397, 88);

    struct Spec {
        const char* caption;
        const char* help;
        QRgb colour;
    };
    // The order is a rule: an entry's position is its index in BOrg and also the view number given
    // to BOrgClick_mlt, so moving an entry changes what its button opens.
    static constexpr std::array<Spec, 5> specs{{
        {"All Multis", nullptr, RestColour},
        {"A...Z", nullptr, RestColour},
        {"Found", nullptr, RestColour},
        {"By Name", "Search by Name", RestColour},
        {"By ID", "Search by ID#", FirstIDColour},
    }};
    for (int i = 0; i < int(BOrg.size()); ++i) {
        const Spec& spec = specs[std::size_t(i)];
        Button_Class* button = makeButton(this, QStringLiteral("BOrg%1").arg(i), QLatin1String(spec.caption),
                                          spec.help ? QLatin1String(spec.help) : QString(), LayoutLook, spec.colour);
        BOrg[std::size_t(i)] = button;
        // The index is captured by value, so each button keeps its own number after the loop ends.
        connect(button, &Button_Class::Click, this, [this, i] { BOrg_Click(i); });
        connect(button, &Button_Class::OpenMe, this, [this, i] { BOrg_OpenMe(i); });
        button->installEventFilter(this);
    }
    BUser = makeButton(this, QStringLiteral("BUser"), QStringLiteral("USER"), QString(), LayoutUserLook, RestColour);
    connect(BUser, &Button_Class::Click, this, &FrameViewStpControl::BUser_Click);
    connect(BUser, &Button_Class::OpenMe, this, &FrameViewStpControl::BUser_OpenMe);
    BUser->installEventFilter(this);
}

FrameViewStpControl::~FrameViewStpControl() = default;

void FrameViewStpControl::Event_Open()
{
    // Only the width changes here, and only the height in the OpenMe handlers, so 88 by 20 becomes
    // 92 by 25 in whichever order the two steps come.
    for (Button_Class* button : BOrg)
        button->resize(ButtonWidth, button->height());
    BUser->resize(ButtonWidth, BUser->height());
    // Columns at Left 12, 112 and 212; rows at Top 24 and 60.
    BUser->move(12, 24);
    // Places do not follow the view numbers: views 1 and 3 stand beside "USER" in the top row,
    // views 0, 2 and 4 below. The last column ends at 212 + 92 = 304, which leaves the same margin
    // of 12 as on the left.
    BOrg[1]->move(112, 24);
    BOrg[3]->move(212, 24);
    BOrg[0]->move(12, 60);
    BOrg[2]->move(112, 60);
    BOrg[4]->move(212, 60);
    resize(PanelWidth, PanelHeight);
}

void FrameViewStpControl::showEvent(QShowEvent* event)
{
    if (!opened_) {
        // Set before the call, so that another show event arriving meanwhile cannot run the step
        // twice.
        opened_ = true;
        Event_Open();
    }
    QWidget::showEvent(event);
}

// "USER" goes to the user bank directly, not through view 5, so that the
// search box keeps its visibility.
void FrameViewStpControl::BUser_Click() { KMAIN_Module::Org_User_Mlt(); }

void FrameViewStpControl::BOrg_Click(int index) { KMAIN_Module::BOrgClick_mlt(index); }

void FrameViewStpControl::BOrg_OpenMe(int index)
{
    // The index must be 0 to 4, as it is not checked; the connections made in the constructor pass
    // only these.
    Button_Class& button = *BOrg[std::size_t(index)];
    button.Style = RT9Look;
    button.resize(button.width(), ButtonHeight);
}

void FrameViewStpControl::BUser_OpenMe()
{
    BUser->Style = RT9Look;
    BUser->resize(BUser->width(), ButtonHeight);
}

void FrameViewStpControl::hover(Button_Class& button, QRgb colour)
{
    // The colour goes in first, so that PicUP works with the new one.
    button.TextColor = QColor(colour);
    button.PicUP();
}

void FrameViewStpControl::BOrg_MouseEnter(int index) { hover(*BOrg[std::size_t(index)], HoverColour); }
void FrameViewStpControl::BOrg_MouseExit(int index) { hover(*BOrg[std::size_t(index)], RestColour); }
void FrameViewStpControl::BUser_MouseEnter() { hover(*BUser, HoverColour); }
void FrameViewStpControl::BUser_MouseExit() { hover(*BUser, RestColour); }

bool FrameViewStpControl::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        // "USER" is not part of BOrg and needs its own test; an object that matches no button
        // changes nothing.
        if (watched == BUser) {
            enter ? BUser_MouseEnter() : BUser_MouseExit();
        } else {
            for (int i = 0; i < int(BOrg.size()); ++i) {
                if (watched == BOrg[std::size_t(i)])
                    enter ? BOrg_MouseEnter(i) : BOrg_MouseExit(i);
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrameViewStpControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame takes the panel's current size, so it still fits if the host resizes the panel.
    KMAIN_Module::RT9_Frame_It(painter, width(), height(), QStringLiteral("VIEW"));
}
