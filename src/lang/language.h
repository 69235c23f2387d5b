#pragma once

#include <QString>
#include <QStringList>

namespace dz {
struct Session;
}

namespace dz::lang {

// One interface language: Serbian is the source of every caption (no translation file); every other
// language is a Qt translation file named dazizura_<locale>.qm, built in (the English one) or
// dropped into a translations folder (a translator's own, made with Qt Linguist alone).
struct Language {
    QString name;   // as the language list shows it
    QString locale; // "sr", "en", "de_AT", ...
    QString file;   // .qm path or resource; empty for the source language
};

// Folders searched for further translation files, besides the built-in ones: the program's
// "translations" folder, the shared data folders' "dazizura/translations" and any added here.
void addSearchPath(const QString& folder);

// Serbian first, English second, then the languages found in the search folders by file name.
QList<Language> languages();
QStringList languageNames();

// Switches every window's captions to the language at `index` of languages() (out of range: the
// first) and records the choice in the session. Windows retranslate from their LanguageChange
// event; the events are delivered before this returns. Returns false when a file fails to load
// (the captions then stay in the source language).
bool setInterfaceLanguage(Session& session, int index);

} // namespace dz::lang
