// What a write asks before it stores into a number: see "Before a store" in
// StoreSettle.h.
#include "device/StoreSettle.h"

#include "app/Declaration_Module_Objects.h"
#include "device/IOClass.h"
#include "device/M_BAR_PN.h"
#include "device/ProtocolNumbers.h"
#include "midi/MIDI_OSX_Module.h"
#include "model/NQ4Class.h"
#include "model/StoredObject.h"
#include "platform/Dialogs.h"

#include <optional>

namespace StoreSettle {

namespace {

// What the keyboard was found to hold under a number whose copy is not known
// to be its own, beside what the copy listed there.
struct Found {
    QByteArray own;  // the copy's object, empty for none
    QString listed;  // its name
    Checked checked;
};

Found askKeyboardAbout(int type, int number, const StoredObject& entry)
{
    Found found;
    // What the list showed: the check may file the keyboard's object over an
    // empty entry, never over an object.
    found.own = entry.OK() ? entry.DATA : QByteArray();
    found.listed = found.own.isEmpty() ? QString() : NameOf(type, found.own);
    found.checked = CheckKeepingCopy(type, number);
    return found;
}

// 'Program 1025 "Grand Piano" is stored in the keyboard, where the editor
// lists "Old Tune" (not read)'
QString occupantText(int type, int number, const QString& name, const QString& listed)
{
    // An algorithm has no name to give.
    const QString named = name.isEmpty() ? QString() : QStringLiteral(" \"") + name + QLatin1Char('"');
    const QString there = listed.isEmpty()
        ? QStringLiteral("where the editor had nothing listed")
        : QStringLiteral("where the editor lists \"%1\" (not read)").arg(listed);
    return QStringLiteral("%1%2 is stored in the keyboard, %3").arg(IOClass::ObjectLabel(type, number), named, there);
}

// Why the check could not say what the keyboard holds: it did not answer,
// or its answer could not be taken. `subject` names the object ("it"),
// `place` where it is ("there", "under Program 1029").
QString notHeldWhy(const QString& subject, const QString& place)
{
    const QString& name = M_BAR_PN::LastNotReadName;
    const QString& reason = M_BAR_PN::LastNotReadReason;
    if (reason.isEmpty())
        return QStringLiteral("the keyboard did not say what it holds %1").arg(place);
    if (name.isEmpty())
        return QStringLiteral("%1 could not be read from the keyboard (%2)").arg(subject, reason);
    return QStringLiteral("the keyboard holds \"%1\" %2, but it could not be read (%3)").arg(name, place, reason);
}

} // namespace

StoreGate::Clearance CheckBeforeStore(int type, int number, const Question& question)
{
    const auto goAhead = [type, number](bool asked = false) { return StoreGate::Clearance::For(type, number, asked); };
    // Every write comes this way, whatever the number holds: where no port
    // reaches the keyboard it stores nothing and says so before anything else.
    if (!Quitting() && PortWatch::RefuseWhileGone())
        return {};
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (!entry)
        return goAhead();
    if (entry->OK() && ReadFromKeyboard(type, number))
        return goAhead();
    if (Quitting())
        return {};
    const Found found = askKeyboardAbout(type, number, *entry);
    if (!found.checked.asked)
        return goAhead();
    if (Quitting())
        return {};
    const std::optional<QByteArray>& held = found.checked.held;
    if (held && (held->isEmpty() || *held == found.own))
        return goAhead();
    QString asked;
    if (held) {
        const QString name = NameOf(type, *held);
        asked = question ? question(name) : OccupiedQuestion(type, number, name, found.listed);
    } else if (!M_BAR_PN::LastNotReadReason.isEmpty()) {
        asked = NotReadQuestion(type, number, M_BAR_PN::LastNotReadName, M_BAR_PN::LastNotReadReason);
    } else {
        asked = UnknownQuestion(type, number);
    }
    if (Dialogs::ask(asked, Dialogs::Buttons::YesNo) != Dialogs::Yes)
        return {};
    return goAhead(true);
}

StoreGate::Clearance MayStoreInto(int type, int number, const Question& question)
{
    return CheckBeforeStore(type, number, question);
}

QString NameOf(int type, const QByteArray& image)
{
    if (type == TransferType::Algorithm)
        return QString();
    StoredObject named;
    named.DATA = image;
    return named.DisplayName().trimmed();
}

std::optional<ToRename> CheckBeforeRename(int type, int number, const QString& newName)
{
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (!entry || !entry->OK() || Quitting())
        return std::nullopt;
    const StoreGate::Clearance cleared = StoreGate::Clearance::For(type, number);
    if (ReadFromKeyboard(type, number))
        return ToRename{entry->DATA, false, cleared};
    const Found found = askKeyboardAbout(type, number, *entry);
    if (!found.checked.asked || Quitting())
        return std::nullopt;
    const QString object = IOClass::ObjectLabel(type, number);
    const std::optional<QByteArray>& held = found.checked.held;
    if (!held) {
        Dialogs::message(QStringLiteral("%1 was not renamed: %2.")
                             .arg(object, notHeldWhy(QStringLiteral("it"), QStringLiteral("there"))));
        return std::nullopt;
    }
    if (held->isEmpty()) {
        Dialogs::message(
            QStringLiteral("%1 was not renamed: the keyboard holds nothing there to rename.").arg(object));
        return std::nullopt;
    }
    if (*held == found.own)
        return ToRename{found.own, false, cleared};
    const QString asked = RenameQuestion(type, number, NameOf(type, *held), found.listed, newName);
    if (Dialogs::ask(asked, Dialogs::Buttons::YesNo) != Dialogs::Yes || Quitting())
        return std::nullopt;
    return ToRename{*held, true, StoreGate::Clearance::For(type, number, true)};
}

StoreGate::Clearance CheckBeforeDelete(int type, int number, const QString& question)
{
    if (Quitting() || PortWatch::RefuseWhileGone(PortWatch::Refused::Deleted))
        return {};
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (!entry)
        return {};
    const auto asked = [type, number](const QString& text, Dialogs::Buttons buttons) {
        return Dialogs::ask(text, buttons) == Dialogs::Yes && !Quitting() ? StoreGate::Clearance::For(type, number, true)
                                                                       : StoreGate::Clearance();
    };
    if (ReadFromKeyboard(type, number) || M_BAR_PN::FetchCodeFor(type) == 0)
        return asked(question, Dialogs::Buttons::YesCancel);
    const Found found = askKeyboardAbout(type, number, *entry);
    if (Quitting())
        return {};
    if (!found.checked.asked)
        return asked(question, Dialogs::Buttons::YesCancel);
    const QString object = IOClass::ObjectLabel(type, number);
    const std::optional<QByteArray>& held = found.checked.held;
    if (!held) {
        Dialogs::message(QStringLiteral("Nothing was deleted: %1.")
                             .arg(notHeldWhy(object, QStringLiteral("under ") + object)));
        return {};
    }
    if (held->isEmpty()) {
        Dialogs::message(QStringLiteral("Nothing was deleted: the keyboard holds nothing under %1.").arg(object));
        return {};
    }
    if (*held == found.own)
        return asked(question, Dialogs::Buttons::YesCancel);
    return asked(DeleteQuestion(type, number, NameOf(type, *held), found.listed), Dialogs::Buttons::YesNo);
}

QString DeleteQuestion(int type, int number, const QString& name, const QString& listed)
{
    return occupantText(type, number, name, listed) + QStringLiteral(". Delete it?");
}

QString OccupiedQuestion(int type, int number, const QString& name, const QString& listed)
{
    return occupantText(type, number, name, listed) + QStringLiteral(". Replace it?");
}

QString RenameQuestion(int type, int number, const QString& name, const QString& listed, const QString& newName)
{
    const QString theirs = name.isEmpty() ? QStringLiteral("it") : QStringLiteral("the keyboard's \"%1\"").arg(name);
    return occupantText(type, number, name, listed)
        + QStringLiteral(". Rename %1 to \"%2\"?").arg(theirs, newName);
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

bool ReadFromKeyboard(int type, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    return store && store->Read(type, number);
}

namespace {

// The first user number of programs and multis; those below are the factory's.
constexpr int FirstUserNumber = 1025;

} // namespace

Listing ListingOf(int type, int number)
{
    // The factory numbers below the user's are never written: what the copy
    // holds there is what every keyboard holds.
    const bool factory = (type == TransferType::Program || type == TransferType::Multi)
        && number < FirstUserNumber;
    if (factory || ReadFromKeyboard(type, number))
        return Listing::AsRead;
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (store && store->SaidNone(type, number))
        return Listing::KeyboardHoldsNone;
    // A kind whose write never asks the keyboard: its listed objects stand.
    const StoredObject* entry = IOClass::StoredEntry(type, number);
    if (entry && entry->OK() && M_BAR_PN::FetchCodeFor(type) == 0)
        return Listing::AsRead;
    return Listing::NotRead;
}

QString ListedName(int type, int number, const QString& name)
{
    switch (ListingOf(type, number)) {
    case Listing::AsRead: return name;
    case Listing::KeyboardHoldsNone: return QString();
    case Listing::NotRead: break;
    }
    return NotReadName(name);
}

QString NotReadName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("(not read)") : name + QStringLiteral(" (not read)");
}

} // namespace StoreSettle
