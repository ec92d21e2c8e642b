#include "program/Layer_Menu_Module.h"

#include "library/Copy_Module.h"

namespace Layer_Menu_Module {

QList<Menu_Module::MenuItem> OneLayerItems(int layer)
{
    using Menu_Module::MenuItem;
    const QString t = QStringLiteral("Layer ") + QString::number(layer + 1);
    QList<MenuItem> items{{QStringLiteral("Copy ") + t, CopyLayer}};
    if (Copy_Module::Copy_Layer.isEmpty()) {
        items << MenuItem{QString(), 0};
    } else {
        const QString clip = QString::fromLatin1(Copy_Module::Copy_Layer.left(20));
        items << MenuItem{QStringLiteral("Paste Layer ") + clip, PasteLayer}
              << MenuItem{QStringLiteral("Paste-add Layer ") + clip, PasteAddLayer};
    }
    items << Menu_Module::Separator << MenuItem{QStringLiteral("Paste Layer From..."), PasteLayerFrom}
          << MenuItem{QStringLiteral("Import Layer"), ImportLayer} << MenuItem{QStringLiteral("Add New Layer"), AddNewLayer}
          << MenuItem{QStringLiteral("Duplicate ") + t, DuplicateLayer} << Menu_Module::Separator
          << MenuItem{QStringLiteral("Remove ") + t, RemoveLayer} << Menu_Module::Separator
          << MenuItem{QStringLiteral("Initialize ") + t, InitializeLayer};
    return items;
}

QList<Menu_Module::MenuItem> LayerListItems(const QString& prefix, const QStringList& names)
{
    QList<Menu_Module::MenuItem> items;
    for (int i = 0; i < names.size(); ++i)
        items << Menu_Module::MenuItem{prefix + QString::number(i + 1) + QLatin1Char(' ') + names[i], FirstLayerTag + i};
    return items;
}

} // namespace Layer_Menu_Module
