/*
 * Turns a chosen chord kind into the notes a key sounds: SetChord copies the kind's offsets into
 * NT, Notes adds them to a root, and sendChord sends one message for each resulting note. PopMe
 * sets ChordNo and NT together, while SetChord alone leaves ChordNo as it was. Sounded goes by
 * ChordNo first, but PlayChord and EndChord go by NT alone.
 */
#include "app/ChordClass.h"

#include "app/Declaration_Module.h"
#include "app/PopUpMenu.h"
#include "performance/Key_Piano_Module.h"

namespace {

struct ChordKind {
    const char* name;
    std::vector<int> offsets; // above the root
};

const std::vector<ChordKind>& kinds()
{
    // The seventh of the two major-7 kinds is 10 semitones up, as the keyboard
    // owners know these presets; it is not corrected to 11.
    static const std::vector<ChordKind> table = {
        {"NONE", {}},
        {"Basic", {7}},
        {"Major", {4, 7}},
        {"Minor", {3, 7}},
        {"Major(2)", {7, 12, 16, 19}},
        {"Minor(2)", {7, 12, 15, 19}},
        {"Major 7", {4, 7, 10}},
        {"Minor 7", {3, 7, 10}},
        {"Major 7 (2)", {7, 10, 12, 16, 19}},
        {"Minor 7 (2)", {7, 10, 12, 15, 19}},
    };
    return table;
}

} // namespace

ChordClass::ChordClass() : NT(11, 0) {}

QString ChordClass::ChordName(int kind)
{
    if (kind < 0 || kind >= int(kinds().size()))
        return QString();
    return QString::fromLatin1(kinds()[kind].name);
}

QStringList ChordClass::ChordNames()
{
    QStringList names;
    for (const auto& k : kinds())
        names << QString::fromLatin1(k.name);
    return names;
}

void ChordClass::SetChord(int kind)
{
    // Kind 0 is turned away too, so NT keeps the previous chord's offsets and only ChordNo tells
    // that no chord is chosen.
    if (kind < 1 || kind >= int(kinds().size()))
        return;
    const auto& offsets = kinds()[kind].offsets;
    // One place more than the offsets leaves entry 0 for the root: Minor gives {0, 3, 7}, so root
    // 60 sounds 60, 63 and 67.
    NT.assign(offsets.size() + 1, 0);
    for (size_t i = 0; i < offsets.size(); ++i)
        NT[i + 1] = offsets[i];
}

int ChordClass::PopMe(int x, int y)
{
    const int chosen = PopUpMenu::show(PopUpMenu::entriesFrom(ChordNames()), x, y);
    if (chosen < 0)
        return 999;
    ChordNo = chosen;
    SetChord(ChordNo);
    return chosen;
}

std::vector<int> ChordClass::Notes(int root) const
{
    std::vector<int> notes;
    notes.reserve(NT.size());
    for (int offset : NT)
        notes.push_back(root + offset);
    return notes;
}

std::vector<int> ChordClass::Sounded(int root) const
{
    if (ChordNo > 0)
        return Notes(root);
    return {root};
}

void ChordClass::sendChord(int status, int root) const
{
    for (int note : Notes(root))
        Key_Piano_Module::SendNote(status, note, Declaration_Module::MIDIVolume);
}

void ChordClass::PlayChord(int root) const { sendChord(144, root); }

void ChordClass::EndChord(int root) const { sendChord(128, root); }
