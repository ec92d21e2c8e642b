// Every control reachable at every size: each window, made as small as it
// lets itself be made, still shows every control it has whole (the organ
// editor on one of its pages, the zone strip's summaries by its own scroll
// bar), says in its title what it is and carries the menu bar that is its
// own. Where RT9_CONTROL_GALLERY names a folder, each window is written there
// at that size as the user sees it.
#include "program/ProgramTables.h"
#include "support/KeyboardPorts.h"
#include "support/ShellFixture.h"
#include "support/TopLevelWindows.h"

#include "algorithm/ui/AlgBankWindow.h"
#include "algorithm/ui/AlgWin.h"
#include "algorithm/ui/WriteAlg.h"
#include "app/ui/AboutWin.h"
#include "app/ui/NoteCatch.h"
#include "app/ui/PrefWin.h"
#include "app/ui/SetupSel.h"
#include "app/ui/SongSelect.h"
#include "app/ui/VeloCatch.h"
#include "arpeggiator/ArpCopy.h"
#include "arpeggiator/PatternChoosers.h"
#include "arpeggiator/ui/ArpEdit.h"
#include "controls/QvSVirPRGCont.h"
#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC.h"
#include "device/ui/M_REC_SM.h"
#include "device/ui/M_TRN.h"
#include "effects/FXWindows.h"
#include "effects/WriteFX.h"
#include "effects/ui/FXMODWin.h"
#include "effects/ui/FXMore.h"
#include "effects/ui/GetFXAlgWindow.h"
#include "effects/ui/WinCopyFXBox.h"
#include "files/ui/NQ4_Loader.h"
#include "library/WriteDialogs.h"
#include "library/WritePRG.h"
#include "library/WriteSTP.h"
#include "library/ui/ArpSelect.h"
#include "library/ui/Prg_LIB.h"
#include "library/ui/ProgramLoader.h"
#include "library/ui/SetupLoader.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/BankCont_Pictures.h"
#include "main/ui/KMAIN.h"
#include "main/ui/ProgSelect.h"
#include "master/ui/MasterEQCOMP.h"
#include "master/ui/MasterRT9.h"
#include "master/ui/Master_AFX.h"
#include "midi/ui/MIDI_IO.h"
#include "mixer/ui/MixerP.h"
#include "model/ObjProgramClass.h"
#include "multi/ui/MultiFX.h"
#include "multi/ui/SetupEQCOMP.h"
#include "multi/ui/SetupWin.h"
#include "multi/ui/WinCopyZone.h"
#include "multi/ui/ZoneArrayContView.h"
#include "organ/OrganPageRouting.h"
#include "organ/ui/DW6Win.h"
#include "organ/ui/GEN_DW6.h"
#include "performance/ui/CC_Knobs.h"
#include "performance/ui/CC_Sliders.h"
#include "performance/ui/VPiano.h"
#include "program/ColStrClass.h"
#include "program/LayMixBinding.h"
#include "program/PatIntEdit.h"
#include "program/ProgramChoosers.h"
#include "program/layer_panels/ui/LayerPanels.h"
#include "program/ui/KeyZones.h"
#include "program/ui/LAYR.h"
#include "program/ui/LFAVORG.h"
#include "program/ui/LRARR.h"
#include "program/ui/LRMAKE.h"
#include "program/ui/LayMix.h"
#include "program/ui/PrgCOMM.h"
#include "program/ui/SlidWin.h"
#include "program/ui/WhatPlay.h"
#include "program/ui/WinCopyLayer.h"
#include "speech_front_end/ui/QIVS.h"
#include "template_kit/ui/TKit.h"
#include "tools/ui/BufferListWindows.h"
#include "tools/ui/DebARP.h"
#include "tools/ui/DebMst.h"
#include "tools/ui/DebNRPN.h"
#include "tools/ui/DebNewVP.h"
#include "tools/ui/DebVPT.h"
#include "tools/ui/DebugIO.h"
#include "tools/ui/Debug_SR.h"
#include "tools/ui/NRPNORAMA.h"
#include "tools/ui/TestWPX.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

bool isWindowScroller(const QWidget& widget) { return widget.objectName() == QLatin1String("WindowScroller"); }

