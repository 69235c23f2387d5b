/*
 * Holds both editions' fixed data in one table, along with the functions that read it. The build's
 * edition comes from DAZIZURA_EDITION, and the version text comes from the version macros.
 * editionInfo indexes the table by position, so the entries must stay in Edition's order, Alda
 * first and Brem second.
 */
#include "core/edition.h"

#include "core/version.h"

namespace dz {

namespace {
const EditionInfo kEditions[] = {
    {Edition::Alda, "alda", "alda", true, "ALDADataBase", "0", 0, 0, ":/img/emblem_alda.png",
     "Aldasavez        Baza Podataka  ", "ALDA Baza Podataka", false, "ALDIA", "Veltra.exe", "Veltra.bak",
     "LicenceSrpski.fr3", "http://eval.aldasavez.rs"},
    {Edition::Brem, "bremia", "bremia", false, "BREMDataBase", "1", 1, 1, ":/img/emblem_brem.png",
     "Bremleague           DaziZura  ", "BREM DaziZura", true, "BREMIA", "DaziZura Bremia.exe",
     "DaziZura Bremia.bak", "LicenceBremia.fr3", "http://eval.bremleague.com"},
};
} // namespace

Edition builtEdition()
{
    // Any value other than 0 builds the Brem edition.
    return DAZIZURA_EDITION == 0 ? Edition::Alda : Edition::Brem;
}

const EditionInfo& editionInfo(Edition e)
{
    // Every edition other than Alda maps to the second table entry.
    return kEditions[e == Edition::Alda ? 0 : 1];
}

UpdateDeployment updateDefaults(Edition)
{
    // One update site serves both editions; they differ only in their folder on it.
    return {QStringLiteral("hokejskisavez.rs"), QStringLiteral("ftp.hokejskisavez.rs"), QStringLiteral("azuriranje"),
            QStringLiteral("k7m2q9vx"), QStringLiteral("hokejskisavez.rs")};
}

namespace {
QString withoutExe(const char* name)
{
    QString s = QString::fromLatin1(name);
    // The suffix is matched without regard to case, so "Veltra.EXE" becomes "Veltra". Spaces
    // inside the name are kept.
    if (s.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        s.chop(4);
    return s;
}
} // namespace

QString programFileName(Edition e)
{
#ifdef Q_OS_WIN
    return QString::fromLatin1(editionInfo(e).programFile);
#else
    // On other platforms "DaziZura Bremia.exe" becomes "DaziZura Bremia".
    return withoutExe(editionInfo(e).programFile);
#endif
}

QString programBackupName(Edition e)
{
    // The backup name keeps its extension on every platform.
    return QString::fromLatin1(editionInfo(e).programBackup);
}

QString programVersion()
{
    // Major, minor and patch are joined with dots, so 2, 5 and 0 give "2.5.0".
    return QStringLiteral("%1.%2.%3").arg(DAZIZURA_VERSION_MAJOR).arg(DAZIZURA_VERSION_MINOR).arg(DAZIZURA_VERSION_PATCH);
}

QStringList reportTemplateNames()
{
    return {QStringLiteral("LicenceBremia.fr3"),        QStringLiteral("PlayerBremia.fr3"),
            QStringLiteral("LicenceSrpski.fr3"),        QStringLiteral("LicenceBremiaM.fr3"),
            QStringLiteral("LicenceBremiaZ.fr3"),       QStringLiteral("LicenceBremiaSudije.fr3"),
            QStringLiteral("LicenceBremiaTreneri.fr3"), QStringLiteral("LicenceBremiaZapisnik.fr3")};
}

} // namespace dz
