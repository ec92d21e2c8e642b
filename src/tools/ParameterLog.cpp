#include "tools/ParameterLog.h"

namespace ParameterLog {

QString LineText(const TrafficLog::ParameterRow& row)
{
    // QString::number keeps a negative field's sign in both bases and adds no
    // leading zeros.
    return QStringLiteral("DOM: %1 LAY: %2 SEG: %3 INS: %4 PAG: %5 Param Value Sent MSB: %6 LSB: %7")
        .arg(QString::number(row[1]), QString::number(row[2]), QString::number(row[3]), QString::number(row[4]),
             QString::number(row[5]), QString::number(row[6], 16).toUpper(), QString::number(row[7], 16).toUpper());
}

} // namespace ParameterLog