// Whether the window's scroll bars reach all of its content: a side of the
// content beyond what the window shows has its bar.
bool scrollsToAll(const QScrollArea& area)
{
    const QWidget* page = area.widget();
    return (page->width() <= area.viewport()->width() || area.horizontalScrollBar()->isVisible())
        && (page->height() <= area.viewport()->height() || area.verticalScrollBar()->isVisible());
}

// Whether the user can reach a control of the window as it stands: whole in
// the window and in every panel it lies on, or, in a window whose content
// scrolls, whole in the content, which the window's scroll bars reach.
bool reachable(const QWidget& window, const QWidget& control)
{
    const QRect at(control.mapTo(&window, QPoint(0, 0)), control.size());
    bool scrolled = false;
    for (const QWidget* panel = control.parentWidget(); panel && panel != &window; panel = panel->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(panel); area && isWindowScroller(*area)) {
            if (!scrollsToAll(*area))
                return false;
            scrolled = true;
            continue;
        }
        // The content shows as far as it scrolls, not as far as its viewport.
        if (panel->parentWidget() && isWindowScroller(*panel->parentWidget()))
            continue;
        if (!QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size()).contains(at))
            return false;
    }
    return scrolled || window.rect().contains(at);
}

// The controls of the window shown now, as far as the window decides what
// the user sees of them: its menu bar, its own scroll bars and what lies
// inside a pane that scrolls its own (a list, the zone strip, a page with a
// scroll bar of its own) are left out.
QList<QWidget*> controlsOf(QWidget& window, const QList<const QWidget*>& scrolling = {})
{
    QList<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || qobject_cast<QMenuBar*>(control))
            continue;
        const auto inPane = [control](const QWidget* pane) { return pane->isAncestorOf(control); };
        if (std::any_of(scrolling.begin(), scrolling.end(), inPane))
            continue;
        // Inside a pane that scrolls (a list, a table), or a scroll bar of
        // the window's own.
        bool own = false;
        for (const QWidget* up = control; up != &window && !own; up = up->parentWidget()) {
            const auto* area = qobject_cast<const QAbstractScrollArea*>(up->parentWidget());
            own = area && !(isWindowScroller(*area) && up == area->viewport());
        }
        if (!own)
            controls << control;
    }
    return controls;
}

QString described(const QWidget& window, const QWidget& control)
{
    const QPoint at = control.mapTo(&window, QPoint(0, 0));
    return QStringLiteral("%1 %2 at %3,%4 %5x%6")
        .arg(QLatin1String(control.metaObject()->className()), control.objectName())
        .arg(at.x())
        .arg(at.y())
        .arg(control.width())
        .arg(control.height());
}

// The controls of the window shown now that the user cannot reach.
QStringList notWhole(QWidget& window, const QList<const QWidget*>& scrolling = {})
{
    QStringList cut;
    for (const QWidget* control : controlsOf(window, scrolling)) {
        if (!reachable(window, *control))
            cut << described(window, *control);
    }
    return cut;
}

// The window made as small as it lets itself be made: what it showed whole
// at the size it had, and the user can no longer reach.
QStringList lostAtSmallest(QWidget& window, const QList<const QWidget*>& scrolling = {})
{
    QList<const QWidget*> whole;
    for (const QWidget* control : controlsOf(window, scrolling)) {
        if (reachable(window, *control))
            whole << control;
    }
    window.resize(window.minimumSize());
    QCoreApplication::processEvents();
    QStringList lost;
    if (window.size() != window.minimumSize())
        lost << QStringLiteral("the window is %1x%2").arg(window.width()).arg(window.height());
    for (const QWidget* control : whole) {
        if (!reachable(window, *control))
            lost << described(window, *control);
    }
    return lost;
}

// Whether a grid's columns all end inside its row area, which leaves the
// scroll strip its 24 pixels; the columns start 4 pixels in.
bool columnsFit(const QvsGridControl& grid)
{
    int right = 4;
    for (int column = 0; column < grid.Cols; ++column)
        right += grid.ColWidth[std::size_t(column)];
    return right <= grid.width() - 24;
}

// The widest category name with the 3 pixels a cell's text starts in, in a
// grid's bold face (the selected row's).
int widestCategory(const QvsGridControl& grid)
{
    const QFontMetrics cell(DrawingHelpers::PixelFont(grid.TextSize, true));
    int widest = 0;
    for (const QString& category : Program_Banks_Module::CategoryPrg_M)
        widest = std::max(widest, 3 + cell.horizontalAdvance(category));
    return widest;
}

