// Every control reachable at every size: each window, made as small as it
// lets itself be made, still shows every control it has whole (the organ
// editor on one of its pages, the zone strip's summaries by its own scroll
// bar), says in its title what it is and carries the menu bar that is its
// own. Where RT9_CONTROL_GALLERY names a folder, each window is written there
// at that size as the user sees it.
#include "program/ProgramTables.h"
#include "support/ShellFixture.h"

#include "controls/ui/DrawingHelpers.h"
#include "controls/ui/LscrollClass.h"
#include "controls/ui/MoonPanelClass.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "device/ui/M_REC_SM.h"
#include "library/ui/Prg_LIB.h"
#include "main/Program_Banks_Module.h"
#include "main/Win_Manage_Module.h"
#include "main/ui/BankCont.h"
#include "main/ui/KMAIN.h"
#include "multi/ui/ZoneArrayContView.h"
#include "organ/OrganPageRouting.h"
#include "organ/ui/DW6Win.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <algorithm>

namespace {

// The controls of the window shown now that are not whole in it: cut by the
// window's edge or by a panel they lie on. The controls inside a pane that
// scrolls its own (the zone strip) are the pane's business.
QStringList notWhole(QWidget& window, const QList<const QWidget*>& scrolling = {})
{
    QStringList cut;
    const QRect shown = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow() || qobject_cast<QMenuBar*>(control))
            continue;
        if (std::any_of(scrolling.begin(), scrolling.end(),
                        [control](const QWidget* pane) { return pane->isAncestorOf(control); }))
            continue;
        const QRect at(control->mapTo(&window, QPoint(0, 0)), control->size());
        bool whole = shown.contains(at);
        for (QWidget* panel = control->parentWidget(); whole && panel && panel != &window; panel = panel->parentWidget())
            whole = QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size()).contains(at);
        if (!whole)
            cut << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                       .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
    }
    return cut;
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
    for (const QvsGridControl* grid : {main.BankCnt->PRGGrid, main.BankCnt->SpGrid})
        EXPECT_TRUE(columnsFit(*grid)) << grid->objectName().toStdString();
    EXPECT_LE(widestCategory(*main.BankCnt->PRGGrid), main.BankCnt->PRGGrid->ColWidth[2]);
    gallery(main, QStringLiteral("KMAIN_program"));

    main.BankCnt->ButMLT_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.BankCnt->ZoneArr->isVisible());
    EXPECT_EQ(listed(notWhole(main, zoneStrip)), "") << "multi view";
    EXPECT_FALSE(main.BankCnt->ModelPictureFits()) << "the zone strip lies where the picture would";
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

} // namespace
