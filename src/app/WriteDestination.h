#pragma once

#include "app/MacModule.h"
#include "device/TransferKinds.h"
#include "model/StoredObjectEdits.h"

#include <QByteArray>
#include <QString>

// What the write dialogs' destination does alike, without a window: each
// lists the numbers first to last of what it stores, row r standing for
// first + r, shows the chosen one as "As ID# " and the number, and lets a
// typed number choose its row.
namespace WriteDestination {

// The user numbers of programs and multis begin here.
constexpr int FirstUser = 1025;
// The program and multi write dialogs' kinds that store nothing and record
// the choice in their caller's arrangement instead: the arrangement windows'
// and the data-file loader's.
constexpr int ArrangementKind = 987;
constexpr int LoaderKind = 988;
// The name a write hands on fills a 20-byte field; the field takes at most
// 16 typed characters.
constexpr int NameField = 20;
constexpr int NameLimit = 16;

// The characters of a typed name that a keyboard name holds, in order: the
// printable ASCII ones, space to "~". The keyboard's names are ASCII, so a
// name field takes only these; "Grün ω" is taken as "Grn ".
inline QString KeyboardCharacters(const QString& typed)
{
    QString held;
    held.reserve(typed.size());
    for (const QChar c : typed) {
        if (c.unicode() >= 0x20 && c.unicode() <= 0x7E)
            held += c;
    }
    return held;
}

// The name field's text as a write hands it on: its first NameField bytes,
// those above 7F blanked (the keyboard's names are ASCII), zero bytes after
// a shorter one.
inline QByteArray WrittenName(const QString& text)
{
    QByteArray name = ObjectEdits::AsciiName(text.toLatin1().left(NameField));
    MacModule::NameStrN(name, NameField);
    return name;
}

// What "Write" did in a dialog that stores an edit buffer or records its
// choice for its caller.
enum class Outcome {
    // Nothing: the number is not one the dialog writes.
    Nothing,
    // All there is to do is done (the arrangement kinds; another kind records
    // nothing).
    Done,
    // The store is on its way; the rest waits for the keyboard's answer.
    StoreSent,
};

// What the user is told of an edit buffer's store under number that the
// keyboard refused or, asked, was found not to hold, and of one whose outcome
// the keyboard did not say; `kind` names the edited object ("program",
// "multi"). Either way the edit is still in the keyboard's edit buffer. A
// refusal gives its reason, in the words an object write gives it
// (IOClass::RefusalReason); a store found not held has none to give.
inline QString StoreRefusedText(const QString& kind, int number, const QString& reason = QString())
{
    const QString why = reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')');
    return QStringLiteral("The keyboard did not store %1 %2%3: the edited %1 is still in its edit buffer.")
        .arg(kind, QString::number(number), why);
}
// Said once the keyboard holds what a write dialog stored, the dialog then
// closing: the Yes or Write that sent it took.
inline QString StoredText(const QString& kind, int number)
{
    return QStringLiteral("Stored %1 %2").arg(kind, QString::number(number));
}
inline QString StoreUnsettledText(const QString& kind, int number)
{
    return QStringLiteral("The keyboard did not answer the store of %1 %2, nor say what it holds there: it may have "
                          "been stored. The edited %1 is still in its edit buffer.")
        .arg(kind, QString::number(number));
}

inline QString DestText(int number) { return QStringLiteral("As ID# ") + QString::number(number); }

// The row a typed text chooses: the number it begins with (blanks and a sign
// allowed before it, a fraction dropped) less first when that lies within
// first to last; -1 when the text chooses nothing.
inline int TypedRow(const QString& text, int first, int last)
{
    const int number = TransferKinds::FieldValue(text);
    return number >= first && number <= last ? number - first : -1;
}

// What "Write" tells where the number field holds a text that chooses no
// listed number (first to last): the number chosen before is no longer the
// one the field shows, so nothing is written anywhere.
inline QString TypedNumberRefusedText(const QString& typed, int first, int last)
{
    return QStringLiteral("Nothing was written: \"%1\" is no number in the list. Type or choose one from %2 to %3.")
        .arg(typed.trimmed(), QString::number(first), QString::number(last));
}

// What "Write" tells where the number field is empty: no number is chosen,
// so nothing is written anywhere.
inline QString NoNumberChosenText(int first, int last)
{
    return QStringLiteral("Nothing was written: no number is chosen. Type or choose one from %1 to %2.")
        .arg(QString::number(first), QString::number(last));
}

} // namespace WriteDestination
