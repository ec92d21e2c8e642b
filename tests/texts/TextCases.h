#pragma once

// Tables of value texts: a function, a raw value and the text it must give.
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace text_cases {

using TextFunction = QString (*)(int);

// Rows for several functions at once, texts as UTF-16 so accented letters
// and the degree sign are compared as characters.
struct Case {
    const char* function;
    TextFunction text;
    int value;
    const char16_t* expected;
};

#define TEXT_OF(f) #f, &f

inline void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const QString got = c.text(c.value);
        const QString want = QString::fromUtf16(c.expected);
        EXPECT_EQ(got, want) << c.function << "(" << c.value << ") gave \"" << got.toStdString()
                             << "\", wanted \"" << want.toStdString() << "\"";
    }
}

// Rows of one function with plain ASCII texts.
struct Row {
    int raw;
    const char* text;
};

inline void expectTexts(TextFunction function, const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        EXPECT_EQ(function(row.raw).toStdString(), std::string(row.text)) << "raw " << row.raw;
}

} // namespace text_cases
