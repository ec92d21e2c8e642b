#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

class NQ4Class;
class SamplesGridModel;

// What the key-map selector's list shows for each of its captions: the
// factory key maps of a category, every key map present ("Found"), every
// number of the key-map bank ("All") or the user's own key maps ("User").
// Every list is read from a whole-keyboard store at the moment it is asked
// for; nothing here keeps a list.
namespace KeyMapCategories {

// The last number of the key-map bank: the views cover 1 to this.
inline constexpr int BankEnd = 5120;

// The numbers first to last, ascending.
struct Span {
    int first;
    int last;
};

// A factory category: its button caption, the name of its generator and its
// numbers in the order the list shows them (not numeric order).
struct Category {
    std::string_view caption;
    std::string_view generator;
    std::vector<Span> spans;
};

// The 28 categories in the order their buttons stand.
const std::vector<Category>& Categories();

// The numbers of the category with this caption, in list order; empty for
// a caption that is no category (the three views among them).
std::vector<int> Numbers(const QString& caption);

// The key-map numbers a factory key-map text holds a record for: a number
// counts when its record gives a key map with data.
class FactorySet {
public:
    explicit FactorySet(const QByteArray& text);
    bool Holds(int number) const;

private:
    std::vector<bool> held_;
};

// The set of the factory key-map text that travels with the editor, read
// on first use and kept for the rest of the run: the text cannot change
// while the editor runs, so neither can the set.
const FactorySet& Factory();

// The user key maps of store: present key maps 1 to BankEnd whose number the
// factory set does not hold, ascending, whatever their names.
std::vector<int> Check_Factory_Presets_KeyMaps(const NQ4Class& store, const FactorySet& factory);
std::vector<int> Check_Factory_Presets_KeyMaps(const NQ4Class& store);

struct Row {
    int number;
    QString name;
    bool operator==(const Row&) const = default;
};

// The rows the list shows for a caption. A category and "User" leave out
// numbers whose key map has no name; "Found" keeps present key maps of any
// name; "All" gives every number, absent ones with an empty name; any other
// caption gives none.
std::vector<Row> Rows(const QString& caption, const NQ4Class& store, const FactorySet& factory);

// Empties grid and fills it for caption: the caption as heading, no
// selection, the first row at the top, drawn anew.
void SelectMe(SamplesGridModel& grid, const QString& caption, const NQ4Class& store, const FactorySet& factory);
void SelectMe(SamplesGridModel& grid, const QString& caption, const NQ4Class& store);

} // namespace KeyMapCategories
