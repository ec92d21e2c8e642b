// The value side of a parameter control: the common path of the family value
// setters, the stored-value views, and the registry through which each
// parameter family tells how its controls read, show, word, list, bound and
// step their values, how they are laid out, how they draw their value box
// and where their actions go.
#include "controls/QvSVirPRGCont.h"

#include "controls/ParameterControlPainter.h"

#include <climits>
#include <map>
#include <utility>

namespace {

// The key of a family's own table: its group code stands for every group.
constexpr int EveryGroup = INT_MIN;

std::map<std::pair<int, int>, QvSVirPRGCont::FamilyValues>& families()
{
    // Built on the first call, so a family may register during static initialisation whatever
    // order the source files start in.
    static std::map<std::pair<int, int>, QvSVirPRGCont::FamilyValues> table;
    return table;
}

// The pointer leads into the map itself. Adding other keys leaves it valid; removing this key does
// not.
const QvSVirPRGCont::FamilyValues* familyTable(int family, int group)
{
    const auto& table = families();
    const auto it = table.find({family, group});
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

void QvSVirPRGCont::setFamilyValues(int family, FamilyValues values) { setFamilyValues(family, EveryGroup, values); }

// Replaces an earlier table for the same key as a whole. Members left empty in the new one are not
// filled from the old.
void QvSVirPRGCont::setFamilyValues(int family, int group, FamilyValues values)
{
    families()[{family, group}] = std::move(values);
}

// Removes only the table that stands for every group; tables registered for single groups stay and
// still make their controls count as registered.
void QvSVirPRGCont::removeFamilyValues(int family) { removeFamilyValues(family, EveryGroup); }

void QvSVirPRGCont::removeFamilyValues(int family, int group) { families().erase({family, group}); }

// The map sorts by family, then group, and EveryGroup is the smallest int, so a family's own table
// comes before its group tables. It is reported as an empty group.
std::vector<QvSVirPRGCont::Registration> QvSVirPRGCont::registrations()
{
    std::vector<Registration> all;
    for (const auto& [key, values] : families())
        all.push_back({key.first, key.second == EveryGroup ? std::nullopt : std::optional<int>(key.second)});
    return all;
}

// The fallback works member by member: a group table that sets only text still takes read, list
// and the rest from the family's own table. Null means neither table sets the member. The result
// points into the registry, so callers use it at once and don't keep it.
template <class Function>
const Function* QvSVirPRGCont::familyFunction(Function FamilyValues::*member) const
{
    if (const FamilyValues* groupTable = Group != EveryGroup ? familyTable(DomainType, Group) : nullptr;
        groupTable && groupTable->*member)
        return &(groupTable->*member);
    const FamilyValues* own = familyTable(DomainType, EveryGroup);
    return own && own->*member ? &(own->*member) : nullptr;
}

// --- Common path of the setters ----------------------------------------------

bool QvSVirPRGCont::ShowElement(ElementLook look)
{
    // With Min 0, a value of -1 goes on only if look.belowRange is set. Nothing is checked against
    // Max here. A refused value leaves nValue alone, so it still counts as not shown.
    if ((mValue < Min && !look.belowRange) || mValue == nValue)
        return false;
    // The drag handlers compare against nValue too, so recording it here keeps a pointer resting
    // on one step from dispatching that value again.
    nValue = mValue;
    switch (CntType) {
    case ControlKind::Led:
        if (Painter)
            Painter->PaintElement(*this, ControlKind::Led);
        // Every value from 1 up reads as ON here, whereas InFocus speaks a state only for exactly
        // 0 or 1.
        ValueLabel = mValue < 1 ? QStringLiteral("OFF") : QStringLiteral("ON");
        return true;
    case ControlKind::Knob:
    case ControlKind::HorizontalSlider:
    case ControlKind::VerticalSlider:
        if (Painter)
            Painter->PaintElement(*this, CntType);
        return true;
    case ControlKind::Drawbar:
        if (look.drawbar && Painter)
            Painter->PaintElement(*this, ControlKind::Drawbar);
        return true;
    case ControlKind::SwitchButton:
        // Without switchStops the button is not painted here and the result is true; with it, the
        // button is painted and the result is false.
        if (!look.switchStops)
            return true;
        if (Painter)
            Painter->PaintElement(*this, ControlKind::SwitchButton);
        return false;
    default:
        return true;
    }
}

void QvSVirPRGCont::ValueLab(const QString& text)
{
    ValueLabel = text;
    // An LED has no value box: its text only stands in ValueLabel.
    if (CntType != ControlKind::Led && Painter)
        Painter->PaintValueBox(*this);
}

void QvSVirPRGCont::SetFamilyValue(int channel, int layer)
{
    if (const auto* write = familyFunction(&FamilyValues::write))
        (*write)(*this, channel, layer);
}

// --- Stored-value views ----------------------------------------------------------

void QvSVirPRGCont::takeDependentRange(int channel, int layer)
{
    if (const auto* limits = familyFunction(&FamilyValues::limits))
        (*limits)(*this, channel, layer);
}

void QvSVirPRGCont::Refresh(int channel, int layer)
{
    // The limits run before the read, so the value arrives when the range for this channel and
    // layer has already been taken.
    takeDependentRange(channel, layer);
    const auto* read = familyFunction(&FamilyValues::read);
    if (!read)
        return;
    // An empty result means there is no value to show: mValue and ValueLabel keep what they had.
    if (const std::optional<int> value = (*read)(*this, channel, layer))
        SetValue(channel, layer, *value);
}

// Not a plain getter: it refreshes the control first, which may change its range and value. With
// no read function the previous label comes back.
QString QvSVirPRGCont::ValueText(int channel, int layer)
{
    Refresh(channel, layer);
    return ValueLabel;
}

bool QvSVirPRGCont::BuildValueList(ValueList& list, int channel, int layer) const
{
    const auto* build = familyFunction(&FamilyValues::list);
    return build && (*build)(list, *this, channel, layer);
}

// Words any given value without making it the control's own; an empty result means the family has
// no text for it.
std::optional<QString> QvSVirPRGCont::familyText(int channel, int layer, int value) const
{
    const auto* text = familyFunction(&FamilyValues::text);
    return text ? (*text)(*this, channel, layer, value) : std::nullopt;
}

void QvSVirPRGCont::familyStep(int channel, int layer, int step, int before)
{
    // A step rule takes over completely, so any report of the change is up to it. Without one, a
    // registered family gets the usual value-changed call and an unregistered one gets nothing.
    if (const auto* rule = familyFunction(&FamilyValues::step))
        (*rule)(*this, channel, layer, step, before);
    else if (familyRegistered())
        CEXE_ValueChanged(channel, layer, xIndex, mValue);
}

// A table with no members set still counts. That is what earns a family the defaults: the standard
// face, a default value box rule and its own code as route.
bool QvSVirPRGCont::familyRegistered() const
{
    return familyTable(DomainType, EveryGroup) || (Group != EveryGroup && familyTable(DomainType, Group));
}

QvSVirPRGCont::Layout QvSVirPRGCont::familyFace() const
{
    if (const Layout* face = familyFunction(&FamilyValues::face))
        return *face;
    // A family that names no face takes the standard one.
    return familyRegistered() ? &QvSVirPRGCont::InitPRG : nullptr;
}

std::optional<QvSVirPRGCont::ValueBoxRule> QvSVirPRGCont::valueBoxRule() const
{
    if (const auto* rule = familyFunction(&FamilyValues::valueBox))
        return *rule;
    return familyRegistered() ? std::optional<ValueBoxRule>(ValueBoxRule{}) : std::nullopt;
}

// Only a set member counts, so a group table can add holding back but can't cancel it when the
// family's own table sets it.
bool QvSVirPRGCont::familyHoldsBack() const { return familyFunction(&FamilyValues::holdsBack) != nullptr; }

std::optional<int> QvSVirPRGCont::routeOf(HandlerKind kind, ParameterAction& action) const
{
    if (!familyRegistered())
        return std::nullopt;
    if (const Route* rule = familyFunction(&FamilyValues::route))
        return (*rule)(*this, kind, action);
    return DomainType;
}

// The action is a copy that the route rule may rewrite, so the route has to be found before
// dispatch receives the action. An empty route drops the action.
void QvSVirPRGCont::toFamily(HandlerKind kind, ParameterAction action)
{
    if (const std::optional<int> route = routeOf(kind, action))
        dispatch(kind, *route, action);
}
