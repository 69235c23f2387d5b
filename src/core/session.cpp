/*
 * Builds a session from an edition's entry, taking its message and interface languages, and names
 * the report folder under the user's documents.
 */
#include "core/session.h"

#include <QStandardPaths>

namespace dz {

Session::Session(Edition e)
{
    const EditionInfo& info = editionInfo(e);
    mg_ZaKoga = static_cast<int>(e);
    mg_DefaultLanguage = info.messageLanguage;
    interfaceLanguage = info.interfaceLanguage;
}

QString defaultReportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Darizudu_RAZovo/");
}

} // namespace dz
