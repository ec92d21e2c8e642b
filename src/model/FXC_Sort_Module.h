#pragma once

#include <QList>
#include <QString>

#include <optional>

// The effect categories of the chain chooser: which stored FX chains hold a
// box whose algorithm belongs to a category. The lists are worked out once,
// on the first request, over every stored chain of the object store; chains
// received, loaded or edited later do not change them.
namespace FXC_Sort_Module {

// The 17 categories in the order of the chooser's buttons.
enum class Category {
    Reverb,
    Chorus,
    Flanger,
    Phaser,
    Tremolo,
    Panner,
    Organ,
    Delay,
    Echo,
    Distortion,
    Compressor,
    Enhancer,
    Filter,
    Drums,
    Pitcher,
    Guitar,
    EQ,
};
inline constexpr int CategoryCount = 17;

// The name a category button shows by its index: 1 to 17 the categories in
// button order, 0 "---", 99 "Recommended"; empty for any other index.
QString GetFXCatName(int index);

// The category of a button's name ("Reverb" ... "EQ") in any letter case;
// none for another text.
std::optional<Category> CategoryNamed(const QString& name);

// The lists that the box of a chain with this algorithm category code is
// entered in, in the order it is entered. Codes are compared whole and in
// any letter case, trailing blanks aside, so the catalogue's blank-padded
// three-letter codes ("DLY ") meet their rows. organFirst is true when the
// chain already met a "DW6a" box, which holds back a "DW6b" box.
QList<Category> CategoriesOf(const QString& code, bool organFirst);

// The stored chains of the named category (numbers 1 to 8100, ascending; a
// chain once for every box that enters it), as a copy: what the caller does
// with it stays out of the category. None for a name that is no category.
// The first call sorts the store's chains (Sort_FX_boxes).
std::optional<QList<int>> Get_FXBoxType(const QString& name);
// Sorts the stored chains into the lists on the first call; later calls
// return at once. A chain without an image, or with 16 boxes, is in no list.
void Sort_FX_boxes();

} // namespace FXC_Sort_Module
