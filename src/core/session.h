#pragma once

#include "core/edition.h"

#include <QDate>
#include <QString>

namespace dz {

// State of one working session, handed to every screen.
struct Session {
    explicit Session(Edition e = builtEdition());

    int mg_ZaKoga = 1;           // 0 ALDA, 1 BREM
    int mg_DefaultLanguage = 1;  // message language: 0 Serbian, 1 English
    int interfaceLanguage = 1;   // captions: index of the language list (0 Serbian, 1 English, ...)
    bool mg_Ulogovan = false;
    int mg_userid = 0;
    QString mg_username;
    int mg_userlevel = 0;
    int mg_SezonaID = 0;
    QDate mg_SezonaGodPocetak;
    int mg_IgracGodina = 0; // season age of the player chosen last in the registry list
    QString mg_LocalSaveFolder;
    QString mg_Exepath;

    Edition edition() const { return mg_ZaKoga == 0 ? Edition::Alda : Edition::Brem; }
    const EditionInfo& info() const { return editionInfo(edition()); }

    // A message the program shows: Serbian or English by the message language. Captions are not
    // chosen here: they go through Qt's translations and follow the interface language.
    QString msg(const QString& sr, const QString& en) const { return mg_DefaultLanguage == 0 ? sr : en; }
};

// The report folder of a workstation: templates, the game sheet's temporary PDF, downloads of the update.
QString defaultReportFolder();

} // namespace dz
