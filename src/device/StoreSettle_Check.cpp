// What a write asks before it stores into a number: see "Before a store" in
// StoreSettle.h.
#include "device/StoreSettle.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"

#include <optional>

namespace StoreSettle {

bool MayStoreInto(int type, int number, const Question& question)
{
    // Every write comes this way, whatever the number holds: where no port
    // reaches the keyboard it stores nothing and says so before anything else.
    if (!Quitting() && PortWatch::RefuseWhileGone())
        return false;
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (!entry || entry->OK())
        return true;
    if (Quitting())
        return false;
    if (!M_BAR_PN::FetchToCheck(type, number))
        return true;
    if (Quitting())
        return false;
    const std::optional<QByteArray> held = LastFetchHeld(type, number);
    if (held && held->isEmpty())
        return true;
    QString asked;
    if (held) {
        const StoredObject* filed = IOClass::StoredEntry(type, number);
        const QString name = filed ? filed->DisplayName().trimmed() : QString();
        asked = question ? question(name) : OccupiedQuestion(type, number, name);
    } else if (!M_BAR_PN::LastNotReadReason.isEmpty()) {
        asked = NotReadQuestion(type, number, M_BAR_PN::LastNotReadName, M_BAR_PN::LastNotReadReason);
    } else {
        asked = UnknownQuestion(type, number);
    }
    return Dialogs::ask(asked, Dialogs::Buttons::YesNo) == Dialogs::Yes;
}

QString OccupiedQuestion(int type, int number, const QString& name)
{
    // An algorithm has no name to give.
    const QString named = name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"');
    return QStringLiteral("%1%2 is stored in the keyboard, where the editor had nothing listed. Replace it?")
        .arg(IOClass::ObjectLabel(type, number), named);
}

QString UnknownQuestion(int type, int number)
{
    return QStringLiteral("The keyboard did not say what it holds under %1. Write there all the same?")
        .arg(IOClass::ObjectLabel(type, number));
}

QString NotReadQuestion(int type, int number, const QString& name, const QString& reason)
{
    const QString object = IOClass::ObjectLabel(type, number);
    if (name.isEmpty())
        return QStringLiteral("%1 could not be read from the keyboard (%2). Write there all the same?").arg(object, reason);
    return QStringLiteral("The keyboard holds \"%1\" under %2, but it could not be read (%3). Write there all the same?")
        .arg(name, object, reason);
}

QString ListedName(int type, int number, const QString& name)
{
    if (!name.isEmpty())
        return name;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store && store->Read(type, number) ? name : QStringLiteral("(not read)");
}

} // namespace StoreSettle