// What the main window's browser paints where its model picture goes, at
// its bottom right corner (400 x 190, drawn at its own size): of the
// picture's opaque pixels, how many show the picture and how many the plain
// background under it.
struct PicturePainted {
    int picture = 0;
    int background = 0;
    int opaque = 0;
};
PicturePainted modelPicturePainted(BankCont& browser)
{
    QImage painted(browser.size(), QImage::Format_ARGB32);
    painted.fill(Qt::magenta);
    QPainter g(&painted);
    browser.PaintMe(g);
    g.end();
    const QImage picture = BankContPictures::RT9_Piano_and_Logo().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint at(browser.width() - 400, browser.height() - 190);
    PicturePainted seen;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor own = picture.pixelColor(x, y);
            if (own.alpha() < 255)
                continue;
            ++seen.opaque;
            const QColor shown = painted.pixelColor(at + QPoint(x, y));
            seen.picture += shown == own;
            seen.background += shown == QColor(3, 4, 5);
        }
    }
    return seen;
}

std::string listed(const QStringList& controls) { return controls.join(QLatin1Char('\n')).toStdString(); }

// The window at the smallest size it allows.
void smallest(QWidget& window)
{
    window.show();
    window.resize(window.minimumSize());
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), window.minimumSize());
}

void gallery(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("RT9_CONTROL_GALLERY");
    if (!folder.isEmpty())
        EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/smallest_") + name + QStringLiteral(".png")));
}

class EveryControlReachable : public ShellFixture {
protected:
    void SetUp() override { startUp(); }

    FreshProgramTables tables;
};

TEST_F(EveryControlReachable, TheMainWindowShowsEveryControlOfBothViewsAndNoPictureOverThem)
{
    KMAIN::showMe();
    KMAIN& main = *KMAIN::existing();
    ASSERT_NO_FATAL_FAILURE(smallest(main));
    EXPECT_EQ(main.windowTitle(), "RT9 Editor");
    EXPECT_NE(main.menuBar(), nullptr);
    const QList<const QWidget*> zoneStrip{main.BankCnt->ZoneArr};
    EXPECT_EQ(listed(notWhole(main, zoneStrip)), "") << "program view";
    EXPECT_TRUE(main.BankCnt->ModelPictureFits()) << "the picture lies beside the category panel";
    const PicturePainted programView = modelPicturePainted(*main.BankCnt);
    ASSERT_GT(programView.opaque, 10000);
    EXPECT_EQ(programView.picture, programView.opaque) << "the picture is painted whole";
    for (const QvsGridControl* grid : {main.BankCnt->PRGGrid, main.BankCnt->SpGrid})
        EXPECT_TRUE(columnsFit(*grid)) << grid->objectName().toStdString();
    EXPECT_LE(widestCategory(*main.BankCnt->PRGGrid), main.BankCnt->PRGGrid->ColWidth[2]);
    gallery(main, QStringLiteral("KMAIN_program"));

    main.BankCnt->ButMLT_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.BankCnt->ZoneArr->isVisible());
    EXPECT_EQ(listed(notWhole(main, zoneStrip)), "") << "multi view";
    EXPECT_FALSE(main.BankCnt->ModelPictureFits()) << "the zone strip lies where the picture would";
    const PicturePainted multiView = modelPicturePainted(*main.BankCnt);
    EXPECT_EQ(multiView.background, multiView.opaque) << "nothing of the picture is painted";
    gallery(main, QStringLiteral("KMAIN_multi"));
}

TEST_F(EveryControlReachable, TheOrganEditorShowsEachControlWholeOnAPageAndItsHeaderOnEvery)
{
    DW6Win::showMe();
    DW6Win& organ = *DW6Win::existing();
    ASSERT_NO_FATAL_FAILURE(smallest(organ));
    EXPECT_EQ(organ.windowTitle(), "DW6 Edit");
    EXPECT_EQ(organ.minimumWidth(), organ.maximumWidth()) << "narrower would hide the page scroll bar";
    ASSERT_NE(organ.findChild<QMenuBar*>(), nullptr);

    // What one page or another shows whole.
    QStringList neverWhole;
    for (int page = 0; page < OrganPageRouting::Pages; ++page) {
        organ.ArrControls(page);
        QCoreApplication::processEvents();
        const QStringList cut = notWhole(organ);
        for (const QWidget* always : {static_cast<QWidget*>(organ.MoonC1), static_cast<QWidget*>(organ.ScrollMe)})
            EXPECT_TRUE(organ.rect().contains(QRect(always->mapTo(&organ, QPoint(0, 0)), always->size())))
                << always->objectName().toStdString() << " on page " << page;
        neverWhole = page == 0 ? cut : QStringList(QSet<QString>(neverWhole.begin(), neverWhole.end())
                                                       .intersect(QSet<QString>(cut.begin(), cut.end()))
                                                       .values());
        if (page == 3)
            gallery(organ, QStringLiteral("DW6Win_percussion"));
    }
    EXPECT_EQ(listed(neverWhole), "");
}

