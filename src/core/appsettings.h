#pragma once

#include "core/edition.h"

#include <QString>
#include <memory>

class QSettings;

namespace dz {

// The few per-user values the program keeps between runs, stored as strings under a key and a
// value name (the key is created when missing).
class AppSettings {
public:
    AppSettings();                                   // the user's settings file
    explicit AppSettings(const QString& iniPath);    // an explicit file (tests)
    ~AppSettings();

    QString loadString(const QString& key, const QString& name, const QString& def) const;
    void saveString(const QString& key, const QString& name, const QString& value);

    // Index of the interface language last chosen; unreadable text counts as 0.
    int languageIndex(Edition e) const;
    void setLanguageIndex(Edition e, int index);

    // Font size of the player grid, always under the ALDA key; unreadable text counts as 6.
    int gridFontSize() const;
    void setGridFontSize(int size);

    // Update site, FTP account and top folder; each value missing from the file is the edition's default.
    UpdateDeployment updateDeployment(Edition e) const;

    void sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace dz
