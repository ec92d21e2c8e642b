/*
 * Shows which stored programs use a chain, as text filled by a search in Property_Module.
 * DisplayUsage gives the search a local collection and callbacks that move the progress bar, then
 * turns the result into text. The callbacks point into the pane, so its destructor cancels the
 * searches it owns.
 */
#include "effects/ui/FX_UsageCont.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/ChooserParts.h"
#include "controls/ui/PBarClass.h"
#include "main/Property_Module.h"
#include "model/ObjProgramClass.h"
#include "model/STCollection.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>

namespace {

constexpr int ButtonLook = 95;

Button_Class* makeButton(QWidget* parent, const char* name, const QRect& place, const QString& caption)
{
    Button_Class* button = ChooserParts::LookButton(parent, QLatin1String(name), place, caption, ButtonLook);
    button->TextColor = QColor(238, 238, 238);
    button->RC = button->GC = button->BC = 35;
    return button;
}

} // namespace

FX_UsageCont::FX_UsageCont(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FX_UsageCont"));

    StatCap = new QLabel(QStringLiteral("FX Chain usage in Programs:"), this);
    StatCap->setObjectName(QStringLiteral("StatCap"));
    StatCap->setGeometry(8, 6, 327, 20);
    QFont font = StatCap->font();
    font.setPixelSize(11);
    StatCap->setFont(font);
    StatCap->setStyleSheet(QStringLiteral("color: rgb(211, 211, 211); background: transparent;"));

    pbAR = PBarClass::Laid(this, {0, 3, 273, 6}, 1, QColor(5, 169, 165), QColor(3, 107, 105));

    EditF = new QPlainTextEdit(this);
    EditF->setObjectName(QStringLiteral("EditF"));
    EditF->setGeometry(0, 26, 256, 375);
    EditF->setFrameShape(QFrame::NoFrame);
    EditF->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditF->setFont(font);
    EditF->setStyleSheet(QStringLiteral("color: rgb(5, 169, 165); background: rgb(35, 35, 35);"));

    RefreshB = makeButton(this, "RefreshB", QRect(74, 430, 52, 18), QStringLiteral("Refresh"));
    connect(RefreshB, &Button_Class::Click, this, &FX_UsageCont::RefreshB_Click);
    ButClose = makeButton(this, "ButClose", QRect(136, 430, 52, 18), QStringLiteral("Close"));
    connect(ButClose, &Button_Class::Click, this, &FX_UsageCont::HideMe);
    resize(260, 470);
}

FX_UsageCont::~FX_UsageCont() { Property_Module::CancelSearches(this); }

void FX_UsageCont::DisplayUsage(int n)
{
    // An unset UsageShown counts as off; it is tested first because calling an empty std::function
    // throws.
    if (!UsageShown || !UsageShown() || n <= 0)
        return;
    STCollection users;
    Property_Module::Progress progress;
    progress.value = [this](int value) { pbAR->SetValue(value); };
    progress.erase = [this] { pbAR->Reset(); };
    // The key by which the destructor's CancelSearches(this) finds this search.
    progress.owner = this;
    const QPointer<FX_UsageCont> self(this);
    Property_Module::FindFXChainInPrograms(n, users, progress);
    // If the pane was destroyed during the search, EditF is gone too, and only the local variables
    // may still be used.
    if (!self)
        return;
    EditF->setPlainText(ObjProgramClass::PropertyText(users.Item.mid(0, users.Count)));
}

void FX_UsageCont::RefreshB_Click()
{
    // Set before DisplayUsage, so that the search started there already meets the new value.
    Property_Module::ResetFXChainInPrograms = false;
    DisplayUsage(Declaration_Module::Cur_FXChain);
}

// Keeps the buttons and the bar at the bottom and gives the text the rest. At height 470 the
// buttons go to 434, the bar to 416, and the text becomes 381 high; from its top at 26 it ends at
// 407, 9 above the bar. The bar must move before the text is sized, which reads its position.
void FX_UsageCont::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int buttonsTop = height() - 36;
    RefreshB->move(RefreshB->x(), buttonsTop);
    pbAR->move(pbAR->x(), buttonsTop - 18);
    EditF->resize(EditF->width(), pbAR->y() - 35);
    ButClose->move(ButClose->x(), buttonsTop);
}