TEST_F(EveryControlReachable, TheLibrarianShowsEveryControlAndEveryCategoryWhole)
{
    Prg_LIB::instance().Show_Me();
    Prg_LIB& librarian = Prg_LIB::instance();
    ASSERT_NO_FATAL_FAILURE(smallest(librarian));
    EXPECT_EQ(librarian.windowTitle(), "RT9 Programs Manager");
    EXPECT_EQ(listed(notWhole(librarian)), "");
    gallery(librarian, QStringLiteral("Prg_LIB"));

    // The category names, in the column and in the bank grid's column.
    for (const QLabel* name : librarian.CatN) {
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->contentsRect().width())
            << name->text().toStdString();
    }
    EXPECT_LE(widestCategory(*librarian.PRGGrid), librarian.PRGGrid->ColWidth[2]);
    const QFontMetrics cell(DrawingHelpers::PixelFont(librarian.PRGGrid->TextSize, true));
    EXPECT_LE(3 + cell.horizontalAdvance(QStringLiteral("2560")), librarian.PRGGrid->ColWidth[0]);
    EXPECT_LE(3 + cell.horizontalAdvance(QStringLiteral("  SEND")), librarian.LIBGrid->ColWidth[2]);
    for (const QvsGridControl* grid : {librarian.PRGGrid, librarian.LIBGrid})
        EXPECT_TRUE(columnsFit(*grid)) << grid->objectName().toStdString();
}

TEST_F(EveryControlReachable, TheReceiveThenActWindowHasATitleOfItsOwnAndNoMenuBar)
{
    const struct {
        const char* function;
        int kind;
        const char* title;
    } cases[] = {
        {"AddLib", RecKind::WholeProgram, "Receiving Program..."},
        {"saveas", RecKind::EditedChain, "Receiving FX Chain..."},
    };
    // The window reads from the keyboard through its ports.
    keyboard_ports::Open(midi);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        M_REC_SM::instance().ShowMe(QLatin1String(c.function), c.kind, 0);
        M_REC_SM& window = *M_REC_SM::existing();
        QCoreApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), c.title);
        EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint) << "a title bar shows the title";
        EXPECT_EQ(window.findChild<QMenuBar*>(), nullptr);
        EXPECT_EQ(listed(notWhole(window)), "");
        gallery(window, QStringLiteral("M_REC_SM_") + QLatin1String(c.function));
        window.CloseMe();
        QTest::qWaitFor([] { return M_REC_SM::existing() == nullptr; }, 5000);
    }
}

