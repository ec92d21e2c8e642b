/*
 * Builds the category buttons in the constructor and routes their presses by the host's answer.
 * Captions and host wait for Open, which the first show triggers, so OpenMe can be set after
 * construction. An event filter on the buttons recolours them under the pointer, and BCat_Click
 * reads the LocationType that Open stored.
 */
#include "main/ui/CategoryControl.h"

#include "controls/ui/Button_Class.h"
#include "main/Program_Banks_Module.h"
#include "main/ui/KMAIN_Module_Browser.h"
#include "main/ui/KMAIN_Module_PrgViews.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int CategoryButtonWidth = 92;
constexpr int CategoryButtonHeight = 25;
constexpr int CategoryRT9Look = 102;
constexpr int ColumnLeft[] = {12, 112, 212};
constexpr int RowTop = 24;
constexpr int RowPitch = 36;

QColor restColour(int i)
{
    // QColor ignores the alpha byte of a QRgb, so these constants still give opaque colours.
    return QColor(i == CategoryControl::OrganButton ? CategoryControl::OrganRestColour : CategoryControl::RestColour);
}

QColor hoverColour(int i)
{
    return QColor(i == CategoryControl::OrganButton ? CategoryControl::OrganHoverColour
                                                    : CategoryControl::HoverColour);
}

} // namespace

CategoryControl::CategoryControl(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameCats"));
    setFocusPolicy(Qt::NoFocus);
    for (int i = 1; i <= ButtonCount; ++i) {
        auto* button = new Button_Class(this);
        button->setObjectName(QStringLiteral("BCat%1").arg(i));
        button->FontSize = 11;
        button->TextColor = restColour(i);
        button->Style = CategoryRT9Look;
        button->installEventFilter(this);
        connect(button, &Button_Class::Click, this, [this, i] { BCat_Click(i); });
        BCat[std::size_t(i)] = button;
        // Hidden buttons are in BCat too, so loops over all 20 meet no null.
        if (i > ShownButtons) {
            button->hide();
            continue;
        }
        // Three to a row; the tenth stands alone in the middle column.
        const int column = i == ShownButtons ? 1 : (i - 1) % 3;
        const int row = (i - 1) / 3;
        button->setGeometry(ColumnLeft[column], RowTop + row * RowPitch, CategoryButtonWidth, CategoryButtonHeight);
    }
    resize(PanelWidth, PanelHeight);
}

CategoryControl::~CategoryControl() = default;

void CategoryControl::Open()
{
    if (opened_)
        return;
    // Set before the host is asked, so a callback that shows the panel or calls Open does not run
    // this again.
    opened_ = true;
    LocationType = OpenMe ? OpenMe() : 0;
    // The panel's own size, over whatever size the host gave it.
    resize(PanelWidth, PanelHeight);
    // Entry 0 is not read, and value(i) yields an empty caption where the list is too short.
    const QStringList& names = Program_Banks_Module::CategoryPrg_M;
    for (int i = 1; i <= ButtonCount; ++i)
        BCat[std::size_t(i)]->setCaption(names.value(i));
}

void CategoryControl::BCat_Click(int i)
{
    if (i < 1 || i > ButtonCount)
        return;
    if (LocationType == 0) {
        KMAIN_Module::BCatClick_prg(i);
    } else if (LocationType == 1) {
        emit CategoryChosen(i);
    }
}

void CategoryControl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Open();
}

int CategoryControl::indexOf(const QObject* button) const
{
    for (int i = 1; i <= ButtonCount; ++i) {
        if (BCat[std::size_t(i)] == button)
            return i;
    }
    // 0 means none of the buttons, so the caller can test the result directly.
    return 0;
}

bool CategoryControl::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::Enter;
    // isEnabled() asks the panel, not the button: while the panel is disabled the colours stay as
    // they are.
    if ((enter || event->type() == QEvent::Leave) && isEnabled()) {
        if (const int i = indexOf(watched)) {
            Button_Class* button = BCat[std::size_t(i)];
            button->TextColor = enter ? hoverColour(i) : restColour(i);
            button->PicUP();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CategoryControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    KMAIN_Module::RT9_Frame_It(painter, width(), height(), QStringLiteral("CATEGORY"));
}
