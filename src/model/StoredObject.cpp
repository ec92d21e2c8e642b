/*
 * Reads and writes the fixed-width name at the front of an object's image, and converts the whole
 * image to and from a numbered text record.
 */
#include "model/StoredObject.h"

#include "files/NQ4_File_Module.h"
#include "files/TaggedText.h"

QByteArray StoredObject::Name() const
{
    if (DATA.size() < NameBytes::Field)
        return QByteArray();
    const QByteArray field = DATA.left(NameBytes::Field);
    const int zero = field.indexOf('\0');
    if (zero <= 0)
        return field;
    return field.left(zero);
}

QString StoredObject::DisplayName() const
{
    // Name() gives the whole field when its first byte is zero, so this second search cuts that
    // case to an empty text.
    const QByteArray name = Name();
    const qsizetype zero = name.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? name : name.first(zero));
}

void StoredObject::ReName(const QByteArray& block)
{
    if (DATA.isEmpty())
        return;
    if (DATA.size() < NameBytes::Field)
        DATA.append(QByteArray(NameBytes::Field - DATA.size(), '\0'));
    QByteArray field = block.left(NameBytes::Field);
    // The zeros overwrite what is left of a longer old name, and the equal length keeps the later
    // bytes in place.
    field.append(QByteArray(NameBytes::Field - field.size(), '\0'));
    DATA.replace(0, NameBytes::Field, field);
}

QByteArray StoredObject::TaggedRecord(const char* open, const char* close, int number) const
{
    return TaggedText::Record(open, close, number, DATA);
}

bool StoredObject::ReadTaggedRecord(const char* open, const char* close, const QByteArray& block, int minimum)
{
    constexpr int NumberDigits = 4;
    if (block.size() < minimum)
        return false;
    const QByteArray text = NQ4_File_Module::GET_DATA_FROM_FILE(open, close, block);
    // Even a record of an empty object carries its number.
    if (text.size() < NumberDigits)
        return false;
    // The number is neither checked nor returned; a text of exactly four bytes gives an empty
    // image and still counts as read.
    DATA = text.mid(NumberDigits);
    return true;
}
