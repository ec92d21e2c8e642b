#pragma once

#include <QStringList>

// The four lines of a zone's program display: the program number with three
// blanks and the name, the number in four digits, the main category and the
// sub-category. A number the object store holds no program for shows the
// number alone.
namespace ZoneProgramTexts {

QStringList ForProgram(int program);

} // namespace ZoneProgramTexts
