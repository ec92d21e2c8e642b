#pragma once

#include "controls/Global_Module.h"

#include <QString>

class NQ4Class;

// The kinds of stored object that can be deleted, each known by its dump type
// (the dump-form delete) and by its object type (the object-transfer delete).
struct DeleteKind {
    int dumpType = 0;
    int objectType = 0;
    // The first part of the question's label, before the four-digit number.
    const char* prefix = "";
    // What follows the number; the name follows only when withName is set.
    const char* afterNumber = "   ";
    bool withName = true;
};

namespace DeleteKinds {

// Null for a code the table does not hold.
const DeleteKind* ByDumpType(int dumpType);
const DeleteKind* ByObjectType(int objectType);

// Whether the kind's array in the store has an entry at number.
bool InStore(const NQ4Class& store, const DeleteKind& kind, int number);
// The label of the deletion question: prefix, number in four digits, then
// "   " and the stored object's name (or the kind's own ending). The store
// must hold the entry (InStore).
QString Label(const NQ4Class& store, const DeleteKind& kind, int number);
// What a message about deleting number calls the object: the label, without
// the blanks at either end, where the store holds an entry of the kind there;
// otherwise the number.
QString Named(const DeleteKind* kind, int number);
// "The keyboard did not delete <named> (<reason>)."
QString RefusedText(const QString& named, const QString& reason);
// Puts a new empty object of the kind at number; false when the store has no
// entry there.
bool Empty(NQ4Class& store, const DeleteKind& kind, int number);

} // namespace DeleteKinds
