#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the application and preferences folders at a fresh temporary folder
// for the life of the object, so no test touches the user's real files.
class TempFolders {
public:
    TempFolders();
    ~TempFolders();

    QString appDir() const;  // ends with "/"
    QString prefDir() const; // ends with "/"

    QByteArray readPref(const QString& name) const;
    void writePref(const QString& name, const QByteArray& data) const;

private:
    QTemporaryDir dir_;
};
