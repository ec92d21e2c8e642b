/*
 * Looks a program number up in the object store and returns its four display texts, always as a
 * list of four, with empty strings for whatever is not known.
 */
#include "multi/ZoneProgramTexts.h"

#include "app/Declaration_Module.h"
#include "main/NQ4_Program_Setup_Module.h"
#include "main/Program_Banks_Module.h"
#include "model/NQ4Class.h"
#include "model/ObjProgramClass.h"

namespace ZoneProgramTexts {

QStringList ForProgram(int program)
{
    // Four digits is a minimum: 7 becomes "0007", while 12345 keeps all five.
    const QString digits = QStringLiteral("%1").arg(program, 4, 10, QLatin1Char('0'));
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    const ObjProgramClass* object = store ? store->Program.find(program) : nullptr;
    if (!object)
        return {QString::number(program), digits, QString(), QString()};
    const int main = object->CatM();
    const int sub = object->CatS();
    const QStringList& mains = Program_Banks_Module::CategoryPrg_M;
    const QList<QStringList>& subs = Program_Banks_Module::CategoryPrg_S;
    const bool knownMain = main >= 0 && main < mains.size();
    // The main category is checked again because the sub-category table has a length of its own;
    // only then may subs[main] be read.
    const bool knownSub = main >= 0 && main < subs.size() && sub >= 0 && sub < subs[main].size();
    return {NQ4_Program_Setup_Module::BANKNOPROGNO(program) + object->DisplayName(), digits,
            knownMain ? mains[main] : QString(), knownSub ? subs[main][sub] : QString()};
}

} // namespace ZoneProgramTexts
