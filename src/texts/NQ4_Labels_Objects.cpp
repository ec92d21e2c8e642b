#include "texts/NQ4_Labels_Objects.h"

#include "app/Declaration_Module_Objects.h"
#include "model/NQ4Class.h"

#include <functional>

namespace NQ4_Labels_Module {

namespace {

constexpr QStringView TwoBlanks = u"  ";

// The name of object number in one list of the store (a member of the
// store, or what gives the list); the empty text where there is no store or
// the list holds no object for the number. A name field that starts with a
// zero byte counts as no name, as lists show it.
template <class List>
QString nameIn(List list, int number)
{
    const NQ4Class* store = Declaration_Module::NQ4OBJ.get();
    if (!store)
        return QString();
    const auto* object = std::invoke(list, *store).find(number);
    return object ? object->DisplayName() : QString();
}

template <class List>
QString plainText(List list, int number)
{
    return QString::number(number).append(TwoBlanks).append(nameIn(list, number));
}

// Menus list only objects with a usable name; a name beginning with a blank
// is the keyboard's mark of an unused slot.
template <class List>
QString cleanText(List list, int number, QStringView separator)
{
    const QString name = nameIn(list, number);
    if (name.isEmpty() || name.front() == QLatin1Char(' '))
        return QString();
    return QString::number(number).append(separator).append(name);
}

// Songs above this number stand for no song.
constexpr int LastSongValue = 59999;

} // namespace

QString PEPINSERT(int value)
{
    if (value == 0)
        return QStringLiteral("---------------");
    return plainText(&NQ4Class::FXXChain, value);
}

QString PEPINSERTclean(int value)
{
    if (value == 0)
        return QStringLiteral("NONE");
    return cleanText(&NQ4Class::FXXChain, value, TwoBlanks);
}

QString PEPFXCHAIN(int value) { return PEPINSERT(value); }
QString PEPFXCHAINclean(int value) { return PEPINSERTclean(value); }

QString PEPSONGNAME(int value)
{
    if (value > LastSongValue)
        return QStringLiteral("NONE");
    return plainText(&NQ4Class::Song, value);
}

QString PEPSONGNAMEclean(int value)
{
    if (value > LastSongValue)
        return QStringLiteral("NONE");
    return cleanText(&NQ4Class::Song, value, TwoBlanks);
}

QString PEPSETUPNAMEclean(int value)
{
    return cleanText([](const NQ4Class& store) -> const auto& { return store.Multi; }, value, u" ");
}

QString MSF_Inton(int value)
{
    return value == 0 ? QStringLiteral("NONE") : plainText(&NQ4Class::Patt_Int, value);
}

QString SEP_ShiftPat(int value)
{
    return value == 0 ? QStringLiteral("NONE") : plainText(&NQ4Class::Patt_Shift, value);
}

QString SEP_VelPat(int value)
{
    return value == 0 ? QStringLiteral("NONE") : plainText(&NQ4Class::Patt_Vel, value);
}

QString SEP_ArpPreset(int value)
{
    return value == 0 ? QStringLiteral("NONE") : plainText(&NQ4Class::Arp_Obj, value);
}

} // namespace NQ4_Labels_Module
