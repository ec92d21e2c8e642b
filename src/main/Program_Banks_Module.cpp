#include "main/Program_Banks_Module.h"

namespace Program_Banks_Module {

QString BankNameLG(int bank)
{
    if (bank >= 0 && bank <= 7)
        return QStringLiteral("ROM Bank ") + QString::number(bank + 1);
    if (bank >= 8 && bank <= 15)
        return QStringLiteral("USER Bank ") + QString::number(bank - 7);
    return QString();
}

QString BankNameLGx(int user)
{
    return user == 0 ? QStringLiteral("ROM Bank") : QStringLiteral("USER Bank");
}

} // namespace Program_Banks_Module
