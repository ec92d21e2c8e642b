// The multi list's context menu in a started editor against the keyboard
// emulator. A right click selects the multi clicked, then opens its menu; a
// keyboard that holds no multi under an empty user number refuses that
// select while the menu is up. The refusal is told once the menu has gone,
// never while it is up (a message box opening over a pop-up menu closes it
// unchosen), so the empty number's Paste/Write stores the copied multi
// there.
#include "e2e/ui/EmulatedKeyboard.h"

#include "emulator/MultiImage.h"
#include "emulator/ui/ModalRuns.h"

#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "controls/ui/Button_Class.h"
#include "controls/ui/QvsGridControl.h"
#include "device/ProtocolNumbers.h"
#include "library/Copy_Module.h"
#include "main/ui/BankCont.h"
#include "model/NQ4Class.h"
#include "model/ObjMultiClass.h"
#include "support/GridRows.h"

#include <QTest>

#include <optional>

namespace multi_list_menu {
namespace {

using namespace e2e;

constexpr int Copied = 5;
constexpr int Empty = 1025;

// The progress windows of the copy and the paste as main() installs them.
class MultiListMenu : public ShortenedWaits {
protected:
    void TearDown() override
    {
        PopUpMenu::setPresenter(nullptr);
        dialogs.onModal = nullptr;
        Copy_Module::Copy_Setup[0].clear();
        endProcess();
    }

    // A right click on the row of multi `number` in the main window's multi
    // list, brought into view first.
    static void rightClickRow(int number)
    {
        QvsGridControl& grid = *KMAIN::existing()->BankCnt->SpGrid;
        grid.SetValue(number, true);
        const std::optional<QPoint> at = RowPoint(grid, number, 10);
        ASSERT_TRUE(at) << "no row of " << number;
        QTest::mouseClick(&grid, Qt::RightButton, {}, *at);
    }
};

TEST_F(MultiListMenu, AnEmptyUserNumbersMenuStaysUpThroughTheRefusedSelectAndPastesThere)
{
    const rt9emu::MultiImage split = rt9emu::MultiImage::blank(true, "Warm Split", 4);
    emulator.putMulti(Copied, split);
    emulator.faults.missingMulti = Empty;
    ASSERT_NO_FATAL_FAILURE(startEditor());
    Declaration_Module::NQ4OBJ->MultisToWrite()[Copied].DATA = split.used();
    dialogs.onModal = emulator_testing::runUntilClosed;
    Declaration_Module::CUR_MULTI = Copied;
    QTest::mouseClick(KMAIN::existing()->BankCnt->ButMLT, Qt::LeftButton);
    settle();

    // Multi 5 > Copy: the keyboard's multi 5 on the clipboard.
    QList<QStringList> menus;
    const auto shown = [&menus](const QList<PopUpMenu::Entry>& entries) {
        QStringList texts;
        for (const PopUpMenu::Entry& entry : entries)
            texts << entry.text;
        menus << texts;
    };
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>& entries, int, int) {
        shown(entries);
        return 0; // "Copy (5)  Warm Split"
    });
    ASSERT_NO_FATAL_FAILURE(rightClickRow(Copied));
    ASSERT_TRUE(waitFor([] { return !Copy_Module::Copy_Setup[0].isEmpty(); }))
        << "nothing copied";
    settle();
    ASSERT_EQ(Declaration_Module::CUR_SetNo, Copied);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The empty 1025: the menu is up while the keyboard refuses the select.
    QStringList toldWhileUp;
    PopUpMenu::setPresenter([&](const QList<PopUpMenu::Entry>& entries, int, int) {
        shown(entries);
        EXPECT_TRUE(waitFor([] { return Declaration_Module::CUR_SetNo == Copied; }))
            << "the keyboard's refusal never came";
        settle();
        toldWhileUp = dialogs.messages;
        return 1; // the paste item
    });
    ASSERT_NO_FATAL_FAILURE(rightClickRow(Empty));
    PopUpMenu::setPresenter(nullptr);

    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0], (QStringList{"Copy (5)  Warm Split", "-", "Delete (5)  Warm Split"}));
    EXPECT_EQ(menus[1], (QStringList{"Copy (1025)  ", "Paste/Write: Warm Split          ",
                                     "Load/Write Multi from File"}));
    EXPECT_TRUE(toldWhileUp.isEmpty()) << "a message over the menu: " << toldWhileUp.join('\n').toStdString();
    EXPECT_EQ(dialogs.messages,
              QStringList{"The keyboard refused multi 1025, so it was not selected; the editor still shows multi 5."});
    // The paste the menu offered went to the keyboard.
    EXPECT_TRUE(waitFor([&] { return held(TransferType::Multi, Empty) == split.used(); }))
        << "the keyboard holds no pasted multi 1025";
    EXPECT_EQ(Declaration_Module::NQ4OBJ->Multi[Empty].DATA, split.used());
    EXPECT_EQ(Declaration_Module::CUR_SetNo, Copied);
}

} // namespace
} // namespace multi_list_menu
