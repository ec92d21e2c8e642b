#include "main/Property_Module.h"

#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "model/NQ4Class.h"
#include "model/STCollection.h"

#include <QList>

namespace Property_Module {

namespace {

// Zone programs of multi m at index m; an empty list for a multi the store
// holds no image for.
QList<QList<int>>& zoneCache()
{
    static QList<QList<int>> cache;
    return cache;
}

void rebuildCache(const std::function<void(int)>& progress)
{
    QList<QList<int>>& cache = zoneCache();
    cache = QList<QList<int>>(LastSearchedMulti + 1);
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    for (int multi = 1; multi <= LastSearchedMulti; ++multi) {
        const ObjMultiClass* object = store ? store->Multi.find(multi) : nullptr;
        if (object && object->OK())
            cache[multi] = object->Get_ObjDep_Setup();
        if (progress)
            progress(multi / 16);
    }
    ResetProgamInSetups = true;
}

} // namespace

void FindProgamInSetups(int number, STCollection& list, const std::function<void(int value)>& progress)
{
    if (number == 0)
        return;
    if (!ResetProgamInSetups || zoneCache().size() != LastSearchedMulti + 1)
        rebuildCache(progress);
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const QList<QList<int>>& cache = zoneCache();
    for (int multi = 1; multi <= LastSearchedMulti; ++multi) {
        const QList<int>& programs = cache[multi];
        for (qsizetype zone = 0; zone < programs.size(); ++zone) {
            if (programs[zone] != number)
                continue;
            const ObjMultiClass* object = store ? store->Multi.find(multi) : nullptr;
            const QString name = object ? object->DisplayName() : QString();
            list.Add(MacModule::FourDigits(multi) + QStringLiteral("  ") + name + QStringLiteral(":  Zone ")
                     + QString::number(zone + 1));
        }
    }
}

} // namespace Property_Module
