/*
 * Builds the layer pop-up menus as lists of text and choice number, and carries out the Sync
 * menu's choices. The paste entries depend on Copy_Module::Copy_Layer and the check marks on
 * SyncLayON, both read at the moment of the call, so a list built before a copy or a sync choice
 * does not follow it. HandlerPopUpSync writes the marks that the next SyncItems call reads.
 */
#include "program/Layer_Menu_Module.h"

#include "library/Copy_Module.h"

#include <algorithm>

namespace Layer_Menu_Module {

namespace {

using Menu_Module::MenuItem;

QString label(int layer) { return QStringLiteral("Layer ") + QString::number(layer + 1); }

// The copied layer's name, shown without the zero bytes that pad it.
QString clipName() { return QString::fromLatin1(Copy_Module::Layer_Clip_Name(Copy_Module::Copy_Layer)); }

// The paste entries test this before they ask for clipName, so a name is read only from a copied
// layer.
bool clipEmpty() { return Copy_Module::Copy_Layer.isEmpty(); }

} // namespace

QList<MenuItem> FileItems(int layer)
{
    // Choice numbers are unique only within one menu: 2 is LoadLayerFile here, EditPaste,
    // SendLayer or PasteLayer elsewhere, so a choice must go to its own menu's handler.
    return {{QStringLiteral("Save ") + label(layer) + QStringLiteral(" As..."), SaveLayerFile},
            {QStringLiteral("Load Layer from file"), LoadLayerFile}};
}

QList<MenuItem> EditItems(int layer)
{
    QList<MenuItem> items{{QStringLiteral("Copy ") + label(layer), EditCopy}};
    // The disabled entry carries 0, which is no EditChoice.
    if (clipEmpty())
        items << MenuItem{QStringLiteral("Paste"), 0, false};
    else
        items << MenuItem{QStringLiteral("Paste Layer ") + clipName(), EditPaste};
    items << MenuItem{QStringLiteral("Paste Layer From..."), EditPasteFrom};
    return items;
}

QList<MenuItem> MIDIItems(int layer)
{
    return {{QStringLiteral("Receive ") + label(layer), ReceiveLayer},
            {QStringLiteral("Send ") + label(layer), SendLayer}};
}

QList<MenuItem> OneLayerItems(int layer)
{
    const QString t = label(layer);
    QList<MenuItem> items{{QStringLiteral("Copy ") + t, CopyLayer}};
    // With nothing copied both pastes show, by name, and start nothing.
    const bool copied = !clipEmpty();
    const QString name = copied ? clipName() : QString();
    // Unlike the Edit menu's, these entries keep their action numbers while disabled; only the
    // third field changes.
    items << MenuItem{QStringLiteral("Paste Layer ") + name, PasteLayer, copied}
          << MenuItem{QStringLiteral("Paste-add Layer ") + name, PasteAddLayer, copied};
    items << Menu_Module::Separator << MenuItem{QStringLiteral("Paste Layer From..."), PasteLayerFrom}
          << MenuItem{QStringLiteral("Import Layer"), ImportLayer}
          << MenuItem{QStringLiteral("Add New Layer"), AddNewLayer}
          << MenuItem{QStringLiteral("Duplicate ") + t, DuplicateLayer} << Menu_Module::Separator
          << MenuItem{QStringLiteral("Remove ") + t, RemoveLayer} << Menu_Module::Separator
          << MenuItem{QStringLiteral("Initialize ") + t, InitializeLayer};
    return items;
}

QList<MenuItem> SyncItems(int layers)
{
    QList<MenuItem> items{{QStringLiteral("Sync OFF - All Layers"), SyncOff},
                          {QStringLiteral("Sync All Layers"), SyncAll},
                          Menu_Module::Separator};
    for (int i = 0; i < layers && i < int(SyncLayON.size()); ++i) {
        // Index 4 gives the text "Sync Layer 5" and the choice 104.
        MenuItem item{QStringLiteral("Sync Layer ") + QString::number(i + 1), FirstSyncLayer + i};
        item.checked = SyncLayON[std::size_t(i)];
        items << item;
    }
    return items;
}

void HandlerPopUpSync(int choice)
{
    constexpr std::size_t Layers = 32;
    // These two return before the range check below, which 1000 and 2000 would not pass.
    if (choice == SyncOff || choice == SyncAll) {
        const bool on = choice == SyncAll;
        std::fill(SyncLayON.begin(), SyncLayON.begin() + Layers, on);
        SyncLayer = on;
        return;
    }
    if (choice < FirstSyncLayer || choice > FirstSyncLayer + int(Layers))
        return;
    // Choice 103 flips mark 3, the entry "Sync Layer 4". If that was the sole mark set, none is
    // left and SyncLayer stays true.
    auto& mark = SyncLayON[std::size_t(choice - FirstSyncLayer)];
    mark = !mark;
    // Only "Sync OFF - All Layers" clears the summary.
    if (std::any_of(SyncLayON.begin(), SyncLayON.begin() + Layers, [](bool m) { return m; }))
        SyncLayer = true;
}

QList<MenuItem> LayerListItems(const QString& prefix, const QStringList& names)
{
    QList<MenuItem> items;
    // With the prefix "Layer " a third name "Bass" gives "Layer 3 Bass" with tag 102; the prefix
    // must bring its own blank.
    for (int i = 0; i < names.size(); ++i)
        items << MenuItem{prefix + QString::number(i + 1) + QLatin1Char(' ') + names[i], FirstLayerTag + i};
    return items;
}

} // namespace Layer_Menu_Module