// The layer editor at its smallest: the content scrolls to the bar and to
// the page's scroll bar, and every panel of the page is whole at one of the
// page's positions.
TEST_F(EveryControlReachable, TheLayerEditorScrollsToItsBarAndShowsEachPanelWholeAtOnePagePosition)
{
    LAYR::showMe();
    LAYR& layer = LAYR::instance();
    QCoreApplication::processEvents();
    EXPECT_NE(layer.findChild<QMenuBar*>(), nullptr);
    const QWidget* bar = layer.LRC_BAR;
    QList<const QWidget*> page;
    for (const QWidget* panel : bar->parentWidget()->findChildren<LayerPanelCanvas*>(Qt::FindDirectChildrenOnly)) {
        if (panel != bar)
            page << panel;
    }
    ASSERT_EQ(page.size(), 15);
    EXPECT_EQ(listed(lostAtSmallest(layer, page)), "") << "the bar and the page's scroll bar";
    EXPECT_TRUE(reachable(layer, *layer.ScrollMe));
    EXPECT_EQ(layer.windowTitle(), "Layer 1");
    gallery(layer, QStringLiteral("LAYR"));
    if (auto* area = layer.findChild<QScrollArea*>(QStringLiteral("WindowScroller"))) {
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        gallery(layer, QStringLiteral("LAYR_scrolled"));
    }

    QStringList neverWhole;
    for (const QWidget* panel : page)
        neverWhole << panel->objectName();
    for (int row = 0; row < LAYR::Rows; ++row) {
        layer.ScrollMe->SetPosition(row);
        QCoreApplication::processEvents();
        for (const QWidget* panel : page) {
            QList<const QWidget*> others = page;
            others.removeOne(panel);
            const QList<QWidget*> inPanel = panel->findChildren<QWidget*>();
            const bool whole = reachable(layer, *panel)
                && std::all_of(inPanel.begin(), inPanel.end(), [&](const QWidget* control) {
                       return !control->isVisibleTo(&layer) || reachable(layer, *control);
                   });
            if (whole)
                neverWhole.removeOne(panel->objectName());
        }
    }
    EXPECT_EQ(listed(neverWhole), "");
}

