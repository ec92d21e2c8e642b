#pragma once

// What the dependency walks put into the send queue and show on their bar,
// for the tests of both walks.

#include "device/SpoolClass.h"
#include "device/Write_Module_Walks.h"

#include <ostream>
#include <vector>

namespace queue_inspection {

class RecordingBar : public WalkProgress {
public:
    void setVisible(bool visible) override { visibility.push_back(visible); }
    void SetValue(int value) override { values.push_back(value); }
    std::vector<bool> visibility;
    std::vector<int> values;
};

// What each queued object is: its type code and number, in queue order.
struct Queued {
    int type, number;
    bool operator==(const Queued&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Queued& q) { return out << q.type << ":" << q.number; }

// Each queued object's type and number, read from its prepare message.
inline std::vector<Queued> objects(const SpoolClass& queue)
{
    std::vector<Queued> list;
    for (int i = 0; i < queue.Count(); ++i) {
        if (queue.itemType[i] == -1)
            continue;
        const QByteArray& m = queue.Item[i];
        list.push_back({queue.itemType[i], int(static_cast<unsigned char>(m[10])) + 128 * int(m[11])});
    }
    return list;
}

} // namespace queue_inspection
