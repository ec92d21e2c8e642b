/*
 * Walks a packet once from front to back. The only state between calls is the caller's
 * `collecting` buffer, so a message split over packets resumes where it stopped.
 */
#include "midi/SysexCollector.h"

namespace SysexCollector {

QList<QByteArray> Collect(QByteArray& collecting, QByteArrayView packet)
{
    QList<QByteArray> complete;
    const char* bytes = packet.data();
    const qsizetype size = packet.size();
    qsizetype i = 0;
    while (i < size) {
        const auto byte = uchar(bytes[i]);
        if (byte < 0x80) {
            // A run of data bytes is appended in one go.
            qsizetype end = i + 1;
            while (end < size && uchar(bytes[end]) < 0x80)
                ++end;
            if (!collecting.isEmpty()) {
                // Room must stay for the closing F7.
                if (collecting.size() + (end - i) >= MaxSysexLength)
                    collecting.clear();
                else
                    collecting.append(bytes + i, end - i);
            }
            i = end;
            continue;
        }
        // F8 to FF match no branch here and are only stepped over, so F0 01 F8 02 F7 still comes
        // out as F0 01 02 F7.
        if (byte == 0xF0) {
            collecting = QByteArray(1, char(0xF0));
        } else if (byte == 0xF7) {
            if (!collecting.isEmpty()) {
                collecting.append(char(0xF7));
                complete.append(collecting);
                collecting.clear();
            }
        } else if (byte < 0xF8) {
            // F1 to F6 land here; data bytes after them are skipped until the next F0.
            collecting.clear();
        }
        ++i;
    }
    return complete;
}

} // namespace SysexCollector