// Every window made as small as it lets itself be made keeps within reach
// every control it shows whole at its own size: it scrolls where it is made
// smaller than its content, or keeps its content's size. What a window lays
// outside itself by design (a pane shown by "More", a control parked out of
// sight) is not shown at its own size either.
TEST_F(EveryControlReachable, EveryWindowKeepsWithinReachAtItsSmallestWhatItShowsAtItsOwnSize)
{
    using Open = std::function<void()>;
    static QvSVirPRGCont arpPreset;
    const struct {
        const char* window;
        Open open;
    } rows[] = {
        {"SetupWin", &SetupWin::showMe},
        {"SetupEQCOMP", &SetupEQCOMP::showMe},
        {"SetupSel", [] { SetupSel::instance().ShowMe(QStringLiteral("M")); }},
        {"AlgBank", [] { AlgBank::ShowMe(0); }},
        {"PatIntEdit", [] { PatIntEdit::ShowMe(14, 701); }},
        {"PatVelEdit", [] { PatVelEdit::ShowMe(10); }},
        {"PatShiftEdit", [] { PatShiftEdit::ShowMe(9); }},
        {"ArpSelect", [] { ArpSelect::ShowArpSelect(33, arpPreset); }},
        {"ArpLib", [] { ArpLib::ShowMe(); }},
        {"FXWin", [] { FXWindows::ShowFXEdit(FXSelect::ProgramInsert, 0); }},
        {"FXMore", [] { FXMore::showMe(0); }},
        {"FXMODWin", &FXMODWin::showMe},
        {"FXSelect", [] { FXSelect::ShowMe(FXSelect::ProgramAux1, 0, 0, 0); }},
        {"FXSelectPstID", [] { FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowPresetChooser, 35, 0); }},
        {"WinCopyFXBox", [] { WinCopyFXBox::instance().ShowMe(WinCopyFXBox::Paste, 35, 0, 0); }},
        {"AlgWin", &AlgWin::ShowShared},
        {"WinCopyZone", [] { WinCopyZone::instance().ShowMe(0); }},
        {"PrgCOMM", &PrgCOMM::showMe},
        {"KeyZones", [] { KeyZones::showMe(QStringLiteral("L")); }},
        {"LayMix", [] { LayMix::showMe(0); }},
        {"LFAVORG", [] { LFAVORG::showMe(QStringLiteral("LF"), ColStrClass()); }},
        {"WhatPlay", &WhatPlay::showMe},
        {"LRMAKE", [] { LRMAKE::instance().ShowSelf(0); }},
        {"LRARR", [] { LRARR::instance().ShowMe(0, LayMixBinding::Level); }},
        {"ProgProp",
         [] {
             ObjProgramClass library;
             library.DATA = QByteArray(300, '\0');
             library.DisplayProgramProperty(0);
         }},
        {"WinCopyLayer", [] { WinCopyLayer::instance().ShowMe(QStringLiteral("P"), 0, 0); }},
        {"KeyMSel", [] { KeyMSel::ShowMe(0, false, 0, 0, 0, 0); }},
        {"ArpEdit", [] { ArpEdit::showMe(); }},
        {"MultiFX", [] { MultiFX::showMe(); }},
        {"SlidWin", &SlidWin::showMe},
        {"MixerP", &MixerP::showMe},
        {"GEN_DW6", &GEN_DW6::ShowMe},
        {"SetupLoader", [] { SetupLoader::ShowMeX(1); }},
        {"NQ4_Loader", [] { NQ4_Loader::instance().show(); }},
        {"ProgramLoader", [] { ProgramLoader::ShowMeX(0, 1); }},
        {"NoteCatch", [] { NoteCatch::instance().ShowMe(QStringLiteral("LZone"), 0, 0, 36, 96); }},
        {"VeloCatch", [] { VeloCatch::instance().ShowMe(QStringLiteral("LVel"), 0, 0, 1, 127); }},
        {"SongSelect", [] { SongSelect::instance().ShowMe(QStringLiteral("PRGR"), 0, 0, 0, 0); }},
        {"ProgSelect", [] { ProgSelect::ShowMe(QStringLiteral("CMix"), 3, 0); }},
        {"MasterRT9", &MasterRT9::showMe},
        {"Master_AFX", &Master_AFX::ShowMe},
        {"MasterEQCOMP", &MasterEQCOMP::ShowMe},
        {"WritePRG", [] { WritePRG::ShowMe(1030, WritePRG::EditedKind, "Warm Pad", 1, 0); }},
        {"WriteSTP", [] { WriteSTP::ShowMe(0, WriteSTP::StoreKind, "Warm Split", 0); }},
        {"WriteFX",
         [] { FXWindows::Openers.run(&FXWindows::OpenerHooks::ShowWriteFX, 1, WriteFX::StoreKind, 0, QString()); }},
        {"GetFXAlg", &GetFXAlgWindow::ShowShared},
        {"WriteAlg", [] { WriteAlg::ShowMe(1, 0); }},
        {"Debug_SR", &Debug_SR::ShowShared},
        {"DebDW6", &DebDW6::ShowShared},
        {"DebPcomm", &DebPcomm::ShowShared},
        {"DebFX", &DebFX::ShowShared},
        {"DebEXTRA", &DebEXTRA::ShowShared},
        {"DebARP", &DebARP::ShowShared},
        {"DebMst", &DebMst::ShowShared},
        {"DebNRPN", &DebNRPN::ShowShared},
        {"DebNewVP", &DebNewVP::ShowShared},
        {"DebugIO", &DebugIO::ShowShared},
        {"DebVPT", &DebVPT::ShowShared},
        {"TestWPX", &TestWPX::ShowShared},
        {"NRPNORAMA", &NRPNORAMA::ShowShared},
        {"TKit", &TKit::showMe},
        {"CC_Knobs", &CC_Knobs::showMe},
        {"CC_Sliders", [] { CC_Sliders::showMe(); }},
        {"VPiano", [] { VPiano::showMe(); }},
        {"QIVS", [] { QIVS::showMe(); }},
        {"MIDI_IO", [] { MIDI_IO::instance().show(); }},
        {"AboutWin", &AboutWin::ShowShared},
        {"PrefWin", &PrefWin::ShowShared},
        {"M_REC", [] { M_REC::ShowMe(1); }},
        {"M_TRN", [] { M_TRN::ShowMe(405, 0); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        bool looked = false;
        const auto look = [&](QWidget& window) {
            looked = true;
            window.show();
            QCoreApplication::processEvents();
            EXPECT_EQ(listed(lostAtSmallest(window)), "") << window.objectName().toStdString();
            gallery(window, QLatin1String(row.window));
        };
        // A window that runs modally through the dialog seam is looked at
        // while its run lasts; any other is the one window it showed.
        dialogs.onModal = [&](QObject* shown) {
            if (auto* window = qobject_cast<QWidget*>(shown)) {
                look(*window);
                if (auto* dialog = qobject_cast<QDialog*>(window))
                    dialog->reject();
                else
                    window->close();
            }
        };
        QSet<const QWidget*> before;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                before << window;
        }
        row.open();
        dialogs.onModal = nullptr;
        QCoreApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!looked && window->isVisible() && !before.contains(window) && window->objectName() != "M_REC_SM")
                look(*window);
        }
        EXPECT_TRUE(looked);
        TopLevelWindows::CloseEach(
            [](const QWidget& window) { return &window != KMAIN::existing() && window.isVisible(); });
        TopLevelWindows::DropClosed();
    }
}

} // namespace
