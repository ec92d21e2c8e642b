#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>

// Parameter family codes carried by every parameter control.
namespace ParameterFamily {
inline constexpr int ProgramCommon = 701;
inline constexpr int Effects = 703;
inline constexpr int EffectsModulation = 705;
inline constexpr int OrganMode = 707;
inline constexpr int Layer = 709;
inline constexpr int Master = 711;
inline constexpr int Multi = 713;
inline constexpr int VirtualParameter = 799;
// Controls of this group (arpeggiator) of the program-common or multi family
// go to the arpeggiator's change path.
inline constexpr int ArpeggiatorGroup = 470;
} // namespace ParameterFamily

// The parameter control behind every parameter table: its identity, range and
// message address, and the one way to set its value from outside.
class QvSVirPRGCont {
public:
    int ParID = 0;
    int Family = 0;
    int Group = 0;
    int Min = 0;
    int Max = 127;
    QString Caption;
    // Segment (controller 112), instance (113) and parameter number (114) of
    // the parameter message that carries this parameter.
    int NRPN_s = 0;
    int NRPN_i = 0;
    int NRPN_p = 0;
    int Value = 0;

    void Setup(int parId, int family, int group, int min, int max, const QString& caption);

    // Sets the value for (channel, layer or zone) from outside: a value outside
    // Min..Max is ignored; otherwise it becomes the control's value and the
    // change path of the control's family runs.
    void PutValue(int channel, int index, int value);

    // The value last accepted for (channel, index), or fallback when none was.
    int StoredValue(int channel, int index, int fallback) const;

    // The change path of one family: (control, channel, index, value).
    using ChangeHandler = std::function<void(QvSVirPRGCont&, int channel, int index, int value)>;
    // Each family's owner installs its path; ArpeggiatorGroup names the
    // arpeggiator's.
    static void setChangeHandler(int familyOrGroup, ChangeHandler handler);

private:
    std::map<std::pair<int, int>, int> stored_;
};
