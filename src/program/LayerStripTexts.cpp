/*
 * Turns key map numbers and padded name fields into display text, reading the shared object store
 * only for key maps; a missing store gives the same empty text as an unknown number.
 */
#include "program/LayerStripTexts.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

namespace LayerStripTexts {

QString KeyMapCaption(int keyMap, QString* name)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjKeyMapClass* found = keyMap >= 1 && store ? store->KeyMap.find(keyMap) : nullptr;
    // Written even when nothing is found, so the caller never keeps an earlier name.
    if (name)
        *name = found ? found->DisplayName() : QString();
    return found ? QString::number(keyMap) + QLatin1Char(' ') + found->DisplayName() : QString();
}

QString LayerName(const QByteArray& field)
{
    const qsizetype end = field.indexOf('\0');
    return QString::fromLatin1(end < 0 ? field : field.left(end));
}

QString ShownName(const QString& layerName, const QString& keyMap1Name)
{
    return layerName.startsWith(QLatin1String("   ")) ? keyMap1Name : layerName;
}

} // namespace LayerStripTexts
