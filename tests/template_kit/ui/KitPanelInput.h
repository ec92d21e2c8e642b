// The property panel's parameter list as a user works it: a click on a cell,
// and text typed into a cell the click opened.
#pragma once

#include "template_kit/ui/TKitProp.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace kit_panel_input {

inline void clickCell(TKitProp& panel, int row, int column)
{
    QTableWidget& list = *panel.ListP;
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row, column)).center());
}

// The editor the list opened on a cell, or nullptr.
inline QLineEdit* cellEditor(TKitProp& panel)
{
    for (QLineEdit* editor : panel.ListP->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Clicks the cell, types over its text and presses Return.
inline void typeIntoCell(TKitProp& panel, int row, int column, const QString& text)
{
    clickCell(panel, row, column);
    QLineEdit* editor = cellEditor(panel);
    ASSERT_NE(editor, nullptr) << "no editor opened on " << row << ',' << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The list takes the typed text in from its event queue.
    QCoreApplication::processEvents();
}

} // namespace kit_panel_input
