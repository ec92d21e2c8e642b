/*
 * Builds the modulation window from two parameter panels: the pane itself runs on the table
 * QVSFXM, and a second panel, a child of the pane, runs on QVSFXF. Each takes its controls from
 * its table by parameter family and adds just headings as background, so bringing the window up to
 * date is a repaint of both panels. Showing the window raises it, updates the rows and then asks
 * for the chain, and the bound view leads to the same repaint.
 */
#include "effects/ui/FXMODWin.h"

#include "app/Declaration_Module.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/Global_Module_Widgets.h"
#include "device/DumpReq_Module.h"
#include "device/ObjectModule.h"
#include "effects/New_FXModule.h"
#include "effects/New_FXModule_Tables.h"

#include <QPainter>

namespace {

using namespace New_FXModule;

constexpr int RowsWidth = 626;
constexpr int PaneHeight = 552;
// The rows end at 626, the dividing line is drawn 6 further at 632, and the settings start at 640.
// Change these values together, or the panel covers the line.
constexpr int SettingsLeft = 640;
constexpr int SettingsWidth = 500;
const QColor HeadingColour(215, 215, 215);

// Collects positions in the table, not entries. Entries of another family are skipped, so the
// result can have gaps: if just entries 0 and 2 match, it is {0, 2}.
std::vector<int> idsOf(const std::vector<QvSVirPRGCont>& table)
{
    std::vector<int> ids;
    for (std::size_t id = 0; id < table.size(); ++id)
        if (table[id].DomainType == ParameterFamily::EffectsModulation)
            ids.push_back(int(id));
    return ids;
}

void heading(QPainter& p, int left, int top, const QString& text, bool bold)
{
    p.setPen(HeadingColour);
    p.setFont(DrawingHelpers::PixelFont(11, bold));
    p.drawText(left, top, text);
}

// The settings panel: LFO 1 and 2, ASR 1 and 2 and the four FUNCTIONs, each
// under its name.
class FXMODSettings : public ParameterPanel {
public:
    explicit FXMODSettings(QWidget* parent) : ParameterPanel(QVSFXF, parent)
    {
        setObjectName(QStringLiteral("FXMODSettings"));
        setGeometry(SettingsLeft, 0, SettingsWidth, PaneHeight);
        SetList(idsOf(QVSFXF));
    }

protected:
    int eventChannel() const override { return 0; }
    int eventLayer() const override { return 0; }
    void paintBackground(QPainter& p) override
    {
        heading(p, 4, 40, QStringLiteral("LFO 1"), true);
        heading(p, 4, 92, QStringLiteral("LFO 2"), true);
        heading(p, 4, 162, QStringLiteral("ASR 1"), true);
        heading(p, 4, 214, QStringLiteral("ASR 2"), true);
        // The first heading is at 284 and each later one 52 lower, which puts the fourth at 440.
        for (int f = 0; f < FunctionCount; ++f)
            heading(p, 4, 284 + 52 * f, QStringLiteral("FUNCTION %1").arg(f + 1), true);
    }
};

} // namespace

FXMODCon::FXMODCon(QWidget* parent) : ParameterPanel(QVSFXM, parent)
{
    setObjectName(QStringLiteral("FXMOD"));
    setGeometry(8, 8, SettingsLeft + SettingsWidth, PaneHeight);
    SetList(idsOf(QVSFXM));
    Settings = new FXMODSettings(this);
}

void FXMODCon::Refresh()
{
    update();
    Settings->update();
}

void FXMODCon::paintBackground(QPainter& p)
{
    heading(p, 38, 22, QStringLiteral("Box"), true);
    heading(p, 192, 22, QStringLiteral("Parameter"), true);
    heading(p, 346, 22, QStringLiteral("Adjust"), true);
    heading(p, 430, 22, QStringLiteral("Source"), true);
    heading(p, 544, 22, QStringLiteral("Depth"), true);
    // Row numbers follow a 17 pixel pitch: row index 0 is labelled 1 at 43, index 29 is labelled
    // 30 at 536.
    for (int row = 0; row < ModRows; ++row)
        heading(p, 4, 43 + 17 * row, QString::number(row + 1), false);
    p.setPen(HeadingColour.darker(160));
    p.drawLine(RowsWidth + 6, 8, RowsWidth + 6, PaneHeight - 8);
}

FXMODWin::FXMODWin()
    : ViewWindow<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("FXMODWin"));
    setWindowTitle(QStringLiteral("FX Mods"));
    // Closing destroys the window, so a pointer to it or to its pane must not be kept past a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The 16 is the pane's offset of 8, repeated on the right and at the bottom.
    setFixedSize(SettingsLeft + SettingsWidth + 16, PaneHeight + 16);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Global_Module::GetColor_EDIT());
    setPalette(palette);
    FXMOD = new FXMODCon(this);
    bindOpenFlag(Declaration_Module::FXMODWin_Win);
    // The leading :: is needed: inside this class plain FXMOD is the pane member, which hides the
    // namespace.
    bindView(::FXMOD::Pane, {.Refresh = [this] { FXMOD->Refresh(); }});
}

void FXMODWin::showMe()
{
    FXMODWin& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
    // With the window open, the chain's arrival brings the rows up to date
    // and asks for its modulation info.
    ::FXMOD::UpdateMeFM();
    DumpReq_Module::ASK_FX_CHAIN(0, Declaration_Module::CUR_CHANNEL, ObjectModule::Cur_Chain);
}
