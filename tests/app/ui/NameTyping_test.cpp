// A name field of an object the keyboard stores takes only what a keyboard
// name holds, typed or pasted, and at most its limit of typed characters; a
// text the window sets is taken whole.
#include "app/ui/NameTyping.h"

#include "support/TypedText.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(NameTyping, AFieldTakesOnlyWhatAKeyboardNameHolds)
{
    enum class How { Typed, Pasted };
    const struct {
        const char* name;
        QString before;  // set by the window
        int cursor;      // where the typing or the paste goes
        How how;
        QString input;
        QString shown;
        int cursorAfter;
    } cases[] = {
        {"typed letters outside ASCII are not taken", "", 0, How::Typed, QString::fromUtf8("Gr\xc3\xbcn \xcf\x89"),
         "Grn ", 4},
        {"ASCII typed from space to tilde is all taken", "", 0, How::Typed, "A ~z!", "A ~z!", 5},
        {"a paste keeps the rest, the cursor after it", "Pad", 1, How::Pasted,
         QString::fromUtf8("\xc3\xa9t\xe2\x82\xac\tr"), "Ptrad", 3},
        {"typed past the limit of 8 is not taken", "Warm Pad", 8, How::Typed, "s", "Warm Pad", 8},
        {"a paste past the limit is not taken", "Warm", 4, How::Pasted, " Strings", "Warm", 4},
        {"a text the window sets stays whole", "", 0, How::Typed, "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit field;
        NameTyping::TakeKeyboardName(field, 8);
        field.setText(c.before);
        field.setCursorPosition(c.cursor);
        if (c.how == How::Typed)
            typeText(field, c.input);
        else
            field.insert(c.input);
        EXPECT_EQ(field.text().toStdString(), c.shown.toStdString());
        EXPECT_EQ(field.cursorPosition(), c.cursorAfter);
    }

    // What the window sets, a name from elsewhere, is shown as it came,
    // longer or not.
    QLineEdit field;
    NameTyping::TakeKeyboardName(field, 8);
    field.setText(QString::fromUtf8("Gr\xc3\xbcn Strings Long"));
    EXPECT_EQ(field.text(), QString::fromUtf8("Gr\xc3\xbcn Strings Long"));
}

} // namespace
