// Every menu with paste items, while nothing is copied: each paste item keeps
// its place and its name, disabled, so that no menu shows a blank row and
// none lacks an item it shows once something is copied.
#include "support/ScriptedSeams.h"

#include "algorithm/Alg_Menu_Module.h"
#include "app/Declaration_Module_Objects.h"
#include "effects/FXBoxObjClass.h"
#include "effects/FX_menu_Module.h"
#include "library/Copy_Module.h"
#include "library/ObjectSelect_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "multi/Setup_Menu_Module.h"
#include "program/Layer_Menu_Module.h"
#include "program/Program_Menu_Module.h"

#include <gtest/gtest.h>

namespace paste_items {

using Menu_Module::MenuItem;
using Items = QList<MenuItem>;

// The items whose caption starts with "Paste", and every item without a
// caption (a blank row).
Items pasteAndBlankItems(const Items& items)
{
    Items found;
    for (const MenuItem& item : items)
        if (item.caption.isEmpty() || item.caption.startsWith(QLatin1String("Paste")))
            found << item;
    return found;
}

TEST(PasteItems, EachMenuShowsItsPasteItemsDisabledByNameWhileNothingIsCopied)
{
    Copy_Module::Copy_Layer.clear();
    Copy_Module::Copy_Zone.clear();
    Copy_Module::Copy_SetEQ.clear();
    Copy_Module::Copy_Alg.clear();
    Copy_Module::Copy_Program[0].clear();
    Copy_Module::Copy_ProgCom.clear();
    Copy_Module::Copy_FXChain[0].clear();
    FX_menu_Module::Copy_FXBox.reset();
    ObjectSelect_Module::Copy_KeyMap.reset();
    NQ4_Program_Setup_Module::InitializeNQ4Class();
    Declaration_Module::NQ4OBJ->EntryToWrite(133, 3)->DATA = QByteArray("Map Three").leftJustified(40, '\0');

    // The object menu of a chooser's row is shown, not built: its items as
    // the menu seam saw them.
    const auto objectMenu = [] {
        AnsweringMenu menu;
        ObjectSelect_Module::PopSubObjEdit(133, 3, 0, 0);
        return menu.shown;
    };
    using namespace Layer_Menu_Module;
    const struct {
        const char* menu;
        Items items;
        Items paste;
    } rows[] = {
        {"layer row", OneLayerItems(0),
         {{"Paste Layer ", PasteLayer, false}, {"Paste-add Layer ", PasteAddLayer, false},
          {"Paste Layer From...", PasteLayerFrom}}},
        {"layer Edit", EditItems(0), {{"Paste", 0, false}, {"Paste Layer From...", EditPasteFrom}}},
        {"zone Edit", Setup_Menu_Module::EditItems(0),
         {{"Paste Zone ", Setup_Menu_Module::EditPaste, false},
          {"Paste Zone from other Multi", Setup_Menu_Module::EditPasteFrom}}},
        {"EQ", Setup_Menu_Module::EQItems(), {{"Paste EQ + Comp", Setup_Menu_Module::EQPaste, false}}},
        {"algorithm Edit", Alg_Menu_Module::EditItems(),
         {{"Paste Algorithm", Alg_Menu_Module::Paste, false},
          {"Paste Algorithm with MOD settings", Alg_Menu_Module::PasteWithMods, false}}},
        {"FX box", FX_menu_Module::BoxItems(QStringLiteral("Reverb"), 0),
         {{"Paste FX Box ", FX_menu_Module::PasteBox, false},
          {"Paste FX Box from other FX Chains", FX_menu_Module::PasteFromChains}}},
        {"FX chain Edit", FX_menu_Module::ChainEditItems(), {{"Paste FX Chain ", FX_menu_Module::PasteChain, false}}},
        {"program Edit", Program_Menu_Module::ProgComEditItems(),
         {{"Paste Program", Program_Menu_Module::TagPasteProgram, false},
          {"Paste Program Common", Program_Menu_Module::TagPasteCommon, false}}},
        {"organ program Edit", Program_Menu_Module::ProgComDw6EditItems(),
         {{"Paste Program", Program_Menu_Module::TagPasteProgram, false}}},
        // The object menu numbers its choices 1 to 3, the paste 2.
        {"chooser row", objectMenu(), {{"Paste ", 2, false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.menu);
        EXPECT_EQ(pasteAndBlankItems(row.items), row.paste);
    }
}

} // namespace paste_items
