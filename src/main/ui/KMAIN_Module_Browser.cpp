#include "main/ui/KMAIN_Module_Browser.h"

#include "app/Declaration_Module.h"
#include "app/ui/RenWin.h"
#include "controls/ui/LCDClass.h"
#include "device/DumpReq_Module.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/CommandModule.h"
#include "library/ui/Prg_LIB.h"
#include "main/KMAIN_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/BankCont_Pictures.h"
#include "main/ui/ChannelCon.h"
#include "main/ui/KMAIN.h"
#include "main/ui/KMAIN_Module_MltViews.h"
#include "main/ui/Menu_Module.h"
#include "main/ui/QIVSearchCombo.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "mixer/ui/MixerP.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>

namespace KMAIN_Module {

namespace {

// The screen point just below a button at (left, top) of the given height in
// the browser: where its pop-up menus open. The browser fills the main
// window's client area from its top-left corner, under the menu bar where
// the window has one.
QPoint belowButton(const BankCont& browser, int left, int top, int height)
{
    return browser.mapToGlobal(QPoint(left, top + height));
}

const QColor RenameBack(0x84, 0x8A, 0xDD);
constexpr int RenameTextSize = 13;
constexpr int RenameHeight = 25;

void openRename(const LCDClass& display, const QString& kind, int number, const QString& name)
{
    const QPoint place = display.mapToGlobal(QPoint(0, 0));
    RenWin::instance().ShowMe(kind, number, name, RenameTextSize, RenameBack, Qt::white, place.x(), place.y(),
                              display.width(), RenameHeight);
}

} // namespace

void Tarvo_SelectMode(int mode, bool selectMulti)
{
    using namespace Declaration_Module;
    switch (mode) {
    case 0:
        Win_Manage_Module::Change_Mode(Win_Manage_Module::MultiMode);
        if (BankCont* b = KMAIN::Browser())
            b->Arrange_Me(1);
        if (CUR_MULTI < 1)
            CUR_MULTI = 1;
        if (selectMulti)
            CommandModule::Select_Setup(CUR_MULTI);
        break;
    case 1:
        Win_Manage_Module::Change_Mode(Win_Manage_Module::ProgramMode);
        if (BankCont* b = KMAIN::Browser())
            b->Arrange_Me(0);
        break;
    case 2:
        // Song mode keeps the browser as it is.
        Win_Manage_Module::Change_Mode(Win_Manage_Module::SongMode);
        break;
    case 3:
    case 4:
        MasterRT9::showMe();
        break;
    case 5:
        Master_AFX::ShowMe();
        break;
    case 6:
        MasterEQCOMP::ShowMe();
        break;
    default:
        break;
    }
}

void Prog_Functions(int code, int left, int top, int height)
{
    BankCont* b = KMAIN::Browser();
    if (!b)
        return;
    if (b->SearchBox_prg->isVisible())
        b->SearchBox_prg->hide();
    const QPoint at = belowButton(*b, left, top, height);
    switch (code) {
    case 0: BarButPClick_prg(5, at.x(), at.y()); break;
    case 1: BarButPClick_prg(3, at.x(), at.y()); break;
    case 2: BarButPClick_prg(1, at.x(), at.y()); break;
    case 3: BarButPClick_prg(2, at.x(), at.y()); break;
    // Writing goes through the channel selector's own write action, which
    // knows the program edited on the current channel.
    case 4: b->SETCHANNEL->BarButClick(3); break;
    case 5: BarButPClick_prg(4, at.x(), at.y()); break;
    default: break;
    }
}

void Multi_Functions(int code, int left, int top, int height)
{
    BankCont* b = KMAIN::Browser();
    if (!b)
        return;
    if (b->SearchBox_mlt->isVisible())
        Show_Search_Box_mlt(false);
    const QPoint at = belowButton(*b, left, top, height);
    switch (code) {
    case 1: CommandModule::Edit_Setup(true); break;
    case 2: Menu_Module::PopUpSetupFile(at.x(), at.y()); break;
    case 3: Menu_Module::PopUpSetupMIDI(at.x(), at.y()); break;
    case 4:
        Win_Manage_Module::Editor_ROM_Functions(TransferType::Multi, Win_Manage_Module::ActionWrite,
                                                Declaration_Module::CUR_SetNo);
        break;
    default: break;
    }
}

void BarButPClick_prg(int action, int x, int y)
{
    using namespace Declaration_Module;
    const int channel = std::clamp(CUR_CHANNEL, 0, 15);
    const int bank = DumpReq_Module::GET_BANK_N(CUR_Prg[std::size_t(channel)]);
    switch (action) {
    case 1: Menu_Module::PopUpPrgFile(bank, x, y); break;
    case 2: Menu_Module::PopUpPrgMIDI(bank, x, y); break;
    case 3: CommandModule::Edit_Program(CUR_CHANNEL, true); break;
    case 4: Win_Manage_Module::Program_Info(); break;
    case 5:
        if (BankCont* b = KMAIN::Browser())
            b->SETCHANNEL->ShowMe();
        break;
    default: break;
    }
}

void ShowMixer() { MixerP::showMe(); }

void ShowLibrarian() { Prg_LIB::instance().Show_Me(); }

QString NameOnDisplay(const QString& line)
{
    // Number, three blanks, name. The name starts after the blanks whatever
    // the number's length, so a ROM program's short number gives its name too.
    static const QRegularExpression numbered(QStringLiteral("^\\s*\\d+ {3}"));
    const QRegularExpressionMatch match = numbered.match(line);
    return match.hasMatch() ? line.mid(match.capturedLength()) : line;
}

void RenameProgramHere_prg()
{
    using namespace Declaration_Module;
    BankCont* b = KMAIN::Browser();
    if (!b)
        return;
    QString name = NameOnDisplay(b->LCD_prg->Caption[0]);
    // An organ-mode program's display line carries the mode's mark, and one
    // the channel plays with edits or as a copy of its own the mark of that:
    // neither is part of the name.
    if (name.endsWith(QLatin1String("-DW6-")))
        name.chop(5);
    if (name.endsWith(NQ4_Program_Setup_Module::OwnCopyMark))
        name.chop(NQ4_Program_Setup_Module::OwnCopyMark.size());
    name = name.trimmed();
    openRename(*b->LCD_prg, QStringLiteral("ProgComRom"), CUR_Prg[std::size_t(std::clamp(CUR_CHANNEL, 0, 15))], name);
}

void RenameSetupHere_mlt()
{
    BankCont* b = KMAIN::Browser();
    if (!b)
        return;
    const QString name = NameOnDisplay(b->LCD_mlt->Caption[0]);
    openRename(*b->LCD_mlt, QStringLiteral("SetupRom"), Declaration_Module::CUR_SetNo, name);
}

void RT9_Frame_It(QPainter& g, int width, int height, const QString& title)
{
    using namespace BankContPictures;
    const int h = height - 14;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    const QColor grey(168, 168, 168);
    g.setPen(grey);
    g.drawLine(0, 26, 0, h);
    g.drawLine(width - 1, 25, width - 1, h);
    g.drawLine(14, height - 1, width - 14, height - 1);
    g.fillRect(12, 0, width - 24, 14, grey);

    g.drawPixmap(0, 0, rt9frame_LT());
    g.drawPixmap(width - 12, 0, rt9frame_RT());
    g.drawPixmap(0, h, rt9frame_LB());
    g.drawPixmap(width - 14, h, rt9frame_RB());

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(Qt::black);
    const int x = (width - QFontMetrics(font).horizontalAdvance(title)) / 2;
    g.drawText(x, 11, title);
    g.restore();
}

} // namespace KMAIN_Module
