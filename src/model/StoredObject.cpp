#include "model/StoredObject.h"

QByteArray StoredObject::Name() const
{
    if (DATA.size() < 20)
        return QByteArray();
    const QByteArray field = DATA.left(20);
    const int zero = field.indexOf('\0');
    if (zero <= 0)
        return field;
    return field.left(zero);
}

QString StoredObject::DisplayName() const
{
    const QByteArray name = Name();
    const qsizetype zero = name.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? name : name.first(zero));
}
