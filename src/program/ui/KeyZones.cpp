/*
 * Shows the layers' key zones as rows over one keyboard and stores an end when it is dragged.
 * showMe brings up the shared window, then ShowMe copies the zones into Zones, hands them to the
 * KeyZ control and fits the window to the row count. A drag comes back through KeyZ_ValueChanged,
 * which passes the new key to KeyZonesView::DragEnd and keeps the result in Zones. Typex gates
 * that path, so a drag counts only in mode "L".
 */
#include "program/ui/KeyZones.h"

#include "app/Declaration_Module.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "controls/ui/KeyZoneClass.h"
#include "main/ui/WindowKeys.h"
#include "program/KeyZonesView.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// The row numbers' canvas: its painting is the window's.
class NumberCanvas : public QWidget {
public:
    NumberCanvas(QWidget* parent, std::function<void(QWidget&)> paint) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(*this); }

private:
    std::function<void(QWidget&)> paint_;
};

} // namespace

KeyZones::KeyZones() : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("KeyZones"));
    setWindowTitle(QStringLiteral("Key Zones"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(0x191A1C));
    setPalette(palette);
    setFixedSize(837, 483);

    KeyZ = new KeyZoneClass(this);
    KeyZ->setObjectName(QStringLiteral("KeyZ"));
    KeyZ->move(35, 0);
    // Both signals share one handler; the id added here is all that tells it which end moved.
    connect(KeyZ, &KeyZoneClass::ValueChangedL, this,
            [this](int row) { KeyZ_ValueChanged(row, KeyZonesView::LowKeyId); });
    connect(KeyZ, &KeyZoneClass::ValueChangedR, this,
            [this](int row) { KeyZ_ValueChanged(row, KeyZonesView::HighKeyId); });

    Chno = new NumberCanvas(this, [this](QWidget& canvas) { Chno_Paint(canvas); });
    Chno->setObjectName(QStringLiteral("Chno"));
    Chno->setGeometry(0, 0, 31, 463);

    ExitC = new Button_Class(this);
    ExitC->setObjectName(QStringLiteral("ExitC"));
    ExitC->setGeometry(515, 401, 52, 18);
    ExitC->setCaption(QStringLiteral("OK"));
    ExitC->Bold = true;
    ExitC->FontSize = 10;
    ExitC->TextColor = QColor::fromRgb(0xEFEFEF);
    ExitC->RC = ExitC->GC = ExitC->BC = 35;
    ExitC->setFocusPolicy(Qt::NoFocus);
    connect(ExitC, &Button_Class::OpenMe, this, [this] { Global_Module::Set_But_RGB(*ExitC, 5); });
    connect(ExitC, &Button_Class::Click, this, &QWidget::close);

    bindOpenFlag(Declaration_Module::KeyZones_Win);
}

void KeyZones::showMe(const QString& mode)
{
    KeyZones& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
    window.ShowMe(mode);
}

void KeyZones::ShowMe(const QString& mode)
{
    Typex = mode;
    if (mode == QLatin1String("L")) {
        // Rows beyond MaxRanges are cut off, so a row number fits both Zones and the control.
        Zones = KeyZonesView::Rows().mid(0, KeyZoneClass::MaxRanges);
        CCount = int(Zones.size());
        KeyZ->ChannelCount = CCount;
        KeyZ->Initialize();
        // SetValueLR is given the high end first, the reverse of the order in the pair.
        for (int i = 0; i < CCount; ++i)
            KeyZ->SetValueLR(i, Zones[i].second, Zones[i].first);
    }
    // Sized by the control's own count, so a mode that fills nothing still fits the rows the
    // control holds.
    const KeyZonesView::Layout layout = KeyZonesView::LayoutFor(KeyZ->ChannelCount);
    setFixedSize(layout.window);
    ExitC->move(ExitC->x(), layout.okTop);
    Chno->resize(Chno->width(), KeyZ->height());
    Chno->update();
}

void KeyZones::KeyZ_ValueChanged(int row, int id)
{
    if (Typex != QLatin1String("L") || row < 0 || row >= Zones.size())
        return;
    const bool low = id == KeyZonesView::LowKeyId;
    const auto at = std::size_t(row);
    auto& zone = Zones[row];
    int& shown = low ? zone.first : zone.second;
    const int dragged = low ? KeyZ->ValueL[at] : KeyZ->ValueR[at];
    // The result replaces the shown end. If a drag reaches 130 and DragEnd returns 127, the zone
    // keeps 127 and the row is set back to it below.
    shown = KeyZonesView::DragEnd(Declaration_Module::CUR_CHANNEL, row, id, dragged, shown);
    // An end held past the top stays at the highest key the layer takes.
    if (shown != dragged)
        KeyZ->SetValueLR(row, zone.second, zone.first);
}

void KeyZones::Chno_Paint(QWidget& canvas)
{
    QPainter g(&canvas);
    g.setPen(QColor::fromRgb(0xB6B6B6));
    // Baselines step by 17 pixels: row 0 is "1." at 52, row 2 is "3." at 86.
    for (int i = 0; i < CCount; ++i)
        g.drawText(7, 52 + 17 * i, QStringLiteral("%1.").arg(i + 1));
}

bool KeyZones::event(QEvent* event)
{
    // Focus goes to the window itself on activation, so that key presses arrive at keyPressEvent.
    if (event->type() == QEvent::WindowActivate)
        setFocus();
    return ViewWindow<QWidget>::event(event);
}

void KeyZones::keyPressEvent(QKeyEvent* event)
{
    if (Win_Manage_Module::Win_Key_Down(this, 0, 0, *event))
        event->accept();
    else
        event->ignore();
}
