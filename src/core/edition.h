#pragma once

#include <QString>
#include <QStringList>

namespace dz {

// The program is built for one federation's deployment; everything that differs between the two
// deployments lives in this one table.
enum class Edition { Alda = 0, Brem = 1 };

struct EditionInfo {
    Edition edition;
    const char* databaseName;
    const char* databaseUser;
    bool unicodeConnection;      // the older deployment wanted the Unicode option on
    const char* registryKey;     // settings group holding DefLng
    const char* defaultLanguage; // DefLng default
    int messageLanguage;         // 0 Serbian, 1 English
    int interfaceLanguage;       // index into the language list at start
    const char* emblemResource;  // splash and login picture
    const char* splashTitle;
    const char* windowCaption;
    bool cardPrintButtonsVisible;
    const char* updateFolder;
    const char* programFile;
    const char* programBackup;
    const char* licenceTemplate;
    const char* evaluationSite;
};

// The edition chosen at build time (DAZIZURA_EDITION).
Edition builtEdition();
const EditionInfo& editionInfo(Edition e);

// Settings group that holds the player grid font size in both editions.
inline constexpr const char* kGridFontKey = "ALDADataBase";
inline constexpr const char* kGridFontValue = "DBG1FSize";
inline constexpr const char* kLanguageValue = "DefLng";

// Built-in connection defaults (overridable by the connection settings file and environment).
inline constexpr const char* kServerAddress = "baza.hokejskisavez.rs";
inline constexpr const char* kServerPassword = "ledenadvora";

// Where the self-update looks; the settings file may name another deployment.
struct UpdateDeployment {
    QString site;        // web host of the update site (host or host:port): echo and web tests go here
    QString ftpHost;     // host or host:port
    QString ftpUser;
    QString ftpPassword;
    QString topFolder;   // named after the update site; public_html/update/<edition folder> lies below it
};
UpdateDeployment updateDefaults(Edition e);

// The program file that the self-update keeps current, and its backup, both in the program's folder.
// On Linux the edition's name without ".exe": executables carry no extension here, and the Linux build
// then sits beside the Windows one in the server folder without either replacing the other.
QString programFileName(Edition e);
QString programBackupName(Edition e);

// Version of the program: major.minor.release (the build number is left out).
QString programVersion();

// The report templates the program ships and keeps current in the report folder, in the order the
// update checks them.
QStringList reportTemplateNames();

} // namespace dz
